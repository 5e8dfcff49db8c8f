/*
 * Keeps the button out of another player's town and passes a tap on as a sound and the eSelected
 * callback.
 */
#include "housing/decorations/SpecialDecoOpenButton.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "engine/core/GameObject.h"

void SpecialDecoOpenButton::Start() {
  if (Managers::Scene().CurrentSceneType == SceneType::OtherPlayer) gameObject()->SetActive(false);
}

void SpecialDecoOpenButton::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (eSelected) eSelected();
}

void SpecialDecoOpenButton::Enable() {
  // In other scenes this does nothing, so a button that Start hid stays hidden.
  if (Managers::Scene().CurrentSceneType == SceneType::Main) gameObject()->SetActive(true);
}

void SpecialDecoOpenButton::Disable() { gameObject()->SetActive(false); }
