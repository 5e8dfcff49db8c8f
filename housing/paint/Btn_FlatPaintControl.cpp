#include "housing/paint/Btn_FlatPaintControl.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "housing/paint/FlatController.h"

void Btn_FlatPaintControl::Awake() { _controller = gameObject()->GetComponentInParent<FlatController>(); }

void Btn_FlatPaintControl::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (!_controller) _controller = gameObject()->GetComponentInParent<FlatController>();
  if (FlatController* controller = _controller.Get()) controller->ChangeState(_type);
}

void Btn_FlatPaintControl::SetOn(bool on) {
  if (_btnImage) _btnImage->sprite = on ? _on : _off;
}
