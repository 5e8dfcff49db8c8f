/*
 * Gathers the placed furniture of four housing types and marks or unmarks it through the popup,
 * choosing by the number of marks against the number of eligible pieces. The popup calls
 * CheckSelectAll after its changes, which keeps the check icon in step.
 */
#include "housing/deletemode/Btn_SelectALL.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "housing/HousingManager.h"
#include "housing/HousingType.h"
#include "housing/deletemode/Popup_DeleteMode.h"
#include "housing/furniture/Furniture.h"

namespace {

constexpr HousingType kEligible[] = {HousingType::Basic, HousingType::Rug, HousingType::Landmark, HousingType::Wall};

std::vector<Furniture*> EligibleFurniture() {
  std::vector<Furniture*> all;
  for (HousingType type : kEligible) {
    const auto list = Managers::Housing().GetFurnitureList(type);
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}

}  // namespace

int Btn_SelectALL::EligibleCount() { return static_cast<int>(EligibleFurniture().size()); }

void Btn_SelectALL::OnSelected() {
  Popup_DeleteMode* popup = _deleteModePopup.Get();
  if (!popup) return;
  // With 3 of 5 marked, a tap marks the other two; with 5 of 5 it unmarks them. Only counts are
  // compared, so this relies on marks being made from the eligible furniture.
  if (static_cast<int>(popup->SelectedFurnitureDict().size()) < EligibleCount())
    SelectAll();
  else
    DeselectAll();
}

void Btn_SelectALL::SelectAll() {
  // AddFurnitureBox skips a piece that is already marked, so a partial selection gains no
  // duplicates.
  if (Popup_DeleteMode* popup = _deleteModePopup.Get())
    for (Furniture* furniture : EligibleFurniture()) popup->AddFurnitureBox(furniture);
}

void Btn_SelectALL::DeselectAll() {
  if (Popup_DeleteMode* popup = _deleteModePopup.Get())
    for (Furniture* furniture : EligibleFurniture()) popup->RemoveFurnitureBox(furniture);
}

void Btn_SelectALL::CheckSelectAll() {
  const Popup_DeleteMode* popup = _deleteModePopup.Get();
  if (_checkIcon && popup)
    _checkIcon->SetActive(static_cast<int>(popup->SelectedFurnitureDict().size()) >= EligibleCount());
}
