#include "world/characters/CharacterController.h"

void CharacterController::SetCharacterState(CharacterState state) { State = state; }
