/*
 * Hands the pressed tool to the floor painting controller, and looks for it among the parents
 * again when Awake found none.
 */
#include "housing/paint/Btn_FlatPaintControl.h"

#include "engine/core/GameObject.h"
#include "housing/paint/FlatController.h"

void Btn_FlatPaintControl::Awake() { _controller = gameObject()->GetComponentInParent<FlatController>(); }

void Btn_FlatPaintControl::ChangeTool(HousingToolType type) {
  if (!_controller) _controller = gameObject()->GetComponentInParent<FlatController>();
  if (FlatController* controller = _controller.Get()) controller->ChangeState(type);
}
