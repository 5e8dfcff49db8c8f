// The player's character and the visited town's characters.
#include "core/Managers.h"
#include "missions/pocket/Speech_Tutorial.h"
#include "world/camera/CameraController.h"
#include "state/GameManager.h"
#include "world/CharacterManager.h"
#include "world/characters/Other_Player.h"
#include "world/characters/Player.h"

void Player::Awake() {
  CharacterController::Awake();
  // Set in Awake, ahead of the registration in Start, so the player can be found through the
  // manager early.
  Managers::Character().Player = this;
}

void Player::Start() {
  Register();
  QueueFirstWalk();
}

void Player::Register() {
  // The name is assigned before registering, so the registry receives a character that already has
  // it.
  CharacterName = "Player";
  Managers::Character().Register(this);
}

void Player::Deregister() { Managers::Character().Deregister(this); }

void Player::StartDialog(engine::GameObject* caster) { StartDialogWith(caster); }

void Player::StartTutorial_Speech(const std::string& tutorial) {
  // Comes before the bubble check, so dragging stops even for a player without a bubble.
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->CanDragMove = false;
  Speech_Tutorial* speech = _speechTutorial.Get();
  if (!speech) return;
  // The type is stored before the bubble is activated and ShowMagnifier runs, so both already find
  // the new tutorial in place.
  speech->TutorialType = tutorial;
  speech->gameObject()->SetActive(true);
  speech->ShowMagnifier();
}

void Player::Find_Speech() {
  // This does not activate the bubble or give camera dragging back; StartTutorial_Speech has to
  // have shown the bubble before.
  if (Speech_Tutorial* speech = _speechTutorial.Get()) speech->ShowFinder();
}

void Other_Player::Start() {
  Register();
  QueueFirstWalk();
}

void Other_Player::Register() {
  CharacterName = "Other_Player";
  Managers::Character().Register(this);
}

void Other_Player::Deregister() { Managers::Character().Deregister(this); }

void Other_Player::StartDialog(engine::GameObject* caster) { StartDialogWith(caster); }
