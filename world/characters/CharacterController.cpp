#include "world/characters/CharacterController.h"

#include "housing/furniture/SpineFurniture.h"

void CharacterController::SetCharacterState(CharacterState state) { State = state; }

void CharacterController::StopBehaviour() { StopAllRoutines(); }

void CharacterController::MoveToEmpty() { SetCharacterState(CharacterState::Moving); }
