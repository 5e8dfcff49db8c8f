#pragma once
// Player record kind SalesmanSlot (34): the travelling salesman's stall: three offered items and
// whether each was bought; the store reads the first row.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_SalesmanSlot {
  int32_t Index = 0;
  std::string Salseman_CodeName;
  std::string SaleSlot_01;
  bool SaleSlot_01_Owned = false;
  std::string SaleSlot_02;
  bool SaleSlot_02_Owned = false;
  std::string SaleSlot_03;
  bool SaleSlot_03_Owned = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Salseman_CodeName", Salseman_CodeName);
    v("SaleSlot_01", SaleSlot_01);
    v("SaleSlot_01_Owned", SaleSlot_01_Owned);
    v("SaleSlot_02", SaleSlot_02);
    v("SaleSlot_02_Owned", SaleSlot_02_Owned);
    v("SaleSlot_03", SaleSlot_03);
    v("SaleSlot_03_Owned", SaleSlot_03_Owned);
  }
};

class SalesmanSlotLoader final : public ReadWriteJsonData<Json_Client_SalesmanSlot, int32_t> {
 public:
  SalesmanSlotLoader();
  void Overwrite() override;
};
