/*
 * Row of one celebrity guest, which Visit walks in declaration order, giving the visitor integers,
 * strings and one double.
 */
#pragma once
// Static table "Guest_Celeb": celebrity guests.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Guest_Celeb {
  int32_t Index = 0;
  std::string CodeName;
  int32_t Max_Lv = 0;
  std::string OpenCondition;
  int32_t ReqValue = 0;
  double Speed = 0;
  std::string Effect_Kind;
  // Effect values exist only for Lv1 and Lv4; the row stores nothing for levels in between.
  int32_t Effect_Lv1 = 0;
  int32_t Effect_Lv4 = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Max_Lv", Max_Lv);
    v("OpenCondition", OpenCondition);
    v("ReqValue", ReqValue);
    v("Speed", Speed);
    v("Effect_Kind", Effect_Kind);
    v("Effect_Lv1", Effect_Lv1);
    v("Effect_Lv4", Effect_Lv4);
  }
};
