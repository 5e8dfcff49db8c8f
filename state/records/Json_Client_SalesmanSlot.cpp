#include "state/records/Json_Client_SalesmanSlot.h"

// Saved rows are paired by Index and supply Salseman_CodeName, SaleSlot_01, SaleSlot_01_Owned,
// SaleSlot_02, SaleSlot_02_Owned, SaleSlot_03, SaleSlot_03_Owned.
void SalesmanSlotLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Salseman_CodeName = saved.Salseman_CodeName;
    row.SaleSlot_01 = saved.SaleSlot_01;
    row.SaleSlot_01_Owned = saved.SaleSlot_01_Owned;
    row.SaleSlot_02 = saved.SaleSlot_02;
    row.SaleSlot_02_Owned = saved.SaleSlot_02_Owned;
    row.SaleSlot_03 = saved.SaleSlot_03;
    row.SaleSlot_03_Owned = saved.SaleSlot_03_Owned;
  });
}

SalesmanSlotLoader::SalesmanSlotLoader() : ReadWriteJsonData(StorableDataType::SalesmanSlot) {}
