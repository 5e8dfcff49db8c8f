/*
 * Converts a target's world position into the local point at which a guide widget is placed; a
 * null target gives the zero point.
 */
#include "missions/guides/GuideLayout.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace guide_layout {

engine::Vector2 LocalPointOf(const engine::GameObject* target, const engine::ui::RectTransform* parent) {
  if (!target) return {};
  engine::Vector3 world = target->transform().position();
  engine::Vector2 screen = world.xy();
  if (engine::Camera* cam = engine::Camera::main()) screen = cam->WorldToScreenPoint(world).xy();
  // Screen point (600, 400) with centre (540, 960) gives (60, -560).
  if (parent) screen = screen - parent->ScreenCenter();
  return screen;
}

}  // namespace guide_layout
