/*
 * A press only hands the tool on through ChangeTool; the button's look changes when SetOn is
 * called.
 */
#include "housing/paint/HousingToolButton.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "engine/ui/Graphic.h"

void HousingToolButton::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  ChangeTool(_type);
}

void HousingToolButton::SetOn(bool on) {
  if (_btnImage) _btnImage->sprite = on ? _on : _off;
}
