#include "world/ui/UI_CharacterStateSpeech.h"

#include "world/characters/CharacterController.h"

bool UI_CharacterStateSpeech::IsPoolable() const { return !_target; }
