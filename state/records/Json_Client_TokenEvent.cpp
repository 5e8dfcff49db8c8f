#include "state/records/Json_Client_TokenEvent.h"

// Saved rows are paired by Index and supply EventToken, EventBuy, EventBonusGet, TodayToken,
// ADCount, BonusToken.
void TokenEventLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.EventToken = saved.EventToken;
    row.EventBuy = saved.EventBuy;
    row.EventBonusGet = saved.EventBonusGet;
    row.TodayToken = saved.TodayToken;
    row.ADCount = saved.ADCount;
    row.BonusToken = saved.BonusToken;
  });
}

TokenEventLoader::TokenEventLoader() : ReadWriteJsonData(StorableDataType::TokenEvent) {}
