/*
 * Decides whether a banner page shows, runs its countdown and carries out its tap.
 * CheckLevelCondition applies the level first and then hands over to CheckEvent, which can hide
 * the page again or start the countdown in _curTime. OnSelect branches on _shopType, and the
 * longer routes go through an ink transition and waits of a few frames. Those delayed steps
 * capture copied strings and not the banner, and check that Managers still exists before using it.
 */
#include "shop/banner/Box_CustomizeBanner.h"

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/IPopup.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "events/notice/EventWindow.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "missions/mentor/GameMentor.h"
#include "state/GameManager.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Tutorial.h"

namespace {

// A line without a record counts as not cleared.
bool LineCleared(const char* code) {
  const auto line = DataFinder::General().FindClientTutorialCodeNameBy(code);
  return line && line->Clear;
}

void ShopSound() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Shop);
}

// The special-package panel of the open shop, told its sub-tab.
void SelectSpecialPackageTab(const std::string& category) {
  // Looks through active objects only, so the special-package tab must already be open when this
  // runs; otherwise nothing is selected.
  if (engine::GameObject* shop = Managers::UI().PopupInstance<engine::GameObject>("Popup_Shop"))
    for (engine::GameObject* go : shop->ActiveDescendants())
      if (go->name() == "ShopSpecialPackagePanel") {
        go->SendMessage("SelectCategory", category);
        return;
      }
}

void CloseCustomize() {
  if (auto* popup = Managers::UI().VisiblePopup<IPopup>("Customize")) popup->ForcedHide();
}

}  // namespace

const std::string& Box_CustomizeBanner::EventName() const {
  // A static string, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  return _eventName ? *_eventName : kNone;
}

void Box_CustomizeBanner::CheckLevelCondition() {
  // The bound is inclusive: with a condition of 5 the page is hidden at level 4 and shows at level
  // 5.
  if (PlayerLevelOr(0) < _lvCondition) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (_timerPanel) Managers::Updater().RegisterCustomUpdate(this);
  CheckEvent();
}

void Box_CustomizeBanner::CheckEvent() {
  // Without an event name the page stays as the level check left it.
  if (!_eventName) return;
  if (!event_window::IsListed(*_eventName)) {
    engine::Debug::Log(kNoEvent);
    gameObject()->SetActive(false);
    return;
  }
  const std::optional<double> left = event_window::SecondsLeft(*_eventName);
  // A listed event that yields no remaining time hides the page as well.
  if (!left) {
    gameObject()->SetActive(false);
    return;
  }
  _curTime = *left;
  gameObject()->SetActive(true);
  Managers::Updater().RegisterCustomUpdate(this);
  // Called at once so that the label shows the remaining time without waiting for the next frame's
  // update.
  CustomUpdate();
}

void Box_CustomizeBanner::OnDisable() {
  // OnDestroy comes through here too, so the removal can run twice for one page, and Managers may
  // already be gone at shutdown.
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void Box_CustomizeBanner::CustomUpdate() {
  _curTime -= engine::Time::deltaTime();
  if (engine::ui::Text* label = _timerTMP.Get())
    label->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(_curTime)));
}

void Box_CustomizeBanner::OnSelect() {
  if (Managers::Tutorial().IsTutorial) return;
  UIManager& ui = Managers::UI();
  const std::string name = EventName();
  switch (_shopType) {
    case 0: MoveShop(); break;
    case 1: MoveShop_SpecialPackage("Customize"); break;
    case 2: MoveShop_SpecialPackage("Furniture"); break;
    case 3:
      // The camera UI is hidden and touch blocked only once the popup is there; without it the
      // screen stays usable.
      if (engine::GameObject* popup = ui.GetPopup("TokenEvent", false)) {
        ui.HideCameraUI();
        Managers::Game().SetIsTouchBlock(true);
        popup->SendMessage("Init", name);
      }
      break;
    case 4: ui.ShowPopup("EventAttend_Fullmoon25"); break;
    case 5:
      if (GameMentor* mentor = Managers::Game().Mentor.Get()) mentor->StartMentoring("EventPlay_Halloween25");
      break;
    case 6: ui.ShowPopup("EventMission_Halloween25"); break;
    case 7:
      Managers::Mission().ReceiveReport("Open_Dessert_Store", 1, false);
      ui.PlayTransition(
          TransitionType::Ink,
          [name] {
            if (!Managers::Instance()) return;
            Managers::UI().ShowPopupThen<engine::GameObject>("DessertCafe", [name](engine::GameObject&) {
              // Until the tutorial line is cleared the cafe opens on its "Normal" board, whatever
              // event the banner names.
              const std::string board = LineCleared("Tutorial_30_Content_00") ? name : std::string("Normal");
              Managers::UI().SendToOpenPopup("DessertCafe", "ChangePanel", board);
            });
          },
          InkSprite::Pattern_26);
      break;
    case -1:
      ui.ShowPopupThen<engine::GameObject>("GameNotice", [name](engine::GameObject&) {
        // Two nested waits of 2 frames put the page change 4 frames after the notice popup is
        // handed over.
        DeferredCallHelper::SkipFrame(
            [name] {
              if (!Managers::Instance()) return;
              DeferredCallHelper::SkipFrame(
                  [name] {
                    if (Managers::Instance()) Managers::UI().SendToOpenPopup("GameNotice", "SetEventPage", name);
                  },
                  2);
            },
            2);
      });
      break;
    default: break;
  }
}

void Box_CustomizeBanner::MoveShop() {
  ShopSound();
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [] {
        if (!Managers::Instance()) return;
        CloseCustomize();
        Managers::UI().ShowPopup("Shop");
        // The tab is chosen two frames after ShowPopup, and the message goes to the shop as an
        // open popup.
        DeferredCallHelper::SkipFrame(
            [] {
              if (Managers::Instance()) Managers::UI().SendToOpenPopup("Shop", "SelectCategory", std::string("Customize"));
            },
            2);
      },
      InkSprite::Pattern_27);
}

void Box_CustomizeBanner::MoveShop_SpecialPackage(const std::string& category) {
  ShopSound();
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [category] {
        if (!Managers::Instance()) return;
        CloseCustomize();
        Managers::UI().ShowPopup("Shop");
        DeferredCallHelper::SkipFrame(
            [category] {
              if (!Managers::Instance()) return;
              Managers::UI().SendToOpenPopup("Shop", "SelectCategory", std::string("SpecialPackage"));
              // The sub-tab has to follow the main tab: "SelectCategory" first opens the special
              // packages, and two frames later their panel can be found among the active objects.
              DeferredCallHelper::SkipFrame(
                  [category] {
                    if (Managers::Instance()) SelectSpecialPackageTab(category);
                  },
                  2);
            },
            2);
      },
      InkSprite::Pattern_27);
}
