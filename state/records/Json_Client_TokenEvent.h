#pragma once
// Player record kind TokenEvent (50): one row per token event: tokens held, shop buys and bonus
// claims joined by "/", today's tokens, adverts, bonus tokens.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_TokenEvent {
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
};
