/*
 * Runs the event's quest screen: choosing a day, showing how many days are fully claimed and
 * granting the final reward. Enabling the popup looks up the event data through the manager,
 * selects the first day and refreshes locks, completion area and notices. A day button's click
 * comes back through SelectDay, which feeds the quest panel. Selection, locks and completion all
 * read the one cached data pointer and have nothing to show when the event was not found.
 */
#include "events/popups/quest/Popup_EventMission_Halloween25.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GuestDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "events/EventDailyMissionManager.h"
#include "events/popups/quest/Btn_EventDailyMission.h"
#include "events/popups/quest/Panel_EventDailyMission.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_EventDailyMission.h"
#include "state/records/Json_Client_Guest_Celeb.h"

void Popup_EventMission_Halloween25::OnEnable() {
  SystemPopup::OnEnable();
  Init();
}

void Popup_EventMission_Halloween25::Init() {
  _eventCode = kEventCode;
  _eventDailyMissionData = Managers::EventDailyMission().FindEvent(_eventCode);
  // Needs the data pointer set just above. Day 0 is refused as well while CurToday is below 1, and
  // then no day is newly selected.
  SelectDay(0);
  CheckUnlockDay();
  CheckCompleteReward();
  CheckNotice();
}

void Popup_EventMission_Halloween25::SelectDay(int num) {
  // CurToday counts from one: with CurToday 3, indexes 0 to 2 pass and 3 is refused, so a tap on a
  // locked button changes nothing.
  if (!_eventDailyMissionData || _eventDailyMissionData->CurToday - 1 < num) return;
  if (num < 0 || num >= EventDailyMissionData::kDays) return;
  // The old button is released before the new one is marked, so choosing the same day again still
  // ends with it selected.
  if (_selectedDay) _selectedDay->Deselected();
  _selectedDay = _btnSelectDayList.at(num);
  _selectedDay->Selected();
  // The manager's list is shared with the boxes: the quests are the manager's own objects.
  auto* data = const_cast<EventDailyMissionData*>(_eventDailyMissionData);
  // The manager numbers days from one, so button index 0 asks for Day(1).
  _panelEventDailyMission->SelectDay(data->Index, data->EventCode, num + 1, data->Day(num + 1), this);
}

int Popup_EventMission_Halloween25::SelectedDay() const { return _selectedDay ? _selectedDay->_dailyNum : -1; }

void Popup_EventMission_Halloween25::CheckUnlockDay() {
  if (!_eventDailyMissionData) return;
  for (auto& [num, button] : _btnSelectDayList) button->CheckUnlockDay(_eventCode, _eventDailyMissionData->CurToday - 1);
}

void Popup_EventMission_Halloween25::CheckCompleteReward() {
  // Everything is hidden first, so that one of the three parts shows afterwards, or none without
  // event data.
  _objProgress->SetActive(false);
  _btnReward->SetActive(false);
  _btnComplete->SetActive(false);
  if (!_eventDailyMissionData) return;
  if (_eventDailyMissionData->CompleteReward) {
    _btnComplete->SetActive(true);
    return;
  }
  const int n = Managers::EventDailyMission().GetCompleteAllDailyCount(_eventCode);
  // The reward needs seven full days. Below that the bar fills by n/7: 3 days show "3/7" and a
  // fill of about 0.43.
  if (n > 6) {
    _btnReward->SetActive(true);
  } else {
    _objProgress->SetActive(true);
    _completeTMP->SetText(engine::text::FormatInt(n) + "/7");
    _completeFill->fillAmount = static_cast<float>(n) / 7.0f;
  }
}

void Popup_EventMission_Halloween25::CheckNotice() {
  for (auto& [num, button] : _btnSelectDayList) button->CheckNotice(_eventCode);
}

void Popup_EventMission_Halloween25::UpdateCount() { _panelEventDailyMission->UpdateCount(); }

void Popup_EventMission_Halloween25::OnCompleteReward() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (!_eventDailyMissionData || _eventDailyMissionData->CompleteReward) return;
  if (Managers::EventDailyMission().GetCompleteAllDailyCount(_eventCode) <= 6) return;
  // "type/id/value": the id is the celebrity's index.
  const std::string& reward = _eventDailyMissionData->CompleteRewardCode;
  // Takes the text between the first two slashes, or up to the end when there is no second one. In
  // "a/12/1" the slashes are at 1 and 4, so two characters from position 2 give "12". A code
  // without a slash, or an id that is not a number, ends the claim with nothing changed.
  const auto first = reward.find('/');
  if (first == std::string::npos) return;
  const auto second = reward.find('/', first + 1);
  const auto index = engine::text::ParseInt32(reward.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                                                  : second - first - 1));
  if (!index) return;
  const auto celeb = DataFinder::Guest().FindClientCelebIdxBy(*index);
  if (!celeb) return;
  // Ownership is read before GainCeleb, since the grant can change it. It picks the popup: the
  // unlock one for a new celebrity, the info one for a repeat.
  const bool owned = celeb->Celeb_Get;
  Managers::Game().GainCeleb(celeb->Index);
  const Json_Model_Guest_Celeb row = DataFinder::Guest().FindModelCelebBy(*index);
  UIManager& ui = Managers::UI();
  if (!owned) {
    const std::string name = row.CodeName;
    ui.ShowPopupWith("CelebUnlocked", name);
  } else {
    ui.ShowPopupWith("CelebInfo", row);
  }
  DataManager& data = Managers::Data();
  // The flag is set twice on purpose: in the client record ahead of the save, and below in the
  // manager's object, which is what the guard at the top and CheckCompleteReward read. Without the
  // second, another tap would pay again.
  for (const auto& client : data.Client_EventDailyMissionList)
    if (client && client->Index == _eventDailyMissionData->Index) client->CompleteReward = true;
  data.Save(StorableDataType::EventDailyMission, false);
  const_cast<EventDailyMissionData*>(_eventDailyMissionData)->CompleteReward = true;
  Managers::EventDailyMission().SaveEventDailyMissionData(_eventDailyMissionData->Index);
  CheckCompleteReward();
}

void Popup_EventMission_Halloween25::OnHide() {
  // With _isHide already set, a further close tap is dropped before the sound and the Hide call.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_EventMission_Halloween25::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_EventMission_Halloween25>("Popup_EventMission_Halloween25");
  // These methods are registered under strings, so the names must match the ones callers use; the
  // compiler does not check them.
  ComponentRegistry::RegisterOperation<Popup_EventMission_Halloween25>("CheckCompleteReward",
                                                                       &Popup_EventMission_Halloween25::CheckCompleteReward);
  ComponentRegistry::RegisterOperation<Popup_EventMission_Halloween25>("CheckNotice",
                                                                       &Popup_EventMission_Halloween25::CheckNotice);
  ComponentRegistry::RegisterOperation<Popup_EventMission_Halloween25>("UpdateCount",
                                                                       &Popup_EventMission_Halloween25::UpdateCount);
  PopupFacility::RegisterFactory("Popup_EventMission_Halloween25", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup(kName, {900, 1300});
    auto* popup = layout.root->AddComponent<Popup_EventMission_Halloween25>();
    engine::GameObject* root = layout.root.get();
    engine::GameObject* c = layout.container;
    AddCodeLabel(c, "Txt_Title", {0, 590}, {700, 70}, "Banner_Event_Halloween25");
    engine::GameObject* days = AddPanel(c, "Days", {0, 450}, {880, 130});
    // The keys are the zero-based indexes that SelectDay passes to at(), which throws on a missing
    // key, so each index below kDays needs a button.
    for (int i = 0; i < EventDailyMissionData::kDays; ++i) popup->_btnSelectDayList[i] = Btn_EventDailyMission::Make(days, i);
    popup->_panelEventDailyMission = Panel_EventDailyMission::Make(c, kQuestBoxes);
    engine::GameObject* complete = AddPanel(c, "Complete", {0, -530}, {840, 160});
    AddCodeLabel(complete, "Txt_CompleteTitle", {-200, 40}, {400, 50}, "EventMission_Complete");
    popup->_objProgress = AddPanel(complete, "Progress", {150, 0}, {400, 100});
    popup->_completeTMP = AddLabel(popup->_objProgress, "Txt_Complete", {0, 30}, {200, 40});
    popup->_completeFill = AddPanel(popup->_objProgress, "Img_Fill", {0, -20}, {380, 30})->AddComponent<engine::ui::Image>();
    popup->_btnReward = AddButton(complete, "Btn_Reward", {200, -10}, "Button_Reward",
                                  OnPopup(root, &Popup_EventMission_Halloween25::OnCompleteReward))
                            ->gameObject();
    popup->_btnComplete = AddPanel(complete, "Claimed", {200, -10}, {140, 140});
    popup->_btnComplete->AddComponent<engine::ui::Image>()->sprite = "EventAttend_Stamp";
    AddButton(c, "Btn_Close", {400, 610}, "Close", OnPopup(root, &Popup_EventMission_Halloween25::OnHide));
    // The raw pointers stored above point into the tree that layout.root owns. Ownership passes to
    // the caller here, and a member of a local has to be moved explicitly.
    return std::move(layout.root);
  });
}
