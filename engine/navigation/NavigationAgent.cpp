/*
 * Walks a game object along the corners of a path found on a navigation surface. SetDestination
 * stores the target and calls Plan, which fills the corners and the lengths left from each; Step
 * then moves the object and advances next_. Plan and Step both record where they left the object,
 * so the next Step can tell an outside move from its own. Failed planning ends in ResetPath, which
 * also zeroes the velocity.
 */
#include "engine/navigation/NavigationAgent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kMovedAside = 1e-4f;  // farther than this from where the agent left it: moved by someone else
constexpr float kDegrees = 57.2957795f;

}  // namespace

// An assigned surface that is inactive gives null; the active surface is used only when none is
// assigned.
NavigationSurface* NavigationAgent::CurrentSurface() const {
  if (surface) return surface->IsActiveAndEnabled() ? surface.Get() : nullptr;
  return NavigationSurface::Active();
}

// Reads destination_, so that must be set first. FindPath fails only when the grid has nothing
// walkable.
bool NavigationAgent::Plan(NavigationSurface& s) {
  const Vector2 from = transform().position().xy();
  NavigationGrid& grid = s.grid();
  ++planCount_;
  if (!grid.FindPath(from, destination_.xy(), corners_)) {
    ResetPath();
    return false;
  }
  rest_.assign(corners_.size(), 0.0f);
  // Sums backwards from the last corner, whose rest is 0: corners (0,0), (3,0), (3,4) give 7, 4,
  // 0. A successful FindPath leaves at least one corner, so size() - 1 does not wrap.
  for (std::size_t i = corners_.size() - 1; i-- > 0;)
    rest_[i] = rest_[i + 1] + Vector2::Distance(corners_[i], corners_[i + 1]);
  next_ = 0;
  hasPath_ = true;
  plannedOn_ = &s;
  plannedVersion_ = s.version();
  placed_ = from;
  return true;
}

bool NavigationAgent::SetDestination(Vector3 target) {
  if (!IsActiveAndEnabled()) return false;
  NavigationSurface* s = CurrentSurface();
  if (!s) {
    ResetPath();
    return false;
  }
  s->grid();  // a due rebuild counts before the comparison below
  // Only x and y count, so a new z alone does not cause planning. Asking again for the same target
  // keeps the progress along the path.
  const bool same = hasPath_ && target.x == destination_.x && target.y == destination_.y &&
                    plannedOn_ == s && plannedVersion_ == s->version();
  destination_ = target;
  if (same) return true;
  return Plan(*s);
}

void NavigationAgent::ResetPath() {
  hasPath_ = false;
  corners_.clear();
  rest_.clear();
  next_ = 0;
  velocity_ = {};
  plannedOn_.Reset();
  plannedVersion_ = -1;
}

float NavigationAgent::remainingDistance() const {
  if (!hasPath_ || next_ >= corners_.size()) return 0;
  return Vector2::Distance(transform().position().xy(), corners_[next_]) + rest_[next_];
}

void NavigationAgent::OnDisable() { ResetPath(); }

void NavigationAgent::Update() { Step(Time::deltaTime()); }

void NavigationAgent::Step(float dt) {
  if (dt <= 0) return;
  if (!hasPath_) {
    velocity_ = {};
    return;
  }
  Vector3 position = transform().position();
  // The path belongs to the surface it was planned on, even if another has become current since.
  NavigationSurface* s = plannedOn_.Get();
  if (!s) {
    ResetPath();
    return;
  }
  // Lets a due rebuild happen now, so the version compared below is up to date.
  s->grid();
  const bool moved = Vector2::Distance(position.xy(), placed_) > kMovedAside;
  if (moved || (autoRepath && s->version() != plannedVersion_)) {
    if (!Plan(*s)) return;
  }
  if (remainingDistance() <= stoppingDistance) {
    velocity_ = {};
    return;
  }
  float travel = speed * dt;
  Vector2 at = position.xy();
  const Vector2 start = at;
  // Travel left over at a corner is spent on the next leg: with 0.35 to go and a corner 0.2 away,
  // 0.15 goes toward the one after.
  while (travel > 0 && next_ < corners_.size()) {
    const Vector2 to = corners_[next_];
    const float d = Vector2::Distance(at, to);
    if (d <= travel) {
      at = to;
      travel -= d;
      ++next_;
    } else {
      at = at + (to - at) * (travel / d);
      travel = 0;
    }
  }
  if (next_ >= corners_.size()) next_ = corners_.size() - 1;  // stays on the last corner
  // Taken from the distance really covered, so a step that ends at the last corner reports less
  // than full speed.
  velocity_ = Vector3((at.x - start.x) / dt, (at.y - start.y) / dt, 0);
  position.x = at.x;
  position.y = at.y;
  transform().SetPosition(position);
  placed_ = at;
  if (updateRotation || updateUpAxis) {
    Vector3 euler = transform().localEulerAngles();
    if (updateUpAxis) euler.x = euler.y = 0;
    // Without movement the old angle stays, as atan2(0, 0) would turn the object to 0.
    if (updateRotation && (velocity_.x != 0 || velocity_.y != 0)) euler.z = std::atan2(velocity_.y, velocity_.x) * kDegrees;
    transform().SetLocalEulerAngles(euler);
  }
}

}  // namespace engine
