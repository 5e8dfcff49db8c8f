/*
 * Keeps a bubble above its character by copying the position, raised by kHeight, on every update.
 */
#include "world/ui/UI_CharacterStateSpeech.h"

#include "engine/core/GameObject.h"
#include "world/characters/CharacterController.h"

// An empty target, whether never set or destroyed, frees the bubble for reuse.
bool UI_CharacterStateSpeech::IsPoolable() const { return !_target; }

void UI_CharacterStateSpeech::Init(CharacterController* target) { _target = target; }

void UI_CharacterStateSpeech::Enable() {
  // Placed before it is shown, so it does not appear at its old position.
  Follow();
  gameObject()->SetActive(true);
}

void UI_CharacterStateSpeech::Disable() { gameObject()->SetActive(false); }

void UI_CharacterStateSpeech::Update() { Follow(); }

void UI_CharacterStateSpeech::Follow() {
  // A bubble whose character is gone stays where it is.
  if (CharacterController* target = _target.Get())
    transform().SetPosition(target->transform().position() + engine::Vector3{0, kHeight, 0});
}
