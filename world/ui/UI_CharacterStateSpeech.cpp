#include "world/ui/UI_CharacterStateSpeech.h"

#include "engine/core/GameObject.h"
#include "world/characters/CharacterController.h"

bool UI_CharacterStateSpeech::IsPoolable() const { return !_target; }

void UI_CharacterStateSpeech::Init(CharacterController* target) { _target = target; }

void UI_CharacterStateSpeech::Show() { gameObject()->SetActive(true); }

void UI_CharacterStateSpeech::Hide() { gameObject()->SetActive(false); }
