/*
 * Makes the page components known to the component registry by name and has both popups register
 * the factories that build them, so this must run before either popup is shown.
 */
#include "housing/pages/PageTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "housing/pages/Box_HousingPage.h"
#include "housing/pages/Popup_HousingPage.h"
#include "housing/pages/Popup_HousingPageConfirm.h"

void RegisterPageTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Box_HousingPage>("Box_HousingPage");
  ComponentRegistry::Register<Popup_HousingPage>("Popup_HousingPage");
  ComponentRegistry::Register<Popup_HousingPageConfirm>("Popup_HousingPageConfirm");
  Popup_HousingPage::Register();
  Popup_HousingPageConfirm::Register();
}
