/*
 * Sizes its own rect once, at Start, from the screen width at that moment; without a RectTransform
 * it does nothing.
 */
#include "world/components/BGScroller.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

void BGScroller::Awake() { _rect = gameObject()->GetComponent<engine::ui::RectTransform>(); }

void BGScroller::Start() {
  if (engine::ui::RectTransform* rect = _rect.Get()) {
    const float w = static_cast<float>(engine::Screen::width());
    rect->sizeDelta = {w, w};
  }
}
