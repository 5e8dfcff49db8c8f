#include "state/records/Json_Client_DecoPoint_Reward.h"

// Saved rows are paired by Index and supply State.
void DecoPoint_RewardLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.State = saved.State;
  });
}

DecoPoint_RewardLoader::DecoPoint_RewardLoader() : ReadWriteJsonData(StorableDataType::DecoPoint_Reward) {}
