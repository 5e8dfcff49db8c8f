#pragma once
// The design codes of a costume row (worn-costume rows and presets have the same nine fields) by
// category, and the copy of all nine from one row to another.
#include <string>

#include "world/characters/CostumeType.h"

// The code of that category; None names Acc.
template <class Row>
std::string& CostumeField(Row& row, CostumeType type) {
  switch (type) {
    case CostumeType::Hair: return row.Hair;
    case CostumeType::SkinColor: return row.SkinColor;
    case CostumeType::Cloth: return row.Cloth;
    case CostumeType::Pants: return row.Pants;
    case CostumeType::Dress: return row.Dress;
    case CostumeType::Hat: return row.Hat;
    case CostumeType::DollMask: return row.DollMask;
    case CostumeType::BigHat: return row.BigHat;
    case CostumeType::None: break;
  }
  return row.Acc;
}

template <class From, class To>
void CopyCostumeDesigns(const From& from, To& to) {
  to.Hair = from.Hair;
  to.SkinColor = from.SkinColor;
  to.Cloth = from.Cloth;
  to.Pants = from.Pants;
  to.Hat = from.Hat;
  to.Acc = from.Acc;
  to.Dress = from.Dress;
  to.DollMask = from.DollMask;
  to.BigHat = from.BigHat;
}
