#pragma once
// Static table "NpcExp": experience per character level.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_NpcExp {
  int32_t Level = 0;
  int32_t Exp = 0;

  template <class V>
  void Visit(V& v) {
    v("Level", Level);
    v("Exp", Exp);
  }
};
