/*
 * Runs the quick-upgrade button for the station and price that the upgrade panel hands to
 * SetUpgradeCookware. Both touch and automatic upgrades test the stored price and meet in
 * Upgraded, which levels the station, pays, and asks the panel to search again. That search comes
 * back to this button, either binding a new station and price or hiding it.
 */
#include "restaurant/stations/panels/UI_CookwareShop.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/tween/Tweens.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/panels/UI_CookwareOpenPanel.h"
#include "restaurant/stations/panels/UI_CookwareUpgradePanel.h"
#include "state/GameManager.h"

void UI_CookwareShop::Start() {
  Managers::UI().CookwareShop = this;
  if (engine::ui::Image* icon = _icon.Get()) {
    // The punch is built once and kept paused; with auto-kill off it survives its first run, so
    // each upgrade can restart it.
    _punchTween = engine::tween::PunchScale(icon->transform(), {0.1f, 0.1f, 0.1f}, kPunchSeconds, 10, 1);
    _punchTween->SetTarget(icon);
    _punchTween->SetAutoKill(false);
    _punchTween->Pause();
  }
  Disable();
}

void UI_CookwareShop::OnDestroy() {
  // The tween drives the icon's transform, so it is stopped before the button goes.
  if (_punchTween) _punchTween->Kill();
  _punchTween.reset();
  UI_Button::OnDestroy();
}

bool UI_CookwareShop::IsShown() const { return gameObject()->activeSelf(); }

// A null station clears the binding but leaves the icon and texts as they were; Upgraded then does
// nothing.
void UI_CookwareShop::SetUpgradeCookware(Cookware* cook, const engine::BigNumber& price) {
  _selectedCookware = cook;
  _upgradeCost = price;
  if (!cook) return;
  CookwareDataHandler& lookups = DataFinder::Cookware();
  const std::string& code = cook->CodeName();
  if (engine::ui::Image* icon = _icon.Get()) {
    const auto equipped = lookups.FindEquippedSkinBy(code);
    const std::string skin = equipped ? lookups.FindModelCookwareSkinIdxBy(equipped->Index).CodeName : std::string();
    icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, skin));
  }
  FontManager& fonts = Managers::Font();
  if (engine::ui::Text* level = _lvTMP.Get()) {
    // The level comes from the player's saved record of the station, and the label is blank when
    // there is no record.
    const auto record = lookups.FindClientCookwareBy(code);
    level->SetText(record ? TranslateHandler::ConvertLvText("Lv", record->CookwareLv) : std::string());
    fonts.SetupFont(*level);
  }
  if (engine::ui::Text* cost = _costTMP.Get()) {
    cost->SetText(TranslateHandler::GetPriceText(MoneyType::Coin, price));
    fonts.SetupFont(*cost);
  }
}

void UI_CookwareShop::Enable() {
  const UI_CookwareUpgradePanel* panel = Managers::Cookware().UpgradePanel.Get();
  if (Managers::Scene().CurrentSceneType == SceneType::OtherPlayer || !Managers::UI().IsMainUIActivated) return;
  // The panel must set IsAutoUpgradeable before it calls this, or the button stays hidden.
  if (!panel || !panel->IsAutoUpgradeable) return;
  UI_Button::Enable();
}

void UI_CookwareShop::ForcedEnable() {
  // The base Enable and its tests are bypassed, so the active flag has to be set here by hand.
  _isActivated = true;
  gameObject()->SetActive(true);
}

void UI_CookwareShop::Upgrade() {
  // The true argument allows the shortage popup; AutoUpgrade passes false, so an automatic try
  // fails silently.
  if (Managers::Game().CheckMoney(MoneyType::Coin, _upgradeCost, true)) Upgraded();
}

void UI_CookwareShop::AutoUpgrade() {
  if (Managers::Game().CheckMoney(MoneyType::Coin, _upgradeCost, false)) Upgraded();
}

void UI_CookwareShop::Upgraded() {
  Cookware* cookware = _selectedCookware.Get();
  // Nothing bound (or the station gone): nothing to pay for.
  if (!cookware) return;
  // The price of the touch: the upgrade may start a lesson step whose restore rebinds the button.
  const engine::BigNumber cost = _upgradeCost;
  if (_punchTween) _punchTween->Restart();
  CookwareManager& stations = Managers::Cookware();
  // Both panels are closed before the level changes, as either may be showing costs from before
  // the upgrade.
  if (UI_CookwareOpenPanel* open = stations.OpenPanel.Get()) open->Disable();
  if (UI_CookwareUpgradePanel* panel = stations.UpgradePanel.Get()) panel->Disable();
  cookware->UpgradeCookware();
  Managers::Game().UseMoney(MoneyType::Coin, cost, "LevelUp_Cookware");
  // The panel is looked up again after the upgrade instead of reusing the earlier pointer.
  // UpdateGUI redraws the selected station, CheckAutoSelectedCook rebinds this button, and the
  // panel ends up closed.
  if (UI_CookwareUpgradePanel* panel = stations.UpgradePanel.Get()) {
    panel->UpdateGUI();
    panel->CheckAutoSelectedCook();
    panel->Disable();
  }
}
