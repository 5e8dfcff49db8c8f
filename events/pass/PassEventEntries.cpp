/*
 * Fills the event entries from the managers' current data and opens their screens on a tap. Init
 * drives each entry: a level condition, where there is one, is checked first, then Check_EventDay
 * either hides the entry or registers it with the updater, and progress, icon, token amount or red
 * dot follow as the entry needs. CustomUpdate then counts _curTime down until OnDisable drops the
 * registration. Token entries also listen for token gains and uses while enabled, so their amount
 * follows changes without another Init.
 */
#include "events/pass/PassEventEntries.h"

#include <fmt/format.h>

#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "events/AttendEventManager.h"
#include "events/EventDailyMissionManager.h"
#include "events/TokenEventManager.h"
#include "events/notice/EventWindow.h"
#include "events/pass/PassLookups.h"
#include "merge/MergeEventData.h"
#include "merge/MergeEventManager.h"
#include "missions/MissionManager.h"
#include "missions/mentor/GameMentor.h"
#include "state/GameManager.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"

namespace {

// The icon of an event's currency: "Event" becomes "EventCurrency" for the events that name it so.
std::string EventIcon(const std::string& code, bool withXmas) {
  // substr(5) cuts off "Event" and keeps the underscore, so "Event_Halloween25" gives
  // "EventCurrency_Halloween25". The Xmas code is changed only for merge entries, which pass true;
  // token entries pass false and use the plain code.
  if (code == "Event_Halloween25" || (withXmas && code == "Event_Xmas25")) return "EventCurrency" + code.substr(5);
  return code;
}

void HideList() { Managers::UI().HidePopup("PassList"); }

}  // namespace

// ---- common

void Box_EventListEntry::OnDisable() {
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

// The event window is asked only here. The countdown afterwards runs on _curTime alone, so calling
// this again brings it back in line with the window.
void Box_EventListEntry::Check_EventDay() {
  const std::optional<double> left = event_window::SecondsLeft(_eventCode);
  if (!left) {
    Disable();
    return;
  }
  _curTime = *left;
  _running = true;
  gameObject()->SetActive(true);
  Managers::Updater().RegisterCustomUpdate(this);
  // Called once directly so that the timer text is set at once instead of at the updater's next
  // call. This also takes one frame's time off: 60 seconds left with a 0.02 second frame shows as
  // 59.98.
  CustomUpdate();
}

void Box_EventListEntry::CustomUpdate() {
  _curTime -= engine::Time::deltaTime();
  if (_timerTMP) _timerTMP->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(_curTime)));
}

void Box_EventListEntry::Disable() {
  _running = false;
  gameObject()->SetActive(false);
}

// ---- Halloween quests

void Box_Halloween25EventList::Init() {
  if (PlayerLevelOr(0) < kLevel) {
    Disable();
    return;
  }
  Check_EventDay();
  // _running tells whether Check_EventDay kept the entry, so progress is not fetched for an event
  // that is not running.
  if (_running) CheckProgress();
  CheckNotice();
}

void Box_Halloween25EventList::CheckProgress() {
  const int done = Managers::EventDailyMission().GetCompleteAllDailyCount(_eventCode);
  if (_progressTMP) _progressTMP->SetText(fmt::format("{0}/7", done));
  // Three finished days out of seven fill about 0.43 of the bar. The 7 in the text above and kDays
  // have to stay equal.
  if (_progressFill) _progressFill->fillAmount = static_cast<float>(done) / kDays;
}

void Box_Halloween25EventList::CheckNotice() {
  if (_notice) _notice->SetActive(Managers::EventDailyMission().GetCompleteableAllDaily(_eventCode));
}

void Box_Halloween25EventList::TryShowPopup() {
  PlayButtonSound();
  Managers::UI().ShowPopup(_popupCode);
  HideList();
}

// ---- merge event

void Box_MergeEventList::Init() {
  // Cleared first so that a repeated Init does not keep an event that has left the list. The first
  // match wins, and the shared pointer keeps its data alive while the entry holds it.
  _eventData = nullptr;
  for (const auto& event : Managers::MergeEvent().MergeEventList())
    if (event && event->MergeEventCode == _eventCode) {
      _eventData = event;
      break;
    }
  if (PlayerLevelOr(0) < _levelCondition) {
    Disable();
    return;
  }
  Check_EventDay();
  SettingEvent();
  UpdateToken();
}

void Box_MergeEventList::SettingEvent() {
  if (_eventIcon) _eventIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, EventIcon(_eventCode, true)));
}

void Box_MergeEventList::UpdateToken() {
  if (_eventData && _tokenTMP) _tokenTMP->SetText(fmt::format("{0}", static_cast<int64_t>(_eventData->MergeEventTokenValue)));
}

void Box_MergeEventList::TryShowPopup() {
  PlayButtonSound();
  // The transition callbacks run on a copy of the code and do not touch this entry, because the
  // list is hidden before the second one uses it.
  const std::string code = _eventCode;
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [code] {
        if (!Managers::Instance()) return;
        Managers::UI().HidePopup("PassList");
        Managers::UI().ShowPopupThen<engine::GameObject>("DessertCafe", [code](engine::GameObject&) {
          // Until that tutorial line is cleared the popup is sent to the "Normal" board, whichever
          // event was tapped.
          const std::string board = pass_lookups::LineCleared("Tutorial_30_Content_00") ? code : std::string("Normal");
          Managers::UI().SendToOpenPopup("DessertCafe", "ChangePanel", board);
        });
      },
      InkSprite::Pattern_26);
  // Reported on the tap itself, outside the transition callback.
  Managers::Mission().ReceiveReport("Open_Dessert_Store", 1, false);
}

// ---- remodel event

void Box_RemodelEventList::Init() {
  Check_EventDay();
  CheckNotice();
}

void Box_RemodelEventList::CheckNotice() {
  if (!_notice) return;
  // Either source is enough to light the dot; attendance is asked only when no mission reward is
  // waiting.
  _notice->SetActive(DataFinder::Remodeling().IsRemodelingEventMissionRewardable() ||
                     Managers::AttendEvent().CheckNotice(std::string_view(_eventCode)));
}

void Box_RemodelEventList::TryShowPopup() {
  PlayButtonSound();
  Managers::UI().ShowPopup("RemodelingEvent");
  HideList();
}

// ---- token events

void Box_TokenEventList::Init() {
  _eventData = Managers::TokenEvent().FindTokenEventBy(_eventCode);
  if (PlayerLevelOr(0) < _levelCondition) {
    Disable();
    return;
  }
  Check_EventDay();
  SettingEvent();
  UpdateToken();
  CheckNotice();
}

void Box_TokenEventList::OnEnable() {
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  // Both listeners are registered under this entry's pointer, which is what OnDisable uses to
  // remove them, as the lambdas themselves cannot be compared.
  hub.eGainToken.Add(this, [this] { UpdateToken(); });
  hub.eUseToken.Add(this, [this] { UpdateToken(); });
}

void Box_TokenEventList::OnDisable() {
  // This override replaces the base version, so without this call the entry would stay registered
  // for the countdown.
  Box_EventListEntry::OnDisable();
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eGainToken.Remove(static_cast<const void*>(this));
  hub.eUseToken.Remove(static_cast<const void*>(this));
}

void Box_TokenEventList::SettingEvent() {
  if (_eventIcon) _eventIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, EventIcon(_eventCode, false)));
}

void Box_TokenEventList::UpdateToken() {
  // Looked up afresh on each update so that the raw pointer does not outlive a change in the
  // manager's data. If nothing is found, the label keeps its last text.
  _eventData = Managers::TokenEvent().FindTokenEventBy(_eventCode);
  if (_eventData && _tokenTMP) _tokenTMP->SetText(fmt::format("{0}", static_cast<int64_t>(_eventData->TokenValue)));
}

void Box_TokenEventList::CheckNotice() {
  if (!_notice) return;
  TokenEventManager& tokens = Managers::TokenEvent();
  bool on = false;
  // Halloween lights the dot while the player has plays left over; the other events ask for a
  // waiting bonus reward. An ad notice lights it in both cases.
  if (_eventCode == "Event_Halloween25") {
    const Json_Client_Player* player = Managers::Data().PlayerData();
    on = player && player->EventPlay_TrickorTreat25 > 0;
  } else {
    on = tokens.CheckBonusRewardNotice(std::string_view(_eventCode));
  }
  _notice->SetActive(on || tokens.CheckAdNotice(std::string_view(_eventCode)));
}

void Box_TokenEventList::TryShowPopup() {
  PlayButtonSound();
  UIManager& ui = Managers::UI();
  if (engine::GameObject* popup = ui.GetPopup(_popupName, false)) {
    Managers::Game().SetIsTouchBlock(true);
    if (_popupName == "EventPlay_Halloween25") {
      // For Halloween, touches stay blocked for 0.55 seconds and are released just before the
      // mentor starts. The callback captures nothing from the entry, because the list is hidden
      // right after this.
      DeferredCallHelper::DelayCallBack(
          kMentorDelay,
          [] {
            if (!Managers::Instance()) return;
            Managers::Game().SetIsTouchBlock(false);
            if (GameMentor* mentor = Managers::Game().Mentor.Get()) mentor->StartMentoring("EventPlay_Halloween25");
          },
          true);
    } else {
      popup->SendMessage("Init", _eventCode);
    }
  }
  HideList();
}
