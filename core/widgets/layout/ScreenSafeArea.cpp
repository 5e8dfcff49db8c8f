/*
 * Converts the safe area from pixels to anchor fractions once, in Awake, so later screen changes
 * are not followed.
 */
#include "core/widgets/layout/ScreenSafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

void ScreenSafeArea::Awake() {
  auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>();
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // A zero screen size would divide by zero below.
  if (!rt || width <= 0 || height <= 0) return;
  const engine::Rect safe = engine::Screen::safeArea();
  // On a height of 2000, a safe area from 100 to 1900 gives 0.05 and 0.95.
  rt->anchorMin = {safe.x / width, safe.y / height};
  rt->anchorMax = {(safe.x + safe.width) / width, (safe.y + safe.height) / height};
}
