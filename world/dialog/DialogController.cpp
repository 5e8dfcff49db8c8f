/*
 * Picks a character's lines through TranslateHandler, stores them as DialogManager's
 * CurrentDialogs and starts the talk. Greet also fills the manager's choice hooks; its eGossip and
 * eCancled hooks lead back to Gossip and Cancle, which load new lines and set eHided to the
 * follow-up kept by Greet. The level-up talks use eHided to lead to the resident reward instead.
 */
#include "world/dialog/DialogController.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "housing/residents/ResidentController.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/CharacterManager.h"
#include "world/DialogManager.h"
#include "world/camera/CameraController.h"
#include "world/characters/Player.h"

// The lines must be in CurrentDialogs before this runs, as Play takes no argument. Without a
// player or camera the talk still plays, only without that turn or focus.
void DialogController::StartDialog() {
  if (::Player* player = Managers::Character().Player.Get()) player->StartDialog(gameObject());
  if (CameraController* camera = Managers::Game().Camera.Get())
    camera->Focus(transform().position(), kFocusSeconds, kFocusSize);
  Managers::Dialog().Play();
}

void DialogController::Greet(Action ePresent, Action eDelivery, Action eShowPopup, Action eShowPlacementArea,
                             Action eSuddenMission, Action eManagement, Action eExpel, Action eNatterDone,
                             Action eTravel, Action eCanceled, GreetingType greetingType) {
  DialogManager& dialog = Managers::Dialog();
  dialog.EnableChooseUI = true;
  dialog.CurrentDialogs = TranslateHandler::FindCharGreetingBy(CharName, greetingType);
  dialog.FirstGreetingDialogs = dialog.CurrentDialogs;
  // Every hook is assigned, even an empty one, so none of the previously greeted character's
  // choices stays behind.
  dialog.ePresent = std::move(ePresent);
  dialog.eShowPlacementArea = std::move(eShowPlacementArea);
  dialog.eDelivery = std::move(eDelivery);
  dialog.eShowPopup = std::move(eShowPopup);
  dialog.eSuddenMission = std::move(eSuddenMission);
  dialog.eManagement = std::move(eManagement);
  dialog.eExpel = std::move(eExpel);
  dialog.eTravel = std::move(eTravel);
  // The manager can outlive this component, so its hooks hold a handle and do nothing once the
  // controller is destroyed.
  engine::Handle<DialogController> self(this);
  dialog.eGossip = [self] {
    if (DialogController* c = self.Get()) c->Gossip();
  };
  dialog.eCancled = [self] {
    if (DialogController* c = self.Get()) c->Cancle();
  };
  // Kept here rather than in the manager, because they belong to the later gossip or farewell:
  // Gossip and Cancle copy them into eHided.
  eFieldNatter = std::move(eNatterDone);
  eFieldCancled = std::move(eCanceled);
  StartDialog();
  Managers::Tutorial().SetTutorialSkip(false);
}

void DialogController::Gossip() {
  DialogManager& dialog = Managers::Dialog();
  dialog.CurrentDialogs = TranslateHandler::FindCharTalkBy(CharName);
  StartDialog();
  dialog.eHided = eFieldNatter;
}

void DialogController::Cancle() {
  DialogManager& dialog = Managers::Dialog();
  dialog.CurrentDialogs = TranslateHandler::FindCharGreetingBy(CharName, GreetingType::Bye);
  StartDialog();
  dialog.eHided = eFieldCancled;
}

void DialogController::PlayOneShot(GreetingType type) {
  Managers::Dialog().CurrentDialogs = TranslateHandler::FindCharGreetingBy(CharName, type);
  StartDialog();
}

void DialogController::GiftTalk() {
  Managers::Dialog().CurrentDialogs = TranslateHandler::FindCharGiftBy(CharName);
  StartDialog();
}

void DialogController::SetResidentRewardOnClose() {
  engine::Handle<ResidentController> character(gameObject()->GetComponent<ResidentController>());
  // Runs when the level-up talk is closed: the resident is finished first, then the reward popup
  // opens and is initialised with that resident.
  Managers::Dialog().eHided = [character] {
    if (ResidentController* talker = character.Get()) talker->Finished();
    Managers::UI().ShowPopupThen<engine::GameObject>(
        "ResidentReward", [character](engine::GameObject& popup) { SendPopupInit(&popup, character.Get()); });
  };
}

void DialogController::GiftLevelUpTalk() {
  SetResidentRewardOnClose();
  Managers::Dialog().CurrentDialogs = TranslateHandler::FindCharGiftLevelUpBy(CharName);
  StartDialog();
}

void DialogController::GossipLevelUpTalk() {
  SetResidentRewardOnClose();
  Managers::Dialog().CurrentDialogs = TranslateHandler::FindCharLevelUpBy(CharName);
  StartDialog();
}
