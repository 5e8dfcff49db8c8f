#pragma once
// Player record kind WearingCostume (12): the costume each character slot wears ("Player" or
// "Partner"): one design code per part, "_0000" for nothing worn.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "state/ReadWriteJsonData.h"

struct Json_Client_WearingCostume {
  int32_t Index = 0;
  std::string SlotName;
  std::string Name;
  std::string Hair;
  std::string SkinColor;
  std::string Cloth;
  std::string Pants;
  std::string Acc;
  std::string Dress;
  std::string Hat;
  std::string DollMask;
  std::string BigHat;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("SlotName", SlotName);
    v("Name", Name);
    v("Hair", Hair);
    v("SkinColor", SkinColor);
    v("Cloth", Cloth);
    v("Pants", Pants);
    v("Acc", Acc);
    v("Dress", Dress);
    v("Hat", Hat);
    v("DollMask", DollMask);
    v("BigHat", BigHat);
  }
};

class WearingCostumeLoader final : public ReadWriteJsonData<Json_Client_WearingCostume, int32_t> {
 public:
  WearingCostumeLoader();
  // Name and the parts come from the saved row with "-" rewritten as "_"; SlotName stays the
  // default row's. A saved row lacking Name or one of the eight other parts fails the load; one
  // written before BigHat existed leaves BigHat "_0000".
  void Overwrite() override;

 protected:
  List ParseSavedRows(std::string_view text) override;

 private:
  // Which members each saved row carried (not missing, not null).
  std::map<const Json_Client_WearingCostume*, unsigned> _present;
};
