#pragma once
// Static table "GachaLevel": furniture-gacha levels.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_GachaLevel {
  int32_t Level = 0;
  int32_t Exp = 0;
  std::string Reward;
  std::string Reward_Content;
  double Reward_Num = 0;

  template <class V>
  void Visit(V& v) {
    v("Level", Level);
    v("Exp", Exp);
    v("Reward", Reward);
    v("Reward_Content", Reward_Content);
    v("Reward_Num", Reward_Num);
  }
};
