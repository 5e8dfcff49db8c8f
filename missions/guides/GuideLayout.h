#pragma once
// Screen placement shared by the guide widgets.
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace guide_layout {
// The target's world position through the main camera to a screen point, then to a point local to
// parent (its screen centre as origin); the screen point itself without a parent.
engine::Vector2 LocalPointOf(const engine::GameObject* target, const engine::ui::RectTransform* parent);
}  // namespace guide_layout
