#include "state/records/Json_Client_MergeBoard.h"

// Saved rows are paired by Index and supply State, OwnedItem.
void MergeBoardLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.State = saved.State;
    row.OwnedItem = saved.OwnedItem;
  });
}

MergeBoardLoader::MergeBoardLoader() : ReadWriteJsonData(StorableDataType::MergeBoard) {}
