/*
 * Turns a world object into a touch on the screen. TapWorld tries points around the object's
 * centre in a fixed order and injects one tap at the first that lies on the collider, is on the
 * screen and has no UI over it. A reaching tap tries a finer grid and also asks the town's touch
 * dispatcher who would take the touch. The other two functions only convert positions to screen
 * points.
 */
#include "app/town/WorldTap.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "world/touch/ITouchable.h"
#include "world/touch/TouchableObjectController.h"

namespace town {
namespace {

// Looks at the object's own components only, in their order; a collider on a child is not found.
const engine::Collider2D* ColliderOf(const engine::GameObject& object) {
  for (const auto& c : object.components())
    if (auto* collider = dynamic_cast<const engine::Collider2D*>(c.get()); collider && collider->enabled())
      return collider;
  return nullptr;
}

// The active scene's dispatcher of touches on world objects, or null.
const TouchableObjectController* TouchController() {
  engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene();
  if (!scene) return nullptr;
  for (const auto& root : scene->roots())
    if (auto* controller = root->GetComponentInChildren<TouchableObjectController>(true)) return controller;
  return nullptr;
}

// The object counts as within itself, and a null object is within nothing.
bool IsWithin(const engine::GameObject* object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* g = object; g; g = g->parent())
    if (g == &ancestor) return true;
  return false;
}

// Whether a tap at the world point goes to the object (or nothing else takes it).
bool GoesTo(const TouchableObjectController& touches, engine::Vector2 at, const engine::GameObject& object) {
  // A touch taken by a child of the object, or by a parent that holds it, counts as the object's
  // own, hence the check in both directions.
  ITouchable* top = touches.TopPriorityObjectAt<ITouchable>(at);
  auto* component = dynamic_cast<engine::Component*>(top);
  return !component || IsWithin(component->gameObject(), object) || IsWithin(&object, *component->gameObject());
}

}  // namespace

// True means that a tap was injected, not that the object reacted to it.
bool TapWorld(const engine::GameObject& object, bool reaching) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::Collider2D* collider = ColliderOf(object);
  const engine::Vector3 p = object.transform().position();
  const engine::Vector2 centre = collider ? collider->WorldCenter() : engine::Vector2{p.x, p.y};
  static constexpr float kNudge = 0.3f;
  // The centre comes first, then the four sides, then the corners.
  std::vector<engine::Vector2> offsets = {{0, 0},       {kNudge, 0},       {-kNudge, 0},
                                          {0, kNudge},  {0, -kNudge},      {kNudge, kNudge},
                                          {-kNudge, kNudge}, {kNudge, -kNudge}, {-kNudge, -kNudge}};
  // Without a collider or a dispatcher, a reaching tap falls back to the nine points above and
  // skips the GoesTo test.
  const TouchableObjectController* touches = reaching && collider ? TouchController() : nullptr;
  if (touches) {
    // Every quarter unit of the object, nearest the centre first.
    static constexpr float kStep = 0.25f;
    // Eight steps of 0.25 reach 2 units each way, 17 x 17 = 289 points; parts of an object farther
    // out are not probed.
    static constexpr int kReach = 8;
    offsets.clear();
    for (int x = -kReach; x <= kReach; ++x)
      for (int y = -kReach; y <= kReach; ++y) offsets.push_back({x * kStep, y * kStep});
    // Squared distance gives the same order as distance. The stable sort keeps equally distant
    // points in the order they were pushed, so the same scene yields the same tap.
    std::stable_sort(offsets.begin(), offsets.end(), [](engine::Vector2 a, engine::Vector2 b) {
      return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
    });
  }
  // Nothing changes between the probes: the UI is walked once, at the first.
  std::optional<engine::ui::RaycastSnapshot> ui;
  for (const engine::Vector2 offset : offsets) {
    const engine::Vector2 at{centre.x + offset.x, centre.y + offset.y};
    // An object without a collider has no outline to test, so its points go straight on to the
    // screen test.
    if (collider && !collider->OverlapPoint(at)) continue;
    const engine::Vector3 s = camera->WorldToScreenPoint({at.x, at.y, 0});
    const engine::Vector2 screen{s.x, s.y};
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(engine::Screen::width()) ||
        screen.y > static_cast<float>(engine::Screen::height()))
      continue;
    // Taken only once a point is on the screen, so an object wholly out of view costs no walk of
    // the UI.
    if (!ui) ui.emplace();
    // Whatever UI is topmost here rules the point out, and the next offset is tried.
    if (ui->TopmostAt(screen)) continue;
    if (touches && !GoesTo(*touches, at, object)) continue;
    engine::TouchInjector::Tap(screen);
    return true;
  }
  return false;
}

engine::Vector2 ScreenOf(engine::Vector3 world) {
  const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

// A collider's centre is two-dimensional and is projected at z 0, while a bare position keeps its
// own z.
engine::Vector2 ScreenCentreOf(const engine::GameObject& object) {
  if (const engine::Collider2D* collider = ColliderOf(object)) {
    const engine::Vector2 centre = collider->WorldCenter();
    return ScreenOf({centre.x, centre.y, 0});
  }
  return ScreenOf(object.transform().position());
}

}  // namespace town
