/*
 * Measures the available area, compares it with the reference on each axis and applies one uniform
 * scale. It sets the scale outright, so AdjustScale can be called again after a resize.
 */
#include "core/widgets/layout/ResolutionScaler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "core/utils/Mathz.h"

void ResolutionScaler::AdjustScale() {
  // The nearest canvas's rectangle; without one, the screen.
  engine::Vector2 size{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  if (engine::ui::Canvas* canvas = engine::ui::CanvasOf(*gameObject())) {
    if (const auto* rt = canvas->gameObject()->GetComponent<engine::ui::RectTransform>()) {
      const engine::Rect r = rt->rect();
      size = {r.width, r.height};
    }
  }
  using Murkhollow::Mathz::Math;
  // The larger ratio lets reference-sized content cover both axes: 2400 x 1080 against 1920 x 1080
  // gives max(1.25, 1) = 1.25.
  const float s = std::max(Math::Percent(size.x, defaultResolution.x), Math::Percent(size.y, defaultResolution.y));
  transform().SetLocalScale({s, s, 1});
}
