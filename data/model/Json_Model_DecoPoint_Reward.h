#pragma once
// Static table "DecoPoint_Reward": decoration-point ratings.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_DecoPoint_Reward {
  int32_t Index = 0;
  int32_t Rating = 0;
  int32_t StartDecoPoint = 0;
  int32_t EndDecoPoint = 0;
  std::string Effect_Kind;
  int32_t Effect_Value = 0;
  std::string Reward;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Rating", Rating);
    v("StartDecoPoint", StartDecoPoint);
    v("EndDecoPoint", EndDecoPoint);
    v("Effect_Kind", Effect_Kind);
    v("Effect_Value", Effect_Value);
    v("Reward", Reward);
  }
};
