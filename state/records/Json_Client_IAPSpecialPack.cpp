#include "state/records/Json_Client_IAPSpecialPack.h"

// Saved rows are paired by Index and supply Purchased, Owned.
void IAPSpecialPackLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Purchased = saved.Purchased;
    row.Owned = saved.Owned;
  });
}

IAPSpecialPackLoader::IAPSpecialPackLoader() : ReadWriteJsonData(StorableDataType::IAPSpecialPack) {}
