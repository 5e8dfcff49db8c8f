#pragma once
// The main screen's quick-upgrade button: the open station whose next level is cheapest, with its
// equipped skin's icon, its level and the coin price. Shown only in the player's own town, while
// the main-screen controls are up and the upgrade panel finds that price affordable. Its upgrade
// closes both station panels, upgrades the station, pays the price (cause "LevelUp_Cookware") and
// lets the upgrade panel look again. Registers as UIManager::CookwareShop when created.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/BigNumber.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class Cookware;

class UI_CookwareShop : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _button;
  engine::Handle<engine::ui::Image> _icon;
  engine::Handle<engine::ui::Text> _levelTMP;
  engine::Handle<engine::ui::Text> _priceTMP;

  template <class V>
  void Visit(V& v) {
    v("_button", _button);
    v("_icon", _icon);
    v("_levelTMP", _levelTMP);
    v("_priceTMP", _priceTMP);
  }

  void Awake() override;

  void SetUpgradeCookware(Cookware* cookware, const engine::BigNumber& price);
  void Enable();
  void Disable();
  // The button's tap: the shortage popup when the coins are short.
  void OnUpgrade();
  // The same without the popup.
  void AutoUpgrade();

  bool IsShown() const;
  Cookware* UpgradeCookware() const { return _cookware.Get(); }
  const engine::BigNumber& Price() const { return _price; }

 private:
  void Upgrade(bool isPopup);

  engine::Handle<Cookware> _cookware;
  engine::BigNumber _price{0};
};
