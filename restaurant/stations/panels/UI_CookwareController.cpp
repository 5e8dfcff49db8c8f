/*
 * Binds the button overlay to one station at a time and turns button taps into that station's
 * actions. SetEvents must come before Enable, because Enable decides which buttons to show from
 * the actions that are set. Each button handler runs its action first and calls Disable last,
 * which clears the binding, so the next use needs a new SetEvents.
 */
#include "restaurant/stations/panels/UI_CookwareController.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/handlers/TranslateHandler.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/panels/UI_CookwareUpgradePanel.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

}  // namespace

void UI_CookwareController::Awake() { Managers::Cookware().ControlUI = this; }

// The overlay hides here, after Awake has registered it, so the manager can reach it while it is
// hidden.
void UI_CookwareController::Start() { Disable(); }

bool UI_CookwareController::IsShown() const {
  const engine::GameObject* btns = _btns.Get();
  return btns && btns->activeInHierarchy();
}

// The actions hold a handle to the station, not the raw pointer, and test it when they run, so a
// tap after the station is gone does nothing.
void UI_CookwareController::SetEvents(Cookware* cookware) {
  _cookware = cookware;
  UpdateLevelText();
  engine::Handle<Cookware> station(cookware);
  _eLevelUp = [station] {
    if (UI_CookwareUpgradePanel* panel = Managers::Cookware().UpgradePanel.Get())
      if (Cookware* c = station.Get()) panel->SelectedUpgradeCookware(c);
  };
  _eSkin = [station] {
    Managers::UI().ShowPopupThen<engine::GameObject>("CookwareSkin", [station](engine::GameObject& popup) {
      if (Cookware* c = station.Get()) SendPopupInit(&popup, c);
    });
  };
}

void UI_CookwareController::SetPosition(engine::Vector3 pos) { transform().SetPosition(pos); }

void UI_CookwareController::UpdateLevelText() {
  engine::ui::Text* label = _cookwareLevelTMP.Get();
  if (!label) return;
  const Cookware* cookware = _cookware.Get();
  label->SetText(cookware ? TranslateHandler::ConvertLvText("Lv", cookware->Level()) : std::string());
  Managers::Font().SetupFont(*label);
}

void UI_CookwareController::Enable() {
  Show(_levelUpBtn, static_cast<bool>(_eLevelUp));
  Show(_skinBtn, static_cast<bool>(_eSkin));
  Show(_missionBtn, static_cast<bool>(_eMission));
  TutorialManager& tutorial = Managers::Tutorial();
  // These calls come after the general ones because they override what the set actions would show.
  if (tutorial.IsTutorial) {
    Show(_skinBtn, false);
    Show(_missionBtn, false);
    tutorial.NextTutorial(false);
  }
  Show(_btns, true);
}

void UI_CookwareController::Disable() {
  _cookware.Reset();
  _eLevelUp = nullptr;
  _eSkin = nullptr;
  _eMission = nullptr;
  Show(_btns, false);
}

// The slot is emptied even when there is no panel, so an older deselect handler cannot run in its
// place.
void UI_CookwareController::CloseUpgradePanelOnDeselect() {
  UI_CookwareUpgradePanel* panel = Managers::Cookware().UpgradePanel.Get();
  ObserverManager::Action& slot = Managers::Observer().eDeselected;
  slot.Clear();
  if (!panel) return;
  engine::Handle<UI_CookwareUpgradePanel> handle(panel);
  ObserverManager::SetSlot(slot, panel, [handle] {
    if (UI_CookwareUpgradePanel* p = handle.Get()) p->Disable();
  });
}

void UI_CookwareController::OnLevelUpPopup() {
  // The action has to run before Disable, which sets it to null.
  if (_eLevelUp) _eLevelUp();
  if (!Managers::Tutorial().IsTutorial) CloseUpgradePanelOnDeselect();
  Disable();
}

void UI_CookwareController::OnSkinPopup() {
  if (_eSkin) _eSkin();
  Disable();
}

void UI_CookwareController::OnMissionPopup() {
  if (_eMission) _eMission();
  CloseUpgradePanelOnDeselect();
  Disable();
}
