#pragma once
// Easing functions and custom curves for tweens. An ease maps the elapsed fraction 0..1 of a tween
// to the fraction of the change applied; Back and Elastic overshoot outside 0..1.
#include <string_view>
#include <vector>

namespace engine::tween {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// The ease of a new tween unless it sets another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the Back eases and amplitude of the Elastic ones, unless given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction at t (0..1). period 0 picks the Elastic eases' usual period.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
// The ease named as the enumerator ("OutBack"); false when there is none.
bool EaseFromName(std::string_view name, Ease& out);

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  template <class V>
  void Visit(V& v) {
    v("time", time);
    v("value", value);
    v("inTangent", inTangent);
    v("outTangent", outTangent);
  }
};

// A curve through keyframes (cubic Hermite between keys, flat outside them).
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  template <class V>
  void Visit(V& v) {
    v("keys", keys_);
  }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine::tween
