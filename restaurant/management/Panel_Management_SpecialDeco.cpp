/*
 * Switches the tab between the decoration list and the detail page, and lets callers outside the
 * desk find the panel through Open.
 */
#include "restaurant/management/Panel_Management_SpecialDeco.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/GameObject.h"
#include "restaurant/management/Panel_Management_SpecialDeco_Detail.h"
#include "restaurant/management/Popup_Management_Infodesk.h"

void Panel_Management_SpecialDeco::Start() {
  _popup = gameObject()->GetComponentInParent<Popup_Management_Infodesk>();
  // Sets both objects explicitly, so the tab starts on the list however they were left.
  ShowDefaultPanel();
}

void Panel_Management_SpecialDeco::ShowDefaultPanel() {
  if (_defaultPanel) _defaultPanel->SetActive(true);
  if (_detailPanel) _detailPanel->Disable();
}

void Panel_Management_SpecialDeco::OnSelect(SpecialDeco* deco) {
  if (_defaultPanel) _defaultPanel->SetActive(false);
  if (!_detailPanel) return;
  _detailPanel->Enable();
  _detailPanel->Init(deco);
}

Panel_Management_SpecialDeco* Panel_Management_SpecialDeco::Open() {
  const auto* desk = Managers::UI().VisiblePopup<Popup_Management_Infodesk>("Management_Infodesk");
  Panel_Management_SpecialDeco* panel = desk ? desk->_specialDecoSwitch : nullptr;
  // Having a panel is not enough: if it or a parent object is switched off, callers get null.
  return panel && panel->gameObject()->activeInHierarchy() ? panel : nullptr;
}
