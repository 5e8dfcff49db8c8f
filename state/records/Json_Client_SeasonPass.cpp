#include "state/records/Json_Client_SeasonPass.h"

// Saved rows are paired by Index and supply PassPurchase, PassLevel, PassExp, PassMissionState,
// FreeOwned, PayOwned.
void SeasonPassLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.PassPurchase = saved.PassPurchase;
    row.PassLevel = saved.PassLevel;
    row.PassExp = saved.PassExp;
    row.PassMissionState = saved.PassMissionState;
    row.FreeOwned = saved.FreeOwned;
    row.PayOwned = saved.PayOwned;
  });
}

SeasonPassLoader::SeasonPassLoader() : ReadWriteJsonData(StorableDataType::SeasonPass) {}
