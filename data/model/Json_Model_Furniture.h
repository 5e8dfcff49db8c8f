/*
 * Row of one furniture item, exposed column by column through Visit; since the stored row itself
 * is handed out, a change made through it would reach its other users.
 */
#pragma once
// Static table "Furniture": furniture.
// Rows are shared: lookups hand out the stored row.
#include <cstdint>
#include <string>

struct Json_Model_Furniture {
  int32_t Index = 0;
  std::string CodeName;
  int32_t Category = 0;
  int32_t Animated = 0;
  int32_t Layer = 0;
  std::string Obstacle;
  int32_t ShopType = 0;
  int32_t Money = 0;
  int32_t Price = 0;
  int32_t MaxQty = 0;
  int32_t Set_Kind = 0;
  int32_t DecoPoint = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Category", Category);
    v("Animated", Animated);
    v("Layer", Layer);
    v("Obstacle", Obstacle);
    v("ShopType", ShopType);
    v("Money", Money);
    v("Price", Price);
    v("MaxQty", MaxQty);
    // The key has an underscore here, unlike "SetKind" in Customize and Remodeling.
    v("Set_Kind", Set_Kind);
    v("DecoPoint", DecoPoint);
  }
};
