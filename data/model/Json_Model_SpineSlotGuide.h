#pragma once
// Static table "SpineSlotGuide": skeleton slot names per character.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_SpineSlotGuide {
  std::string CodeName;
  std::string Slot_001;
  std::string Slot_002;
  std::string Slot_003;
  std::string Slot_004;
  std::string Slot_005;
  std::string Slot_006;
  std::string Slot_007;
  std::string Slot_008;
  std::string Slot_009;
  std::string Slot_010;

  template <class V>
  void Visit(V& v) {
    v("CodeName", CodeName);
    v("Slot_001", Slot_001);
    v("Slot_002", Slot_002);
    v("Slot_003", Slot_003);
    v("Slot_004", Slot_004);
    v("Slot_005", Slot_005);
    v("Slot_006", Slot_006);
    v("Slot_007", Slot_007);
    v("Slot_008", Slot_008);
    v("Slot_009", Slot_009);
    v("Slot_010", Slot_010);
  }
};
