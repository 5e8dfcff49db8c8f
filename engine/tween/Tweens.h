#pragma once
// The tweens the game uses, on transforms, UI rectangles, graphics and canvas groups, plus value
// tweens and delayed calls. Each returns the tween, already playing (see Tween.h for the timing
// rules); transform tweens take the object as their target, the others their component.
//   tween::Scale(go->transform(), 1.2f, 0.2f)->SetEase(tween::Ease::OutBack)->OnComplete(done);
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class RectTransform;
class Graphic;
class CanvasGroup;
}  // namespace engine::ui

namespace engine::tween {

// Values a tween can carry.
float Lerp(float a, float b, float t);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Color Lerp(Color a, Color b, float t);
float Distance(float a, float b);
float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);
float Distance(Color a, Color b);

// A value moved from its current value (read when the tween starts) to an end value.
template <class T>
class PropertyTween : public Tween {
 public:
  PropertyTween(std::function<T()> getter, std::function<void(const T&)> setter, T end, double duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void Startup() override {
    start_ = getter_ ? getter_() : T{};
    if (speedBased()) {
      const double speed = duration_;
      duration_ = speed > 0 ? Distance(start_, end_) / speed : 0;
    }
  }
  void Apply(float eased) override {
    if (setter_) setter_(Lerp(start_, end_, eased));
  }

 private:
  std::function<T()> getter_;
  std::function<void(const T&)> setter_;
  T start_{};
  T end_;
};

// ---- transforms (target: the object)
TweenPtr Move(Transform& t, Vector3 to, float duration);
TweenPtr MoveX(Transform& t, float to, float duration);
TweenPtr MoveY(Transform& t, float to, float duration);
TweenPtr LocalMove(Transform& t, Vector3 to, float duration);
TweenPtr LocalMoveX(Transform& t, float to, float duration);
TweenPtr LocalMoveY(Transform& t, float to, float duration);
TweenPtr Scale(Transform& t, Vector3 to, float duration);
TweenPtr Scale(Transform& t, float to, float duration);
// Euler angles in degrees, without wrapping (a turn to -360 goes round once).
TweenPtr Rotate(Transform& t, Vector3 to, float duration);
TweenPtr LocalRotate(Transform& t, Vector3 to, float duration);
// Punches swing about the current value and come back to it; shakes jitter about it at random
// (the host's seeded source) and come back to it; jumps hop to an end point.
TweenPtr PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, bool fadeOut = true);
TweenPtr ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, bool fadeOut = true);
TweenPtr ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, bool fadeOut = true);
TweenPtr Jump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration);
// A spiral about the local position the target has when the tween starts, in the plane across
// axis: the radius grows by speed units a second (back to 0 over the second half with
// ExpandThenContract), frequency turns over the whole tween, and the object moves depth units
// along the axis. Linear unless an ease is set.
enum class SpiralMode { Expand, ExpandThenContract };
TweenPtr Spiral(Transform& t, float duration, Vector3 axis = {0, 0, 1}, SpiralMode mode = SpiralMode::Expand,
                float speed = 1, float frequency = 10, float depth = 0);
TweenPtr LocalJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration);

// ---- UI rectangles (target: the rectangle)
TweenPtr AnchorPos(ui::RectTransform& rt, Vector2 to, float duration);
TweenPtr AnchorPosX(ui::RectTransform& rt, float to, float duration);
TweenPtr AnchorPosY(ui::RectTransform& rt, float to, float duration);
TweenPtr Size(ui::RectTransform& rt, Vector2 to, float duration);
TweenPtr PunchAnchorPos(ui::RectTransform& rt, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr ShakeAnchorPos(ui::RectTransform& rt, float duration, Vector2 strength, int vibrato = 10, bool fadeOut = true);
TweenPtr JumpAnchorPos(ui::RectTransform& rt, Vector2 to, float jumpPower, int numJumps, float duration);

// ---- graphics and groups (target: the component)
TweenPtr Fade(ui::Graphic& g, float alpha, float duration);
TweenPtr Fade(ui::CanvasGroup& g, float alpha, float duration);
TweenPtr ToColor(ui::Graphic& g, Color to, float duration);

// ---- values
template <class T>
TweenPtr To(std::function<T()> getter, std::function<void(const T&)> setter, T to, float duration) {
  return Make<PropertyTween<T>>(std::move(getter), std::move(setter), to, duration);
}
// A float from one value to another, handed to onUpdate every step.
TweenPtr Float(float from, float to, float duration, std::function<void(float)> onUpdate);
// Calls callback once, delay seconds later; unscaled time unless ignoreTimeScale is false.
TweenPtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

}  // namespace engine::tween
