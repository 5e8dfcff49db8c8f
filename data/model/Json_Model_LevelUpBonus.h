#pragma once
// Static table "LevelUpBonus": rewards per player level.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_LevelUpBonus {
  int32_t Level = 0;
  std::string Bonus01;
  std::string Bonus02;
  std::string Bonus03;

  template <class V>
  void Visit(V& v) {
    v("Level", Level);
    v("Bonus01", Bonus01);
    v("Bonus02", Bonus02);
    v("Bonus03", Bonus03);
  }
};
