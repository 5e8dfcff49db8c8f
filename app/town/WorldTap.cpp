#include "app/town/WorldTap.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventSystem.h"

namespace town {
namespace {

const engine::Collider2D* ColliderOf(const engine::GameObject& object) {
  for (const auto& c : object.components())
    if (auto* collider = dynamic_cast<const engine::Collider2D*>(c.get()); collider && collider->enabled())
      return collider;
  return nullptr;
}

}  // namespace

bool TapWorld(const engine::GameObject& object) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::Collider2D* collider = ColliderOf(object);
  const engine::Vector3 p = object.transform().position();
  const engine::Vector2 centre = collider ? collider->WorldCenter() : engine::Vector2{p.x, p.y};
  static constexpr float kNudge = 0.3f;
  static constexpr engine::Vector2 kOffsets[] = {{0, 0},       {kNudge, 0},       {-kNudge, 0},
                                                 {0, kNudge},  {0, -kNudge},      {kNudge, kNudge},
                                                 {-kNudge, kNudge}, {kNudge, -kNudge}, {-kNudge, -kNudge}};
  for (const engine::Vector2 offset : kOffsets) {
    const engine::Vector2 at{centre.x + offset.x, centre.y + offset.y};
    if (collider && !collider->OverlapPoint(at)) continue;
    const engine::Vector3 s = camera->WorldToScreenPoint({at.x, at.y, 0});
    const engine::Vector2 screen{s.x, s.y};
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(engine::Screen::width()) ||
        screen.y > static_cast<float>(engine::Screen::height()))
      continue;
    if (engine::ui::EventSystem::TopmostAt(screen)) continue;
    engine::TouchInjector::Tap(screen);
    return true;
  }
  return false;
}

}  // namespace town
