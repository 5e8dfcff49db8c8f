/*
 * Keeps one endless scale tween as the radio's pulse: made and paused in Awake, remade on
 * switching on, rewound on switching off and killed on destruction.
 */
#include "housing/furniture/Furniture_CampingRadio.h"

#include "engine/tween/Tweens.h"

namespace tween = engine::tween;

namespace {
constexpr float kPulseScale = 1.085f;
constexpr float kPulseSeconds = 0.25f;
}  // namespace

void Furniture_CampingRadio::MakePulse(engine::Vector3 to) {
  // An endless tween does not finish by itself, so the old one is killed before its pointer is
  // replaced; otherwise two would drive the same scale.
  if (_scaleTween) _scaleTween->Kill(false);
  _scaleTween = tween::Scale(transform(), to, kPulseSeconds)->SetLoops(-1, tween::LoopType::Yoyo)->SetAutoKill(false);
}

void Furniture_CampingRadio::Awake() {
  Furniture::Awake();
  MakePulse({kPulseScale, kPulseScale, kPulseScale});
  _scaleTween->Pause();
}

void Furniture_CampingRadio::OnDestroy() {
  if (_scaleTween) _scaleTween->Kill(false);
  _scaleTween.reset();
  Furniture::OnDestroy();
}

void Furniture_CampingRadio::Selected() {
  _isOn = !_isOn;
  if (_isOn) {
    // A flipped radio has a negative x scale, and the target takes its sign: from x = -1 the pulse
    // goes to -1.085, not through 0 to 1.085.
    const float sign = transform().localScale().x < 0 ? -1.0f : 1.0f;
    MakePulse({kPulseScale * sign, kPulseScale, kPulseScale});
    _scaleTween->Restart();
  } else if (_scaleTween) {
    _scaleTween->Rewind();
  }
  if (engine::GameObject* effect = _effectObj.Get()) effect->SetActive(_isOn);
  PunchAndSelect();
}
