#pragma once
// Player record kind Delivery (21): one row per delivery-order slot: furniture code names and
// quantities joined by "/".
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Delivery {
  int32_t Index = 0;
  std::string Furniture;
  std::string Qty;
  bool IsDelivering = false;
  bool IsReroll = false;
  bool Lock = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Furniture", Furniture);
    v("Qty", Qty);
    v("IsDelivering", IsDelivering);
    v("IsReroll", IsReroll);
    v("Lock", Lock);
  }
};

class DeliveryLoader final : public ReadWriteJsonData<Json_Client_Delivery, int32_t> {
 public:
  DeliveryLoader();
  void Overwrite() override;
};
