/*
 * Builds the ready-made tweens for transforms, UI rectangles, graphics and plain values from a
 * getter, a setter and an end value or shape. Plain changes become a PropertyTween, which blends
 * with the Lerp overloads here; punches, shakes, jumps and spirals become a ShapeTween subclass,
 * which reads a base value at startup and writes values computed from it. Make registers the
 * tween, so it plays without further calls. The getters and setters hold bare references to the
 * component, so the factories that take one also set a target, whose destruction ends the tween.
 * Float and DelayedCall have no target.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <vector>

#include "engine/random/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;

using Get3 = std::function<Vector3()>;
using Set3 = std::function<void(const Vector3&)>;

// A shape played about the value the target has when the tween starts.
class ShapeTween : public Tween {
 public:
  // Does not call the getter: the base value is read in Startup, so a delayed or chained tween
  // sees what earlier tweens left behind.
  ShapeTween(Get3 get, Set3 set, double duration) : Tween(duration), get_(std::move(get)), set_(std::move(set)) {}

 protected:
  // If another tween is moving the property at this moment, the value caught in mid-motion becomes
  // the base, and punches and shakes come back to that.
  void Startup() override { base_ = get_(); }
  // The offset is added to base_, not to the current value, so steps do not accumulate and a zero
  // offset restores the base. Anything else written to the property meanwhile is overwritten.
  void Apply(float eased) override { set_(base_ + Offset(eased)); }
  // Displacement from base_ at the eased fraction t. An overshooting ease can pass values outside
  // 0 to 1, so subclasses must cope with them.
  virtual Vector3 Offset(float t) = 0;
  Vector3 base_;
  Get3 get_;
  Set3 set_;
};

// Swings vibrato half-waves, fading linearly; swings back past the start are scaled by elasticity.
class PunchTween : public ShapeTween {
 public:
  // A vibrato below 1 is raised to 1, which gives a single outward swing that never crosses the
  // start. Elasticity is clamped to 0 to 1, so a swing back is never enlarged.
  PunchTween(Get3 g, Set3 s, Vector3 punch, double d, int vibrato, float elasticity)
      : ShapeTween(std::move(g), std::move(s), d), punch_(punch), vibrato_(vibrato < 1 ? 1 : vibrato),
        elasticity_(elasticity < 0 ? 0 : (elasticity > 1 ? 1 : elasticity)) {}

 protected:
  Vector3 Offset(float t) override {
    // Ends exactly on the base. Past 1 the fade factor (1 - t) would turn negative and flip the
    // swing.
    if (t >= 1) return {};
    // With vibrato 10 each half-wave lasts a tenth of the tween: t = 0.05 gives 1 * 0.95, and t =
    // 0.15 gives -1 * 0.85, which elasticity 0.5 reduces to -0.425.
    float f = std::sin(t * kPi * static_cast<float>(vibrato_)) * (1 - t);
    if (f < 0) f *= elasticity_;
    return punch_ * f;
  }

 private:
  Vector3 punch_;
  int vibrato_;
  float elasticity_;
};

// Random points (vibrato per second), joined by straight lines, first and last at the start.
class ShakeTween : public ShapeTween {
 public:
  ShakeTween(Get3 g, Set3 s, double d, Vector3 strength, int vibrato, bool fadeOut)
      : ShapeTween(std::move(g), std::move(s), d), strength_(strength), vibrato_(vibrato < 1 ? 1 : vibrato),
        fadeOut_(fadeOut) {}

 protected:
  // The whole path is drawn once, when the tween starts; later steps only read it, so the frame
  // rate does not change its shape.
  void Startup() override {
    ShapeTween::Startup();
    // One segment per vibration, but at least two, so that a random point lies between the fixed
    // ends. Vibrato 10 over 0.5 s gives n = 5: six points, four of them random.
    const int n = std::max(2, static_cast<int>(std::lround(vibrato_ * duration_)));
    // Points 0 and n stay zero because the loop fills only 1 to n - 1; that makes the shake leave
    // from the base and return to it.
    points_.assign(static_cast<std::size_t>(n) + 1, Vector3{});
    for (int i = 1; i < n; ++i) {
      // Falls in even steps towards the end: with n = 5 the factors are 0.8, 0.6, 0.4 and 0.2.
      const float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
      // Three numbers are drawn per point even where an axis has zero strength, so the shared
      // random sequence advances by 3 * (n - 1) whatever the strength.
      points_[static_cast<std::size_t>(i)] = {Random::Range(-1.0f, 1.0f) * strength_.x * fade,
                                              Random::Range(-1.0f, 1.0f) * strength_.y * fade,
                                              Random::Range(-1.0f, 1.0f) * strength_.z * fade};
    }
  }
  Vector3 Offset(float t) override {
    // An empty list would make size() - 1 wrap round, and a negative t cannot be converted to an
    // index.
    if (points_.size() < 2 || t >= 1 || t <= 0) return {};
    // The whole part of x picks the segment and the rest is the blend within it: with five
    // segments, t = 0.5 gives x = 2.5, halfway between points 2 and 3.
    const float x = t * static_cast<float>(points_.size() - 1);
    const auto i = static_cast<std::size_t>(x);
    // Rounding can lift x to the last index when t is just below 1, and there is no further point
    // to blend towards.
    if (i + 1 >= points_.size()) return {};
    return Vector3::Lerp(points_[i], points_[i + 1], x - static_cast<float>(i));
  }

 private:
  Vector3 strength_;
  int vibrato_;
  bool fadeOut_;
  std::vector<Vector3> points_;
};

// Moves to the end point (eased) while hopping numJumps parabolas of height power (linear time).
class JumpTween : public ShapeTween {
 public:
  JumpTween(Get3 g, Set3 s, Vector3 to, float power, int jumps, double d)
      : ShapeTween(std::move(g), std::move(s), d), to_(to), power_(power), jumps_(jumps < 1 ? 1 : jumps) {}

 protected:
  // Overrides Render rather than Apply because it needs two clocks: eased time for the travel and
  // linear time for the hops, so an ease does not squeeze or stretch individual hops.
  void Render(double localTime, bool) override {
    const float eased = EasedAt(localTime);
    // A zero duration counts as finished, which avoids the division and skips the hop.
    const float t = duration_ > 0 ? static_cast<float>(localTime / duration_) : 1.0f;
    Vector3 p = Vector3::Lerp(base_, to_, eased);
    if (t > 0 && t < 1) {
      const float x = t * static_cast<float>(jumps_);
      const float f = x - std::floor(x);
      // 4f(1 - f) is 0 at both ends of a hop and 1 in its middle, so power is the peak height
      // above the travel line. With two jumps, t = 0.25 gives f = 0.5 and the full height; t = 0.5
      // gives f = 0, a landing.
      p.y += power_ * 4 * f * (1 - f);
    }
    set_(p);
  }
  // Required by the base class; Render above does not go through it.
  Vector3 Offset(float) override { return {}; }

 private:
  Vector3 to_;
  float power_;
  int jumps_;
};

// Circles in the plane spanned by u_ and v_ while the radius changes and the point drifts along
// axis_. In Expand mode it does not return to the base: it ends at full radius.
class SpiralTween : public ShapeTween {
 public:
  SpiralTween(Get3 g, Set3 s, double d, Vector3 axis, SpiralMode mode, float speed, float frequency, float depth)
      : ShapeTween(std::move(g), std::move(s), d), mode_(mode), speed_(speed), frequency_(frequency), depth_(depth) {
    // The axis is reduced to unit length so that only depth sets the distance along it; a zero
    // axis falls back to z.
    const float length = axis.Magnitude();
    axis_ = length > 0 ? axis * (1 / length) : Vector3{0, 0, 1};
    // Two directions across the axis: u and v = axis x u.
    const Vector3 ref = std::fabs(axis_.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    // Leaves the part of ref that lies across the axis. Were ref nearly parallel to the axis the
    // cross product would vanish, hence the switch to y once |x| reaches 0.9. Axis z gives u = x
    // and v = y.
    u_ = Normalized(Cross(Cross(axis_, ref), axis_));
    v_ = Cross(axis_, u_);
  }

 protected:
  Vector3 Offset(float t) override {
    float along = t;
    // Folds only the radius; angle and depth run on with t. At speed 1 over 2 s the radius peaks
    // at 1 for t = 0.5 and is back to 0.5 at t = 0.75.
    if (mode_ == SpiralMode::ExpandThenContract && along > 0.5f) along = 1 - along;
    const float radius = speed_ * static_cast<float>(duration_) * along;
    const float angle = 2 * kPi * frequency_ * t;
    return u_ * (radius * std::cos(angle)) + v_ * (radius * std::sin(angle)) + axis_ * (depth_ * t);
  }

 private:
  static Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
  static Vector3 Normalized(Vector3 a) {
    const float m = a.Magnitude();
    return m > 0 ? a * (1 / m) : a;
  }
  SpiralMode mode_;
  float speed_;
  float frequency_;
  float depth_;
  Vector3 axis_{0, 0, 1};
  Vector3 u_{1, 0, 0};
  Vector3 v_{0, 1, 0};
};

// Callers must name T, since it cannot be deduced from lambdas. The target has to be whatever owns
// the data the lambdas refer to, because its destruction is what stops them being called.
template <class T>
std::shared_ptr<PropertyTween<T>> Prop(std::function<T()> g, std::function<void(const T&)> s, T to, float d,
                                       const Object* target) {
  auto t = Make<PropertyTween<T>>(std::move(g), std::move(s), to, d);
  t->SetTarget(target);
  return t;
}

// The lambda refers to the transform itself, not to the parameter, so it stays valid after this
// helper returns, for as long as the transform exists.
Get3 Position(Transform& t) {
  return [&t] { return t.position(); };
}
Set3 SetPosition(Transform& t) {
  return [&t](const Vector3& v) { t.SetPosition(v); };
}
Get3 LocalPosition(Transform& t) {
  return [&t] { return t.localPosition(); };
}
Set3 SetLocalPosition(Transform& t) {
  return [&t](const Vector3& v) { t.SetLocalPosition(v); };
}

}  // namespace

// ---- values

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
Color Lerp(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)}; }
float Distance(float a, float b) { return std::fabs(b - a); }
float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
// Used for speed-based durations. Alpha counts like the other channels: fading only alpha from 1
// to 0 is a distance of 1, or 0.5 s at speed 2.
float Distance(Color a, Color b) {
  const float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
  return std::sqrt(dr * dr + dg * dg + db * db + da * da);
}

// ---- transforms

TweenPtr Move(Transform& t, Vector3 to, float d) {
  return Prop<Vector3>(Position(t), SetPosition(t), to, d, t.gameObject());
}
// The setter rereads the position on every step and replaces one coordinate, so MoveX and MoveY
// can run together on one transform. A simultaneous Move would write all three.
TweenPtr MoveX(Transform& t, float to, float d) {
  return Prop<float>([&t] { return t.position().x; },
                     [&t](const float& v) { Vector3 p = t.position(); p.x = v; t.SetPosition(p); }, to, d, t.gameObject());
}
TweenPtr MoveY(Transform& t, float to, float d) {
  return Prop<float>([&t] { return t.position().y; },
                     [&t](const float& v) { Vector3 p = t.position(); p.y = v; t.SetPosition(p); }, to, d, t.gameObject());
}
TweenPtr LocalMove(Transform& t, Vector3 to, float d) {
  return Prop<Vector3>(LocalPosition(t), SetLocalPosition(t), to, d, t.gameObject());
}
TweenPtr LocalMoveX(Transform& t, float to, float d) {
  return Prop<float>([&t] { return t.localPosition().x; },
                     [&t](const float& v) { Vector3 p = t.localPosition(); p.x = v; t.SetLocalPosition(p); }, to, d,
                     t.gameObject());
}
TweenPtr LocalMoveY(Transform& t, float to, float d) {
  return Prop<float>([&t] { return t.localPosition().y; },
                     [&t](const float& v) { Vector3 p = t.localPosition(); p.y = v; t.SetLocalPosition(p); }, to, d,
                     t.gameObject());
}
TweenPtr Scale(Transform& t, Vector3 to, float d) {
  return Prop<Vector3>([&t] { return t.localScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }, to, d,
                       t.gameObject());
}
TweenPtr Scale(Transform& t, float to, float d) { return Scale(t, Vector3{to, to, to}, d); }
// Angles are blended as plain numbers: from a start value of 350, a target of 10 turns back
// through 340 degrees rather than on through 20.
TweenPtr LocalRotate(Transform& t, Vector3 to, float d) {
  return Prop<Vector3>([&t] { return t.localEulerAngles(); }, [&t](const Vector3& v) { t.SetLocalEulerAngles(v); },
                       to, d, t.gameObject());
}
TweenPtr Rotate(Transform& t, Vector3 to, float d) {
  return Prop<Vector3>([&t] { return t.eulerAngles(); },
                       [&t](const Vector3& v) {
                         // The parent's angles are subtracted component by component, so a world z
                         // of 90 under a parent at 30 becomes a local 60. The parent is reread on
                         // each step, so its own turning is taken into account.
                         const Transform* p = t.parent();
                         t.SetLocalEulerAngles(p ? v - p->eulerAngles() : v);
                       },
                       to, d, t.gameObject());
}

// Linear ease keeps the turns evenly spaced; a caller can still replace it on the returned tween.
TweenPtr Spiral(Transform& t, float d, Vector3 axis, SpiralMode mode, float speed, float frequency, float depth) {
  auto tw = Make<SpiralTween>(LocalPosition(t), SetLocalPosition(t), d, axis, mode, speed, frequency, depth);
  return tw->SetTarget(t.gameObject())->SetEase(Ease::Linear);
}

// Linear because the shape contains its own fade; another ease would distort the swing timing.
TweenPtr PunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  auto tw = Make<PunchTween>(LocalPosition(t), SetLocalPosition(t), punch, d, vibrato, elasticity);
  return tw->SetTarget(t.gameObject())->SetEase(Ease::Linear);
}
// The punch is added to the scale, not multiplied: 0.2 on a scale of 1 with vibrato 10 peaks near
// 1.19.
TweenPtr PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  auto tw = Make<PunchTween>([&t] { return t.localScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }, punch,
                             d, vibrato, elasticity);
  return tw->SetTarget(t.gameObject())->SetEase(Ease::Linear);
}
TweenPtr PunchRotation(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  auto tw = Make<PunchTween>([&t] { return t.localEulerAngles(); },
                             [&t](const Vector3& v) { t.SetLocalEulerAngles(v); }, punch, d, vibrato, elasticity);
  return tw->SetTarget(t.gameObject())->SetEase(Ease::Linear);
}
TweenPtr ShakePosition(Transform& t, float d, Vector3 strength, int vibrato, bool fadeOut) {
  auto tw = Make<ShakeTween>(LocalPosition(t), SetLocalPosition(t), d, strength, vibrato, fadeOut);
  return tw->SetTarget(t.gameObject())->SetEase(Ease::Linear);
}
TweenPtr ShakeScale(Transform& t, float d, Vector3 strength, int vibrato, bool fadeOut) {
  auto tw = Make<ShakeTween>([&t] { return t.localScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }, d,
                             strength, vibrato, fadeOut);
  return tw->SetTarget(t.gameObject())->SetEase(Ease::Linear);
}
TweenPtr ShakeRotation(Transform& t, float d, Vector3 strength, int vibrato, bool fadeOut) {
  auto tw = Make<ShakeTween>([&t] { return t.localEulerAngles(); },
                             [&t](const Vector3& v) { t.SetLocalEulerAngles(v); }, d, strength, vibrato, fadeOut);
  return tw->SetTarget(t.gameObject())->SetEase(Ease::Linear);
}
// Keeps the default ease, which shapes the travel only. The end point is absolute, not relative to
// the start.
TweenPtr Jump(Transform& t, Vector3 to, float power, int jumps, float d) {
  return Make<JumpTween>(Position(t), SetPosition(t), to, power, jumps, d)->SetTarget(t.gameObject());
}
TweenPtr LocalJump(Transform& t, Vector3 to, float power, int jumps, float d) {
  return Make<JumpTween>(LocalPosition(t), SetLocalPosition(t), to, power, jumps, d)->SetTarget(t.gameObject());
}

// ---- UI rectangles

namespace {
// Lifts the 2D position to a Vector3 so the shape classes above serve rectangles too; the matching
// setter drops z again.
Get3 Anchored(ui::RectTransform& rt) {
  return [&rt] { return Vector3(rt.anchoredPosition); };
}
Set3 SetAnchored(ui::RectTransform& rt) {
  return [&rt](const Vector3& v) { rt.anchoredPosition = v.xy(); };
}
}  // namespace

// The rectangle is the target here, not its object, so killing by target must be given the
// rectangle.
TweenPtr AnchorPos(ui::RectTransform& rt, Vector2 to, float d) {
  return Prop<Vector2>([&rt] { return rt.anchoredPosition; }, [&rt](const Vector2& v) { rt.anchoredPosition = v; },
                       to, d, &rt);
}
TweenPtr AnchorPosX(ui::RectTransform& rt, float to, float d) {
  return Prop<float>([&rt] { return rt.anchoredPosition.x; }, [&rt](const float& v) { rt.anchoredPosition.x = v; },
                     to, d, &rt);
}
TweenPtr AnchorPosY(ui::RectTransform& rt, float to, float d) {
  return Prop<float>([&rt] { return rt.anchoredPosition.y; }, [&rt](const float& v) { rt.anchoredPosition.y = v; },
                     to, d, &rt);
}
TweenPtr Size(ui::RectTransform& rt, Vector2 to, float d) {
  return Prop<Vector2>([&rt] { return rt.sizeDelta; }, [&rt](const Vector2& v) { rt.sizeDelta = v; }, to, d, &rt);
}
TweenPtr PunchAnchorPos(ui::RectTransform& rt, Vector2 punch, float d, int vibrato, float elasticity) {
  auto tw = Make<PunchTween>(Anchored(rt), SetAnchored(rt), Vector3(punch), d, vibrato, elasticity);
  return tw->SetTarget(&rt)->SetEase(Ease::Linear);
}
TweenPtr ShakeAnchorPos(ui::RectTransform& rt, float d, Vector2 strength, int vibrato, bool fadeOut) {
  auto tw = Make<ShakeTween>(Anchored(rt), SetAnchored(rt), d, Vector3(strength), vibrato, fadeOut);
  return tw->SetTarget(&rt)->SetEase(Ease::Linear);
}
TweenPtr JumpAnchorPos(ui::RectTransform& rt, Vector2 to, float power, int jumps, float d) {
  return Make<JumpTween>(Anchored(rt), SetAnchored(rt), Vector3(to), power, jumps, d)->SetTarget(&rt);
}

// ---- graphics and groups

TweenPtr Fade(ui::Graphic& g, float alpha, float d) {
  // Writes alpha alone, so it can run beside changes to the other channels. ToColor writes alpha
  // as well, and when both run the one stepped later in the frame wins.
  return Prop<float>([&g] { return g.color.a; }, [&g](const float& v) { g.color.a = v; }, alpha, d, &g);
}
TweenPtr Fade(ui::CanvasGroup& g, float alpha, float d) {
  return Prop<float>([&g] { return g.alpha; }, [&g](const float& v) { g.alpha = v; }, alpha, d, &g);
}
TweenPtr ToColor(ui::Graphic& g, Color to, float d) {
  return Prop<Color>([&g] { return g.color; }, [&g](const Color& v) { g.color = v; }, to, d, &g);
}

// ---- values

TweenPtr Float(float from, float to, float d, std::function<void(float)> onUpdate) {
  auto value = std::make_shared<float>(from);
  // The getter returns the fixed start value instead of reading anything. With no target set, the
  // caller must kill the tween before anything onUpdate refers to goes away.
  return Make<PropertyTween<float>>([from] { return from; },
                                    [value, onUpdate = std::move(onUpdate)](const float& v) {
                                      *value = v;
                                      // Calling an empty std::function would throw.
                                      if (onUpdate) onUpdate(v);
                                    },
                                    to, d);
}

// The delay is the duration of a tween that changes nothing; PropertyTween accepts the null getter
// and setter. A delay of 0 still waits for the first step, in a later frame. Killing the returned
// tween beforehand cancels the call, unless Kill is asked to complete it.
TweenPtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  auto t = Make<PropertyTween<float>>(nullptr, nullptr, 0.0f, delay);
  t->SetUpdate(ignoreTimeScale)->SetEase(Ease::Linear)->OnComplete(std::move(callback));
  return t;
}

}  // namespace engine::tween
