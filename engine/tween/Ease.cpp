/*
 * Computes eased fractions in two ways: from a formula chosen by enumerator, or from a curve
 * through keyframes. The formulas are pure functions without shared state; many Out and InOut
 * forms are the In form mirrored, so a change to one helper reaches several eases. A curve sorts
 * its keys once on construction, and its evaluation relies on that order. Names are resolved
 * through a constant table that has to grow together with the enum.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine::tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Four parabolas of equal curvature that meet at 1, with the later ones bottoming out at 0.75,
// 0.9375 and 0.984375. Each shift moves t to the middle of its arc. For t = 0.5 the second arc
// applies: t becomes about -0.045, and the result is about 0.766.
float BounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// The elastic curves' amplitude (at least 1) and phase shift for the period p.
struct ElasticShape {
  float a, p, s;
};
// Picks s so that a * sin(s * 2 * pi / p) is 1, which makes the wave meet 0 and 1 at its ends. An
// amplitude below 1 is raised to 1, since asin has no result for 1 / a above 1. With a = 1 and p =
// 0.3, s is 0.075.
ElasticShape Elastic(float a, float p, float defaultPeriod) {
  if (p == 0) p = defaultPeriod;
  if (a < 1) return {1, p, p / 4};
  return {a, p, p / (2 * kPi) * std::asin(1 / a)};
}

// The end checks return exact values: at t = 0 the decaying wave would still leave a remainder of
// up to a / 1024.
float ElasticIn(float t, float amplitude, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const auto [a, p, s] = Elastic(amplitude, period, 0.3f);
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

float ElasticOut(float t, float amplitude, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const auto [a, p, s] = Elastic(amplitude, period, 0.3f);
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

// Runs t over -1..1 and joins a half-size In wave to a half-size Out wave; both give 0.5 at the
// middle.
float ElasticInOut(float t, float amplitude, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const auto [a, p, s] = Elastic(amplitude, period, 0.45f);
  t = t * 2 - 1;
  if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) * 0.5f + 1;
}

float Pow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1 - Pow(1 - t, n); }
// The second half is the first turned about (0.5, 0.5): for n = 3, t = 0.25 gives 0.0625 and t =
// 0.75 gives 0.9375.
float InOutPow(float t, int n) { return t < 0.5f ? Pow(2 * t, n) / 2 : 1 - Pow(2 - 2 * t, n) / 2; }

// The size must match the list. With too few entries it would still compile, and the spare ones
// would pair an empty name with Ease::Linear.
constexpr std::array<std::pair<std::string_view, Ease>, 31> kNames{{
    {"Linear", Ease::Linear},         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic}, {"InBack", Ease::InBack},     {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},     {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

// s is the overshoot for the Back eases and the amplitude for the Elastic ones; the others ignore
// it. t is not clamped here, so callers keep it within 0..1.
float Evaluate(Ease ease, float t, float s, float period) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    // Without the check t = 0 would give 2^-10, and the tween would start slightly off its start
    // value. OutExpo has the same gap at t = 1.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    // The max keeps the square root real if t strays past the end: t = 1.1 would otherwise take
    // the root of -0.21.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                      : (std::sqrt(std::max(0.0f, 1 - (2 - 2 * t) * (2 - 2 * t))) + 1) / 2;
    case Ease::InElastic: return ElasticIn(t, s, period);
    case Ease::OutElastic: return ElasticOut(t, s, period);
    case Ease::InOutElastic: return ElasticInOut(t, s, period);
    // Dips below 0 before it rises: with s = 1.70158, t = 0.5 gives about -0.088. OutBack mirrors
    // this and reaches about 1.088 there.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      const float s2 = s * 1.525f;
      if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((s2 + 1) * u - s2) / 2;
      }
      const float u = 2 * t - 2;
      return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
    }
    case Ease::InBounce: return 1 - BounceOut(1 - t);
    case Ease::OutBounce: return BounceOut(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
  }
  // Reached only for a value outside the enumerators, which is treated as linear.
  return t;
}

// The match is exact and case-sensitive, and out keeps its old value when nothing matches.
bool EaseFromName(std::string_view name, Ease& out) {
  for (const auto& [n, e] : kNames) {
    if (n == name) {
      out = e;
      return true;
    }
  }
  return false;
}

// The sort is stable so that keys sharing a time keep their given order and form a jump: the curve
// arrives at the first one's value and leaves from the last one's.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// Finds the first segment that ends at or after time and blends its two keys. Tangents are slopes
// per unit of time, hence the factor dt, as t runs 0..1 over the segment. With flat tangents from
// (0, 0) to (2, 10), time 0.5 gives t = 0.25, h01 = 0.15625 and a value of 1.5625.
float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  for (std::size_t i = 0; i + 1 < keys_.size(); ++i) {
    const Keyframe& a = keys_[i];
    const Keyframe& b = keys_[i + 1];
    if (time > b.time) continue;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float t = (time - a.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
  }
  return keys_.back().value;
}

// Equal tangents along the chord make the cubic a straight line. Two keys at one time get slope 0
// instead of a division by zero.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

}  // namespace engine::tween
