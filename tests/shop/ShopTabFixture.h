/*
 * Gives the shop tests a loaded town with a known income and short ways to reach what the shop
 * shows. OpenTown has to run first, then OpenShop, which keeps the popup in shop; At and Object
 * search under the panel of the category that is current at the time of the call. The station and
 * the advert benefit are written into the shared managers, and TearDown takes them out again.
 */
#pragma once
// The town loaded against the local server with the shop open on one tab: a station earning 250
// coins a minute is the whole income, adverts pay at once (the advert-removal benefit), and the
// tab's objects are found by their path under the panel.
#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/GameObject.h"
#include "restaurant/CookwareManager.h"
#include "server/IAPManager.h"
#include "server/ServerManager.h"
#include "shop/popup/Popup_Shop.h"
#include "shop/popup/ShopPanel.h"
#include "support/SignedInServerFixture.h"
#include "support/ThousandAMinuteStation.h"

namespace testing_support {

class ShopTabTest : public SignedInServerTest {
 protected:
  // The cookware list is emptied after the load, so whatever the load put there is gone and the
  // station is its only entry. The audit lines are cleared last, so Audited counts only what
  // happens after the town is open.
  void OpenTown(double balance = kStartBalance) {
    LoadTownWithBalance(balance);
    StationEarning::ClearPriceBonuses();
    Managers::Cookware().EnabledCookwareList.clear();
    Managers::Cookware().EnabledCookwareList.emplace_back(&station);
    Managers::IAP().Apply_RemoveAD = true;
    ServerManager::ClearAuditLines();
  }
  // The cookware list refers to the station member of this fixture, so it is emptied before the
  // fixture goes away and while the managers still exist.
  void TearDown() override {
    if (Managers::Instance()) {
      Managers::Cookware().EnabledCookwareList.clear();
      Managers::IAP().Apply_RemoveAD = false;
    }
    SignedInServerTest::TearDown();
  }
  Popup_Shop* OpenShop(const std::string& tab) {
    shop = Managers::UI().ShowPopup<Popup_Shop>("Shop");
    RunFrames(1);
    if (!shop) return nullptr;
    shop->SelectCategory(tab);
    RunFrames(2);
    return shop;
  }
  // Null when no shop was opened, the tab has no panel or the path leads nowhere, so a test should
  // assert the result before using it.
  template <class T>
  T* At(const std::string& path) const {
    ShopPanel* panel = shop ? shop->PanelOf(*shop->CurrentCategory()) : nullptr;
    engine::Transform* t = panel ? panel->transform().Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
  engine::GameObject* Object(const std::string& path) const {
    ShopPanel* panel = shop ? shop->PanelOf(*shop->CurrentCategory()) : nullptr;
    engine::Transform* t = panel ? panel->transform().Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
  static bool Open(const std::string& popup) { return Managers::UI().IsPopupVisible(popup); }
  // An account without a balance gives -1, which can't be mistaken for an empty one.
  int64_t ServerBalance() { return Ledger().Balance(account).value_or(-1); }
  // The cause is searched with its quotes, so a cause that is only part of a longer word is not
  // counted.
  static int Audited(const std::string& type, const std::string& value, const std::string& cause) {
    int n = 0;
    for (const AuditLine& a : ServerManager::AuditLines())
      n += a.type == type && a.value == value && a.data.find("\"" + cause + "\"") != std::string::npos;
    return n;
  }
  void ShowFrames() { RunFrames(PopupFacility::kShowFrames + UIManager::kShowCallbackFrames + 2); }

  StationEarning station{250};
  Popup_Shop* shop = nullptr;
};

}  // namespace testing_support
