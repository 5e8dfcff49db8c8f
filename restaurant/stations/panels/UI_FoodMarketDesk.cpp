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

namespace {

template <class P>
void OpenOnTab(std::string_view popup, std::string_view instance, std::string category) {
  Managers::UI().ShowPopup(popup, [instance, category] {
    engine::GameObject* go = Managers::UI().Popups().Instance(instance);
    if (P* p = go ? go->GetComponent<P>() : nullptr) p->SelectCategory(category);
  });
}

}  // namespace

void UI_FoodMarketDesk::Start() {
  Managers::Cookware().FoodMarketDesk = this;
  Managers::Observer().eGainRecipe.Add(this, &UI_FoodMarketDesk::CheckNotice);
  CheckNotice();
}

void UI_FoodMarketDesk::OnDestroy() {
  UI_Button::OnDestroy();
  if (Managers::Instance()) Managers::Observer().eGainRecipe.Remove(this, &UI_FoodMarketDesk::CheckNotice);
}

void UI_FoodMarketDesk::OnSelected(std::string popupName) {
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::FoodMarketDesk)) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  ShowPopup(std::move(popupName));
}

void UI_FoodMarketDesk::ShowPopup(std::string popupName) {
  if (popupName == "FoodMarket")
    OpenOnTab<Popup_Management_FoodMarket>("Management_FoodMarket", "Popup_Management_FoodMarket", "Cookware");
  else if (popupName == "Infodesk")
    OpenOnTab<Popup_Management_Infodesk>("Management_Infodesk", "Popup_Management_Infodesk", "Catnip");
}

void UI_FoodMarketDesk::CheckNotice() {
  if (engine::GameObject* dot = _noticeDot.Get()) dot->SetActive(Managers::RecipeUpgrade().IsRecipeUpgradeable);
}
