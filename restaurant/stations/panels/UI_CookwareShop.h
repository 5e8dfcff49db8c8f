#pragma once
// The main screen's quick-upgrade button: the open station whose next level is cheapest, with its
// equipped skin's icon, its level and the coin price, bound by the upgrade panel.
//
// - Enable shows it only in the player's own town, while the main-screen controls are up and the
//   upgrade panel finds that price affordable, and never during a tutorial (the base rule);
//   ForcedEnable (a tutorial step) shows it with no test.
// - Upgrade (its touch) checks the coins with the shortage popup, AutoUpgrade without it; then
//   Upgraded punches the icon, closes both station panels, upgrades the station, pays the bound
//   price (cause "LevelUp_Cookware") and lets the upgrade panel bind the next cheapest or hide it.
// - It has no press animation of its own; it registers as UIManager::CookwareShop on its first
//   frame and starts hidden.
#include "core/widgets/UI_Button.h"
#include "engine/core/HandleJson.h"
#include "engine/math/BigNumber.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class Cookware;

class UI_CookwareShop : public UI_Button {
 public:
  static constexpr float kPunchSeconds = 0.2f;

  engine::Handle<engine::ui::Image> _icon;
  engine::Handle<engine::ui::Text> _lvTMP;
  engine::Handle<engine::ui::Text> _costTMP;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_icon", _icon);
    v("_lvTMP", _lvTMP);
    v("_costTMP", _costTMP);
  }

  void Start() override;
  void OnDestroy() override;

  void SetUpgradeCookware(Cookware* cook, const engine::BigNumber& price);
  void Enable() override;
  void ForcedEnable();
  void Upgrade();
  void AutoUpgrade();
  void Upgraded();

  bool IsShown() const;
  Cookware* UpgradeCookware() const { return _selectedCookware.Get(); }
  const engine::BigNumber& Price() const { return _upgradeCost; }
  bool IsPunching() const { return _punchTween && _punchTween->IsPlaying(); }

 private:
  engine::tween::TweenPtr _punchTween;
  engine::Handle<Cookware> _selectedCookware;
  engine::BigNumber _upgradeCost{0};
};
