#include "housing/popups/HousingPopups.h"

#include "engine/core/ComponentRegistry.h"
#include "housing/popups/Box_TotalAbility.h"
#include "housing/popups/Popup_TotalAbility.h"

void RegisterHousingPopups() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_TotalAbility>("Popup_TotalAbility");
  ComponentRegistry::Register<Box_TotalAbility>("Box_TotalAbility");
  Popup_TotalAbility::Register();
}
