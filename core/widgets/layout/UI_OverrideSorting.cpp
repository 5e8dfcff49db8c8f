/*
 * Applies the flag once in Awake; changing _overrideSort later has no effect by itself.
 */
#include "core/widgets/layout/UI_OverrideSorting.h"

#include "engine/core/GameObject.h"

void UI_OverrideSorting::Awake() {
  _canvas = gameObject()->GetComponent<engine::ui::Canvas>();
  if (engine::ui::Canvas* canvas = _canvas.Get()) canvas->overrideSorting = _overrideSort;
}
