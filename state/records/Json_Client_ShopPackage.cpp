#include "state/records/Json_Client_ShopPackage.h"

// Saved rows are paired by Index and supply Buy, VariableTime, State.
void ShopPackageLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Buy = saved.Buy;
    row.VariableTime = saved.VariableTime;
    row.State = saved.State;
  });
}

ShopPackageLoader::ShopPackageLoader() : ReadWriteJsonData(StorableDataType::ShopPackage) {}
