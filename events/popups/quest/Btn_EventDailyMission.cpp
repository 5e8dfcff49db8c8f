/*
 * Builds one day button and switches its child panels to match the state of the day. Make lays out
 * the parts and hides the state marks, CheckUnlockDay stores the event code that CheckComplete
 * reads later, and a click goes to the visible Halloween popup, which decides whether the day may
 * be chosen and calls Selected and Deselected back. The day index is zero-based here, while the
 * manager is asked with one-based day numbers.
 */
#include "events/popups/quest/Btn_EventDailyMission.h"

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/EventDailyMissionManager.h"
#include "events/popups/quest/Popup_EventMission_Halloween25.h"

Btn_EventDailyMission* Btn_EventDailyMission::Make(engine::GameObject* parent, int dailyNum) {
  using namespace popup_layout;
  // Steps of 125 centre seven buttons on the parent: index 0 sits at -375, index 3 at 0 and index
  // 6 at 375.
  engine::GameObject* root =
      AddPanel(parent, "Btn_Day_" + std::to_string(dailyNum + 1), {-375.0f + 125.0f * dailyNum, 0}, {115, 115});
  auto* button = root->AddComponent<Btn_EventDailyMission>();
  button->_dailyNum = dailyNum;
  root->AddComponent<engine::ui::Image>()->sprite = "EventMission_Day";
  // The click keeps a handle instead of the raw button and tests it first, so an empty handle
  // makes the click do nothing.
  engine::Handle<engine::GameObject> owner(root);
  root->AddComponent<engine::ui::Button>()->onClick.Add(root, [owner] {
    if (owner)
      if (auto* b = owner->GetComponent<Btn_EventDailyMission>()) b->OnSelect();
  });
  button->_openPanel = AddPanel(root, "Open", {0, 0}, {115, 115});
  button->_selectPanel = AddPanel(root, "Select", {0, 0}, {115, 115});
  button->_selectPanel->AddComponent<engine::ui::Image>()->sprite = "EventMission_Day_Selected";
  button->_selectPanel->GetComponent<engine::ui::Image>()->raycastTarget = false;
  std::string label = TranslateHandler::ReadText("EventMission_Day");
  if (const auto at = label.find("{n}"); at != std::string::npos) label.replace(at, 3, std::to_string(dailyNum + 1));
  AddLabel(root, "Txt_Day", {0, 0}, {110, 50})->SetText(label);
  button->_complete = AddPanel(root, "Complete", {0, 0}, {90, 90});
  button->_lock = AddPanel(root, "Lock", {0, 0}, {115, 115});
  button->_notice = AddPanel(root, "Notice", {45, 45}, {30, 30});
  for (engine::GameObject* part : {button->_selectPanel, button->_complete, button->_lock, button->_notice})
    part->SetActive(false);
  return button;
}

void Btn_EventDailyMission::CheckUnlockDay(const std::string& eventCode, int day) {
  _eventCode = eventCode;
  _lock->SetActive(false);
  // Only indexes beyond the last open one lock: with day 2, buttons 0 to 2 stay open and 3 to 6
  // are locked.
  if (day < _dailyNum) {
    _lock->SetActive(true);
    _selectPanel->SetActive(false);
    _openPanel->SetActive(false);
  }
  CheckComplete();
}

void Btn_EventDailyMission::CheckComplete() {
  _complete->SetActive(Managers::EventDailyMission().GetCompleteDaily(_eventCode, _dailyNum + 1));
}

void Btn_EventDailyMission::CheckNotice(const std::string& eventCode) {
  _notice->SetActive(Managers::EventDailyMission().GetCompleteableDaily(eventCode, _dailyNum + 1));
}

void Btn_EventDailyMission::Selected() {
  _selectPanel->SetActive(true);
  _openPanel->SetActive(false);
}

void Btn_EventDailyMission::Deselected() {
  _selectPanel->SetActive(false);
  _openPanel->SetActive(true);
  CheckComplete();
}

void Btn_EventDailyMission::OnSelect() {
  if (auto* popup = Managers::UI().VisiblePopup<Popup_EventMission_Halloween25>("EventMission_Halloween25"))
    popup->SelectDay(_dailyNum);
}
