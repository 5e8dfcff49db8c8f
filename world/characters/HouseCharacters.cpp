// The figures of the player's house and of a resident's house.
#include <stdexcept>
#include <vector>

#include "core/Managers.h"
#include "world/characters/Movement.h"
#include "world/characters/PlayerHouseCharacter.h"
#include "world/characters/SpineController.h"
#include "world/grid/GridManager.h"
#include "world/grid/WalkableSlotFinder.h"

void PlayerHouseCharacter::Spawn() {
  WalkableSlotFinder* finder = Managers::Grid().WalkableSlotFinder.Get();
  const engine::Vector2 cell = finder ? finder->GetRandomPosition() : engine::Vector2{};
  // The point (0, 0) counts as no free cell, and a missing finder yields the same value. The
  // figure then stops, goes to the standby point if there is one, and faces right without starting
  // a behaviour.
  if (cell.x == 0 && cell.y == 0) {
    StopBehaviour();
    if (engine::GameObject* standby = _standbyPoint.Get()) Teleport(standby->transform().position().xy());
    Look(true);
    return;
  }
  Teleport(cell);
  StartBehaviour();
}

void PlayerHouseCharacter::Register() { throw std::logic_error("PlayerHouseCharacter.Register is not implemented"); }

void PlayerHouseCharacter::Deregister() { throw std::logic_error("PlayerHouseCharacter.Deregister is not implemented"); }

// Old conversation links and the running behaviour end before a new one is drawn. Any draw other
// than StandStill becomes a walk, so a seat is not chosen from here.
void PlayerHouseCharacter::StartBehaviour() {
  ClearConversationLinks();
  StopBehaviour();
  if (DrawBehaviour() == CharacterBehaviourType::StandStill) StandStill();
  else MoveToEmpty();
}

void PlayerHouseCharacter::MoveToEmpty() { MoveToEmptyWithShift(kHouseShiftSeconds); }

void PlayerHouseCharacter::FindSeat() {
  // A figure that already holds a seat walks off instead of looking for another one.
  if (_seat) {
    MoveToEmpty();
    return;
  }
  std::vector<SpineAnim> animations;
  // Without a skeleton controller the list stays empty and the seat search still runs.
  if (SpineController* spine = _spine.Get()) animations = spine->HeldAnimList();
  FindSeatWith(animations);
}

void ResidentHouseCharacter::Start() { StartBehaviour(); }

void ResidentHouseCharacter::Register() { throw std::logic_error("ResidentHouseCharacter.Register is not implemented"); }

void ResidentHouseCharacter::Deregister() { throw std::logic_error("ResidentHouseCharacter.Deregister is not implemented"); }

void ResidentHouseCharacter::StartBehaviour() {
  ClearConversationLinks();
  StopBehaviour();
  switch (DrawBehaviour()) {
    case CharacterBehaviourType::StandStill: StandStill(); break;
    case CharacterBehaviourType::MoveToEmpty: MoveToEmpty(); break;
    // Any draw other than standing or walking leads to the seat search, unlike the player's
    // figure.
    default: FindSeat(); break;
  }
}

void ResidentHouseCharacter::MoveToEmpty() { MoveToEmptyWithShift(PlayerHouseCharacter::kHouseShiftSeconds); }
