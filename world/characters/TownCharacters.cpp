// The player's character and the visited town's characters.
#include "core/Managers.h"
#include "state/GameManager.h"
#include "world/CharacterManager.h"
#include "world/characters/Other_Player.h"
#include "world/characters/Player.h"

void Player::Awake() {
  CharacterController::Awake();
  Managers::Character().Player = this;
}

void Player::Start() {
  Register();
  QueueFirstWalk();
}

void Player::Register() {
  CharacterName = "Player";
  Managers::Character().Register(this);
}

void Player::Deregister() { Managers::Character().Deregister(this); }

void Player::StartDialog(engine::GameObject* caster) { StartDialogWith(caster); }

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
