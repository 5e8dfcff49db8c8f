#include "state/records/Json_Client_Resident.h"

#include "core/Managers.h"
#include "data/DataManager.h"

void Json_Client_Resident::SetStatus(ResidentStatus status) {
  Status = static_cast<int32_t>(status);
  Managers::Data().Save(StorableDataType::Resident, false);
}

// Saved rows are paired by Index and supply Status, Level, Exp, Talked, Gift, Give, Talk_Check,
// Furniture, Owned, PresentReset; Item stays the default row's.
void ResidentLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Status = saved.Status;
    row.Level = saved.Level;
    row.Exp = saved.Exp;
    row.Talked = saved.Talked;
    row.Gift = saved.Gift;
    row.Give = saved.Give;
    row.Talk_Check = saved.Talk_Check;
    row.Furniture = saved.Furniture;
    row.Owned = saved.Owned;
    row.PresentReset = saved.PresentReset;
  });
}

ResidentLoader::ResidentLoader() : ReadWriteJsonData(StorableDataType::Resident) {}
