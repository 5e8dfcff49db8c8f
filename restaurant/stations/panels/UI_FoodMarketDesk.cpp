/*
 * Opens one of two management popups from a press on the desk and keeps its notice dot in step
 * with the recipe state. A press enters through OnSelected, which applies the tutorial gate and
 * the click sound before passing the name to ShowPopup; a direct call to ShowPopup skips both. The
 * gain-recipe subscription made in Start is taken back in OnDestroy, and the two must stay paired.
 */
#include "restaurant/stations/panels/UI_FoodMarketDesk.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/GameObject.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/RecipeUpgradeManager.h"
#include "restaurant/management/Popup_Management_FoodMarket.h"
#include "restaurant/management/Popup_Management_Infodesk.h"

void UI_FoodMarketDesk::Start() {
  Managers::Cookware().FoodMarketDesk = this;
  Managers::Observer().eGainRecipe.Add(this, &UI_FoodMarketDesk::CheckNotice);
  // The event reports later gains, so the dot needs one refresh here for the state at start.
  CheckNotice();
}

void UI_FoodMarketDesk::OnDestroy() {
  UI_Button::OnDestroy();
  // At shutdown the managers may already be gone, so the unsubscribe runs only while their
  // instance exists.
  if (Managers::Instance()) Managers::Observer().eGainRecipe.Remove(this, &UI_FoodMarketDesk::CheckNotice);
}

void UI_FoodMarketDesk::OnSelected(std::string popupName) {
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::FoodMarketDesk)) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  ShowPopup(std::move(popupName));
}

void UI_FoodMarketDesk::ShowPopup(std::string popupName) {
  UIManager& ui = Managers::UI();
  // The names are matched exactly; another name opens nothing.
  if (popupName == "FoodMarket")
    ui.ShowPopupThen<Popup_Management_FoodMarket>(
        "Management_FoodMarket", [](Popup_Management_FoodMarket& market) { market.SelectCategory("Cookware"); });
  else if (popupName == "Infodesk")
    ui.ShowPopupThen<Popup_Management_Infodesk>("Management_Infodesk",
                                                [](Popup_Management_Infodesk& desk) { desk.SelectCategory("Catnip"); });
}

void UI_FoodMarketDesk::CheckNotice() {
  if (engine::GameObject* dot = _noticeDot.Get()) dot->SetActive(Managers::RecipeUpgrade().IsRecipeUpgradeable);
}
