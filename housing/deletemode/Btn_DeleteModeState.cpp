#include "housing/deletemode/Btn_DeleteModeState.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "housing/deletemode/DeleteModeController.h"

void Btn_DeleteModeState::Awake() { _controller = gameObject()->GetComponentInParent<DeleteModeController>(); }

void Btn_DeleteModeState::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (!_controller) _controller = gameObject()->GetComponentInParent<DeleteModeController>();
  if (DeleteModeController* controller = _controller.Get()) controller->ChangeState(_type);
}

void Btn_DeleteModeState::SetOn(bool on) {
  if (_btnImage) _btnImage->sprite = on ? _on : _off;
}
