/*
 * Passes the tool picked by a tap to the controller above it, which then sets the on state of the
 * tool buttons.
 */
#include "housing/deletemode/Btn_DeleteModeState.h"

#include "engine/core/GameObject.h"
#include "housing/deletemode/DeleteModeController.h"

void Btn_DeleteModeState::Awake() { _controller = gameObject()->GetComponentInParent<DeleteModeController>(); }

void Btn_DeleteModeState::ChangeTool(HousingToolType type) {
  // Looks again if Awake found no controller.
  if (!_controller) _controller = gameObject()->GetComponentInParent<DeleteModeController>();
  if (DeleteModeController* controller = _controller.Get()) controller->ChangeState(type);
}
