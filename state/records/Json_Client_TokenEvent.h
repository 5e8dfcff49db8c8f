#pragma once
// Player record kind TokenEvent (50): one row per token event: tokens held, shop buys and bonus
// claims joined by "/", today's tokens, adverts, bonus tokens.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"
#include "state/records/RecordBounds.h"

struct Json_Client_TokenEvent {
  // What play makes of a saved row: token counts finite and not below zero, the day's tokens no
  // more than the daily cap ("MaxToken" of the event's static row).
  static const RowBounds<Json_Client_TokenEvent>& Bounds();

  int32_t Index = 0;
  double EventToken = 0;
  std::string EventBuy;
  std::string EventBonusGet;
  double TodayToken = 0;
  int32_t ADCount = 0;
  double BonusToken = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("EventToken", EventToken);
    v("EventBuy", EventBuy);
    v("EventBonusGet", EventBonusGet);
    v("TodayToken", TodayToken);
    v("ADCount", ADCount);
    v("BonusToken", BonusToken);
  }
};

class TokenEventLoader final : public ReadWriteJsonData<Json_Client_TokenEvent, int32_t> {
 public:
  TokenEventLoader();
  void Overwrite() override;
  void DevOverwrite() override { OverwriteFromClientFile(); }

 protected:
  List ParseSavedRows(std::string_view text) override;
};
