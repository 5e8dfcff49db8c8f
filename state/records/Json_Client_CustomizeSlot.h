#pragma once
// Player record kind CustomizeSlot (11): one row per costume preset slot: its name, whether it is
// worn, the design code of each part and whether the slot is still locked.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_CustomizeSlot {
  int32_t Index = 0;
  std::string Name;
  bool Using = false;
  std::string Hair;
  std::string SkinColor;
  std::string Cloth;
  std::string Pants;
  std::string Acc;
  std::string Dress;
  std::string Hat;
  std::string DollMask;
  std::string BigHat;
  bool Lock = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Name", Name);
    v("Using", Using);
    v("Hair", Hair);
    v("SkinColor", SkinColor);
    v("Cloth", Cloth);
    v("Pants", Pants);
    v("Acc", Acc);
    v("Dress", Dress);
    v("Hat", Hat);
    v("DollMask", DollMask);
    v("BigHat", BigHat);
    v("Lock", Lock);
  }
};

class CustomizeSlotLoader final : public ReadWriteJsonData<Json_Client_CustomizeSlot, int32_t> {
 public:
  CustomizeSlotLoader();
  void Overwrite() override;
  void DevOverwrite() override { OverwriteFromClientFile(); }
};
