#pragma once
// The row of the two package tables, "ShopPackage" (shop packages) and "EventPackage" (event
// packages), which share every column. Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct PackageTableRow {
  int32_t Index = 0;
  std::string CodeName;
  std::string Content;
  int32_t BuyLimit = 0;
  std::string Reward;
  int32_t LimitTime = 0;
  std::string FixedTime;
  int32_t ResetType = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Content", Content);
    v("BuyLimit", BuyLimit);
    v("Reward", Reward);
    v("LimitTime", LimitTime);
    v("FixedTime", FixedTime);
    v("ResetType", ResetType);
  }
};
