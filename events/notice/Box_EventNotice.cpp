/*
 * Decides whether an event banner is visible and sends a tap to the screen of its event. Start
 * runs CheckLevelCondition, which tests the player level and then hands over to CheckEvent for the
 * event window. IsEnableBanner answers the same question without touching the object. OnMove picks
 * its target by event code, and for one event also by the object's name, then closes the notice
 * board.
 */
#include "events/notice/Box_EventNotice.h"

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/log/Debug.h"
#include "events/notice/EventWindow.h"
#include "events/popups/Popup_GameNotice.h"
#include "missions/MissionManager.h"
#include "missions/mentor/GameMentor.h"
#include "state/GameManager.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Tutorial.h"

namespace {

// A tutorial line that cannot be found counts as not cleared.
bool LineCleared(const char* code) {
  const auto line = DataFinder::General().FindClientTutorialCodeNameBy(code);
  return line && line->Clear;
}

}  // namespace

void Box_EventNotice::CheckLevelCondition() {
  if (PlayerLevelOr(0) < _lvCondition) {
    gameObject()->SetActive(false);
    return;
  }
  // Shown first, then CheckEvent may hide it again; a banner without an event code stays shown.
  gameObject()->SetActive(true);
  CheckEvent();
}

void Box_EventNotice::CheckEvent() {
  if (_eventCode.empty()) return;
  // Separates an unknown code, which is logged, from a listed event that is outside its window,
  // which is hidden silently below.
  if (!event_window::IsListed(_eventCode)) {
    engine::Debug::Log(kNoEvent);
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(event_window::SecondsLeft(_eventCode).has_value());
}

bool Box_EventNotice::IsEnableBanner() const {
  if (PlayerLevelOr(0) < _lvCondition) return false;
  if (_eventCode.empty()) return true;
  return event_window::SecondsLeft(_eventCode).has_value();
}

void Box_EventNotice::OnMove() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  UIManager& ui = Managers::UI();
  const std::string& code = _eventCode;
  const std::string& name = gameObject()->name();
  if (code == "Event_Hopi" || code == "Event_Circus") {
    // The touch block is set only when the popup was found, because the popup is what lifts it.
    if (engine::GameObject* popup = ui.GetPopup("TokenEvent", false)) {
      // The popup lifts the block once it shows itself.
      Managers::Game().SetIsTouchBlock(true);
      popup->SendMessage("Init", code);
    }
  } else if (code == "Event_Fullmoon25") {
    // Two banners share this event code, so the object name tells them apart. "Trick" is tested
    // first and wins if a name contains both words.
    ui.ShowPopup("EventAttend_Fullmoon25");
  } else if (code == "Event_Halloween25" && name.find("Trick") != std::string::npos) {
    // The call runs after the tap has finished, so it captures nothing from the banner and checks
    // that the managers still exist.
    DeferredCallHelper::DelayCallBack(
        kMentorDelay,
        [] {
          if (!Managers::Instance()) return;
          if (GameMentor* mentor = Managers::Game().Mentor.Get()) mentor->StartMentoring("EventPlay_Halloween25");
        },
        true);
  } else if (code == "Event_Halloween25" && name.find("Halloween") != std::string::npos) {
    ui.ShowPopup("EventMission_Halloween25");
  } else if (code == "Event_Xmas25") {
    // The popup is opened from the transition's callback, and its board is chosen once it is
    // shown: the event board if the tutorial line is cleared, otherwise "Normal".
    ui.PlayTransition(
        TransitionType::Ink,
        [] {
          if (!Managers::Instance()) return;
          Managers::UI().ShowPopupThen<engine::GameObject>("DessertCafe", [](engine::GameObject&) {
            const std::string board = LineCleared("Tutorial_30_Content_00") ? "Event_Xmas25" : "Normal";
            Managers::UI().SendToOpenPopup("DessertCafe", "ChangePanel", board);
          });
        },
        InkSprite::Pattern_26);
    // Reported from the tap itself, not from the transition's callback.
    Managers::Mission().ReceiveReport("Open_Dessert_Store", 1, false);
  }
  // Reached for every code, including one that matches no branch above.
  if (auto* notice = ui.VisiblePopup<Popup_GameNotice>("GameNotice")) notice->Hide();
}

void Box_EventNotice::OnHide() {
  if (auto* notice = Managers::UI().VisiblePopup<Popup_GameNotice>("GameNotice")) notice->OnHide();
}
