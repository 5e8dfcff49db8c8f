#include "state/records/Json_Client_EventRelease_Bonus.h"

// Saved rows are paired by Index and supply State.
void EventRelease_BonusLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.State = saved.State;
  });
}

EventRelease_BonusLoader::EventRelease_BonusLoader() : ReadWriteJsonData(StorableDataType::EventRelease_Bonus) {}
