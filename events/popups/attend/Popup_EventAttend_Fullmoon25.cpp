/*
 * Runs the attendance popup: it checks the event, fills one set of seven boxes with the week that
 * matters and counts down to the end. OnEnable leads through CheckEvent, which fetches the event
 * data and starts the per-frame timer, to SetBox, which makes the boxes once and rebinds them on
 * later openings. BindBoxes picks the week from the next claimable day, and CheckWeek draws the
 * tabs from that choice, so it has to run after it.
 */
#include "events/popups/attend/Popup_EventAttend_Fullmoon25.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "events/AttendEventManager.h"
#include "events/notice/EventWindow.h"
#include "events/popups/attend/Box_EventAttend_Normal_Fullmoon25.h"
#include "state/records/Json_Client_Player.h"

namespace {

// A week is six normal boxes and one special box, so the special reward is the one at index 6 of
// its week.
constexpr int kNormalPerWeek = 6;
constexpr int kDaysPerWeek = 7;

}  // namespace

void Popup_EventAttend_Fullmoon25::OnEnable() {
  SystemPopup::OnEnable();
  DataManager& data = Managers::Data();
  // The showing is recorded before the event is checked, so it counts even if the popup then
  // closes itself.
  if (Json_Client_Player* player = data.PlayerData()) {
    player->EventAttend_Fullmoon25 = true;
    data.Save(StorableDataType::Player, false);
  }
  SetWeekText();
  // A failed CheckEvent has already asked the popup to close, so no boxes are made or bound after
  // it.
  if (_eventCode.empty() || !CheckEvent()) return;
  SetBox();
  CheckWeek();
}

void Popup_EventAttend_Fullmoon25::OnDisable() {
  // The manager check covers a shutdown in which the managers went first. Clearing _registered
  // makes a second call harmless, which matters because OnDestroy runs this again.
  if (Managers::Instance() && _registered) Managers::Updater().RemoveCustomUpdate(this);
  _registered = false;
}

void Popup_EventAttend_Fullmoon25::OnDestroy() { OnDisable(); }

void Popup_EventAttend_Fullmoon25::SetWeekText() {
  const std::string week = TranslateHandler::ReadText("Week");
  for (int i = 0; i < 2; ++i) {
    std::string text = week;
    // Only the first "{n}" is replaced: "Week {n}" would give "Week 1" and "Week 2", and a text
    // without the marker is shown unchanged on both tabs.
    if (const auto at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, std::to_string(i + 1));
    if (_weekTMP[i]) _weekTMP[i]->SetText(text);
  }
}

bool Popup_EventAttend_Fullmoon25::CheckEvent() {
  _attendEventData = Managers::AttendEvent().FindEvent(_eventCode);
  const std::optional<double> left = event_window::SecondsLeft(_eventCode);
  // Both the remaining time and the event's data are needed; if either is missing the popup closes
  // and the timer is never registered.
  if (!left || !_attendEventData) {
    ForcedHide();
    return false;
  }
  _curTime = *left;
  PrintTimer();
  // Registering once per enabled period keeps the countdown from running at double speed.
  if (!_registered) {
    Managers::Updater().RegisterCustomUpdate(this);
    _registered = true;
  }
  return true;
}

void Popup_EventAttend_Fullmoon25::CustomUpdate() {
  // The remaining time is read once at opening and then reduced by frame time. It may fall below
  // zero; PrintTimer clamps only what is shown.
  _curTime -= engine::Time::deltaTime();
  PrintTimer();
}

void Popup_EventAttend_Fullmoon25::PrintTimer() {
  if (_timerTMP)
    _timerTMP->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(std::max(0.0, _curTime))));
}

Box_EventAttend_Normal_Fullmoon25* Popup_EventAttend_Fullmoon25::CreateBox(bool special) {
  auto& list = special ? _specialList : _normalList;
  // An inactive box is handed out again before a new one is made, so the caller must activate each
  // box before asking for the next, or it could get the same one twice.
  for (Box_EventAttend_Normal_Fullmoon25* box : list)
    if (!box->gameObject()->activeSelf()) return box;
  engine::GameObject* parent = special ? _specialContent : _normalContent;
  Box_EventAttend_Normal_Fullmoon25* box =
      MakeFullmoonBox(parent, (special ? "Box_Special_" : "Box_Normal_") + std::to_string(list.size() + 1), special);
  list.push_back(box);
  return box;
}

void Popup_EventAttend_Fullmoon25::SetBox() {
  // Boxes outlive a closing of the popup, so a later opening reuses them instead of adding seven
  // more.
  if (!_normalList.empty() || !_specialList.empty()) {
    Reopen();
    return;
  }
  for (int i = 0; i < kNormalPerWeek; ++i) CreateBox(false)->gameObject()->SetActive(true);
  CreateBox(true)->gameObject()->SetActive(true);
  BindBoxes();
}

void Popup_EventAttend_Fullmoon25::BindBoxes() {
  // The event is looked up again because UpdateBox can call this long after the opening.
  _attendEventData = Managers::AttendEvent().FindEvent(_eventCode);
  if (!_attendEventData) return;
  const int r = Managers::AttendEvent().GetRewardableNum(_eventCode);
  // Days 1 to 7 select the first week and any other number the second: 3 gives week 0, while 8
  // gives week 1, and so does a number outside the fourteen days.
  _curWeek = (r >= 1 && r <= kDaysPerWeek) ? 0 : 1;
  const auto& rewards = _attendEventData->AttendEventRewardList;
  // In the second week the offset is 7, so the normal boxes take rewards 7 to 12 and the special
  // box reward 13. The bounds checks leave a box as it was when the reward list is too short.
  const int offset = _curWeek * kDaysPerWeek;
  for (int i = 0; i < kNormalPerWeek && i < static_cast<int>(_normalList.size()); ++i) {
    const int at = i + offset;
    if (at < static_cast<int>(rewards.size())) _normalList[i]->Init(_eventCode, at, rewards[at], false, r);
  }
  const int special = offset + kNormalPerWeek;
  if (!_specialList.empty() && special < static_cast<int>(rewards.size()))
    _specialList[0]->Init(_eventCode, special, rewards[special], false, r);
}

// Redraws after a change without touching the boxes' _isAnim, so a box that has been tapped stays
// held; only Reopen releases it.
void Popup_EventAttend_Fullmoon25::UpdateBox() {
  BindBoxes();
  CheckWeek();
}

void Popup_EventAttend_Fullmoon25::Reopen() {
  // Flags are cleared before binding, so the boxes take taps again with their fresh data.
  for (auto* list : {&_normalList, &_specialList})
    for (Box_EventAttend_Normal_Fullmoon25* box : *list) box->ResetAnim();
  BindBoxes();
  CheckWeek();
}

void Popup_EventAttend_Fullmoon25::CheckWeek() {
  const bool first = _curWeek == 0;
  auto tab = [this](int i, int sprite, float scale) {
    if (!_tapWeek[i]) return;
    _tapWeek[i]->sprite = _weekUI[sprite];
    _tapWeek[i]->gameObject()->transform().SetLocalScale({scale, scale, 1});
  };
  // The shown week's tab gets sprite 0 at full size and the other sprite 1 at 0.8. The lock covers
  // the second tab for as long as the first week is shown.
  tab(0, first ? 0 : 1, first ? 1.0f : 0.8f);
  tab(1, first ? 1 : 0, first ? 0.8f : 1.0f);
  if (_weekLock) _weekLock->SetActive(first);
}

void Popup_EventAttend_Fullmoon25::OnHide() {
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_EventAttend_Fullmoon25::Register() {
  engine::ComponentRegistry::Register<Popup_EventAttend_Fullmoon25>("Popup_EventAttend_Fullmoon25");
  // Registered by name, so the boxes can be refreshed by code that doesn't know this class.
  engine::ComponentRegistry::RegisterOperation<Popup_EventAttend_Fullmoon25>("UpdateBox",
                                                                             &Popup_EventAttend_Fullmoon25::UpdateBox);
  PopupFacility::RegisterFactory("Popup_EventAttend_Fullmoon25", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup(kName, {900, 1100});
    auto* popup = layout.root->AddComponent<Popup_EventAttend_Fullmoon25>();
    engine::GameObject* root = layout.root.get();
    engine::GameObject* c = layout.container;
    AddCodeLabel(c, "Txt_Title", {0, 490}, {700, 70}, "Banner_Event_Fullmoon25");
    popup->_timerTMP = AddLabel(c, "Txt_Timer", {0, 420}, {500, 50});
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* tab = AddPanel(c, "Tab_Week_" + std::to_string(i + 1), {-150.0f + 300.0f * i, 330}, {260, 80});
      popup->_tapWeek[i] = tab->AddComponent<engine::ui::Image>();
      popup->_weekTMP[i] = AddLabel(tab, "Txt_Week", {0, 0}, {240, 60});
    }
    // The lock is a child of the second tab, so it has to be made after the loop and shrinks and
    // grows with that tab.
    popup->_weekLock = AddPanel(popup->_tapWeek[1]->gameObject(), "Lock", {0, 0}, {260, 80});
    popup->_weekLock->AddComponent<engine::ui::Image>()->sprite = "EventAttend_Week_Lock";
    popup->_normalContent = AddPanel(c, "Normal", {-160, -80}, {560, 620});
    auto* grid = popup->_normalContent->AddComponent<engine::ui::GridLayoutGroup>();
    // Three cells and two gaps take 3 * 170 + 2 * 15 = 540 of the panel's 560 units, and two rows
    // take 2 * 190 + 20 = 400 of its 620.
    grid->cellSize = {170, 190};
    grid->spacing = {15, 20};
    grid->constraintCount = 3;
    popup->_specialContent = AddPanel(c, "Special", {290, -80}, {300, 360});
    AddButton(c, "Btn_Close", {400, 510}, "Close", OnPopup(root, &Popup_EventAttend_Fullmoon25::OnHide));
    return std::move(layout.root);
  });
}
