#pragma once
// Static table "MergeCreateItem": merge item creation by cafe level.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_MergeCreateItem {
  int32_t Cafe_Lv = 0;
  int32_t Brown_01 = 0;
  int32_t Brown_02 = 0;
  int32_t Green_01 = 0;
  int32_t Green_02 = 0;
  int32_t Red_01 = 0;
  int32_t Red_02 = 0;
  int32_t Yellow_01 = 0;
  int32_t Yellow_02 = 0;

  template <class V>
  void Visit(V& v) {
    v("Cafe_Lv", Cafe_Lv);
    v("Brown_01", Brown_01);
    v("Brown_02", Brown_02);
    v("Green_01", Green_01);
    v("Green_02", Green_02);
    v("Red_01", Red_01);
    v("Red_02", Red_02);
    v("Yellow_01", Yellow_01);
    v("Yellow_02", Yellow_02);
  }
};
