#include "restaurant/stations/panels/UI_CookwareShop.h"

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/TranslateHandler.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/panels/UI_CookwareOpenPanel.h"
#include "restaurant/stations/panels/UI_CookwareUpgradePanel.h"
#include "state/GameManager.h"

void UI_CookwareShop::Awake() { Managers::UI().CookwareShop = this; }

bool UI_CookwareShop::IsShown() const { return _button && _button->activeSelf(); }

void UI_CookwareShop::SetUpgradeCookware(Cookware* cookware, const engine::BigNumber& price) {
  _cookware = cookware;
  _price = price;
  if (!cookware) return;
  if (engine::ui::Image* icon = _icon.Get())
    icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, cookware->ModelSkinData().CodeName));
  if (engine::ui::Text* level = _levelTMP.Get()) level->SetText(TranslateHandler::ConvertLvText("Lv", cookware->Level()));
  if (engine::ui::Text* text = _priceTMP.Get()) text->SetText(TranslateHandler::GetPriceText(MoneyType::Coin, price));
}

void UI_CookwareShop::Enable() {
  const UI_CookwareUpgradePanel* panel = Managers::Cookware().UpgradePanel.Get();
  const bool show = Managers::Scene().CurrentSceneType != SceneType::OtherPlayer && Managers::UI().IsMainUIActivated &&
                    panel && panel->IsAutoUpgradeable;
  if (show && _button) _button->SetActive(true);
}

void UI_CookwareShop::Disable() {
  if (_button) _button->SetActive(false);
}

void UI_CookwareShop::OnUpgrade() { Upgrade(true); }

void UI_CookwareShop::AutoUpgrade() { Upgrade(false); }

void UI_CookwareShop::Upgrade(bool isPopup) {
  Cookware* cookware = _cookware.Get();
  if (!cookware) return;
  if (!Managers::Game().CheckMoney(MoneyType::Coin, _price, isPopup)) return;
  CookwareManager& stations = Managers::Cookware();
  if (UI_CookwareOpenPanel* open = stations.OpenPanel.Get()) open->Disable();
  if (UI_CookwareUpgradePanel* panel = stations.UpgradePanel.Get()) panel->Disable();
  cookware->UpgradeCookware();
  Managers::Game().UseMoney(MoneyType::Coin, _price, "LevelUp_Cookware");
  if (UI_CookwareUpgradePanel* panel = stations.UpgradePanel.Get()) {
    panel->UpdateGUI();
    panel->CheckAutoSelectedCook();
    panel->Disable();
  }
}
