#include "state/records/Json_Client_MergeMission.h"

// Saved rows are paired by Index and supply CharacterName, Item_01, Item_02, IsSpecial, IsReroll.
void MergeMissionLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.CharacterName = saved.CharacterName;
    row.Item_01 = saved.Item_01;
    row.Item_02 = saved.Item_02;
    row.IsSpecial = saved.IsSpecial;
    row.IsReroll = saved.IsReroll;
  });
}

MergeMissionLoader::MergeMissionLoader() : ReadWriteJsonData(StorableDataType::MergeMission) {}
