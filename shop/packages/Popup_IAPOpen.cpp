/*
 * Offers one package in a popup that reuses the shop's own boxes. The factory builds both box
 * kinds hidden, Init records the offer and shows the box that fits the index, and the buy button
 * is routed through the popup. Purchase and close both end in Hide, which refreshes the shop's
 * list and schedules the opener's follow-up. Init must therefore run before the popup is of use.
 */
#include "shop/packages/Popup_IAPOpen.h"

#include <fmt/format.h>

#include <utility>

#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/ui/Selectable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "server/ServerTime.h"
#include "shop/packages/Box_NormalPackage.h"
#include "shop/packages/Box_NormalPackage_Currency.h"
#include "shop/packages/NormalPackagePanels.h"
#include "state/records/Json_Client_ShopPackage.h"

void Popup_IAPOpen::Init(int32_t idx, std::function<void()> action) {
  engine::Debug::Log(fmt::format("!!! IAP Open : {0}", idx));
  _action = std::move(action);
  _model = DataFinder::Shop().FindModelShopPackageBy(idx);
  _client = DataFinder::Shop().FindClientShopPackageBy(idx);
  // Without a client record nothing is marked or saved, but the package is still shown.
  if (_client) {
    _client->State = 1;
    // The end time is overwritten at each offer: one made at 10:00 runs until 10:00 the next day,
    // and another at 15:00 moves the end to 15:00.
    if (_client->Index == 1004 || _client->Index == 1005) {
      // Every offer of a sale twin starts a new window.
      _client->VariableTime = engine::text::FormatDateTime(ServerTime::Now().AddHours(24));
      engine::Debug::Log("!!! Set Limited Time : " + _client->VariableTime);
    }
    // Saved after both changes, so the state and the new end time are stored together.
    Managers::Data().Save(StorableDataType::ShopPackage, false);
  }
  // The index alone picks the box: 1004 uses the package panel, 2000 and above the currency panel.
  const bool normal = idx < 2000;
  if (_panelPackage) _panelPackage->SetActive(normal);
  if (_panelCurrency) _panelCurrency->SetActive(!normal);
  if (normal) {
    if (_normalPackage) _normalPackage->Init(idx, true);
  } else if (_currencyPackage) {
    // The same box serves whichever package is offered, so it needs the code and index before
    // Init.
    _currencyPackage->SetPackageCode(_model.CodeName, idx);
    _currencyPackage->Init();
  }
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_IAPOpen::OnPurchase() {
  // Both boxes exist whatever the offer, so the active panel tells which one is being bought.
  if (_normalPackage && _panelPackage && _panelPackage->activeSelf()) _normalPackage->OnPurchase();
  else if (_currencyPackage) _currencyPackage->PurchasePackage();
  // The contents popup takes the offer's place.
  Hide();
}

void Popup_IAPOpen::Hide() {
  // The flag is set before the popup is hidden, so a repeated or nested call cannot schedule the
  // follow-up twice.
  if (_isHide) return;
  _isHide = true;
  Managers::UI().HidePopup("IAPOpen");
  // The refresh is skipped when the tab has not been created or its package list not loaded.
  if (ShopNomalPackagePanel* tab = ShopNomalPackagePanel::Open())
    if (Panel_NormalPackage* list = tab->_panel_Package.Get()) {
      list->EnablePackage();
      list->Init();
    }
  // Taking the action out of the member leaves it empty, so one Init leads to at most one
  // follow-up. It also runs after a purchase, since OnPurchase closes through here.
  if (auto action = std::exchange(_action, nullptr))
    DeferredCallHelper::DelayCallBack(0.55f, std::move(action), true);
}

void Popup_IAPOpen::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_IAPOpen>("Popup_IAPOpen");
  ComponentRegistry::RegisterOperation<Popup_IAPOpen>("Init", &Popup_IAPOpen::InitPacked);
  PopupFacility::RegisterFactory("Popup_IAPOpen", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("IAPOpen", {1040, 700});
    auto* popup = layout.root->AddComponent<Popup_IAPOpen>();
    popup->_panelPackage = AddPanel(layout.container, "Panel_Package", {0, 0}, {1000, 500});
    popup->_normalPackage = Box_NormalPackage::Make(popup->_panelPackage, "Box_NormalPackage");
    popup->_panelCurrency = AddPanel(layout.container, "Panel_Currency", {0, 0}, {1000, 500});
    popup->_currencyPackage = Box_NormalPackage_Currency::Make(popup->_panelCurrency, "Box_NormalPackage_Currency", "", "");
    // The boxes' buy buttons buy through the offer, which then closes.
    for (engine::GameObject* buy : {popup->_normalPackage->_purchaseBtn, popup->_currencyPackage->_purchaseBtn})
      if (auto* button = buy ? buy->GetComponent<engine::ui::Button>() : nullptr) {
        // Handlers the box bound under its own button are dropped first; otherwise one tap would
        // run them as well as OnPurchase.
        button->onClick.RemoveAllOf(button);
        button->onClick.Add(button, OnPopup(layout.root.get(), &Popup_IAPOpen::OnPurchase));
      }
    popup->_panelPackage->SetActive(false);
    popup->_panelCurrency->SetActive(false);
    AddButton(layout.container, "Btn_Close", {480, 320}, "Close", OnPopup(layout.root.get(), &Popup_IAPOpen::OnHide));
    return std::move(layout.root);
  });
}
