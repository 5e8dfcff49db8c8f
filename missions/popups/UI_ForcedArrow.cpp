/*
 * Switches the target off again on each update; a lost target is skipped.
 */
#include "missions/popups/UI_ForcedArrow.h"

void UI_ForcedArrow::Update() {
  if (!gameObject()->activeInHierarchy()) return;
  if (engine::GameObject* target = _forcedTarget.Get()) target->SetActive(false);
}
