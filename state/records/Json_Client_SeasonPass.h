#pragma once
// Player record kind SeasonPass (49): one row per season pass: premium track bought, level,
// experience, mission states, claimed rewards joined by "/".
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"
#include "state/records/RecordBounds.h"

struct Json_Client_SeasonPass {
  // What play makes of a saved row: experience from 0 to the pass's last "TargetExp".
  static const RowBounds<Json_Client_SeasonPass>& Bounds();

  int32_t Index = 0;
  bool PassPurchase = false;
  int32_t PassLevel = 0;
  int32_t PassExp = 0;
  std::string PassMissionState;
  std::string FreeOwned;
  std::string PayOwned;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("PassPurchase", PassPurchase);
    v("PassLevel", PassLevel);
    v("PassExp", PassExp);
    v("PassMissionState", PassMissionState);
    v("FreeOwned", FreeOwned);
    v("PayOwned", PayOwned);
  }
};

class SeasonPassLoader final : public ReadWriteJsonData<Json_Client_SeasonPass, int32_t> {
 public:
  SeasonPassLoader();
  void Overwrite() override;

 protected:
  List ParseSavedRows(std::string_view text) override;
};
