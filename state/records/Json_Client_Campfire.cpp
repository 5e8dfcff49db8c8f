#include "state/records/Json_Client_Campfire.h"

// Saved rows are paired by Index and supply State, Count, Premium.
void CampfireLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.State = saved.State;
    row.Count = saved.Count;
    row.Premium = saved.Premium;
  });
}

CampfireLoader::CampfireLoader() : ReadWriteJsonData(StorableDataType::Campfire) {}
