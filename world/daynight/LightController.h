#pragma once
// The town's day and night lighting. On night (NightModeON) the stars show, the one-second light
// sequence dims the global light to 0.7 in the night colour, raises the moon light to 0.2 and
// blends the moon volume in; the sun sinks by (+10, -20) and the moon rises by (-10, +20); the
// night sky is drawn over the day sky, which fades out. Day (NightModeOFF) is the mirror image:
// light to 1 and white, moon light 0, volume out and then disabled. The moves are relative, so a
// scene places the sun and moon where the opposite state has them.
//
// When created it registers as GameManager.LightController, hides the moon and, in the "Main"
// scene only, follows eNightModed and eDayModed; when it first starts it applies the state of
// GameManager.IsNight.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Color.h"
#include "engine/render/Light2D.h"
#include "engine/render/Volume.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class LightController : public engine::Component {
 public:
  static constexpr float kSwitchSeconds = 1.0f;

  engine::Handle<engine::Light2D> _mainLight;
  engine::Handle<engine::Light2D> _moonLight;
  engine::Handle<engine::GameObject> _sun;
  engine::Handle<engine::GameObject> _moon;
  engine::Handle<engine::GameObject> _stars;
  engine::Handle<engine::TilemapRenderer> _sunSkyRenderer;
  engine::Handle<engine::TilemapRenderer> _moonSkyRenderer;
  engine::Color _NightColor{0.45f, 0.5f, 0.8f, 1.0f};
  engine::tween::AnimationCurve _ease;

  template <class V>
  void Visit(V& v) {
    v("_mainLight", _mainLight);
    v("_moonLight", _moonLight);
    v("_sun", _sun);
    v("_moon", _moon);
    v("_stars", _stars);
    v("_sunSkyRenderer", _sunSkyRenderer);
    v("_moonSkyRenderer", _moonSkyRenderer);
    v("_NightColor", _NightColor);
    v("_ease", _ease);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void NightModeON();
  void NightModeOFF();
  // Whether the sun's or the moon's last move is still running.
  bool IsPlanetRotationTweenPlaying() const;
  const engine::tween::AnimationCurve& GetCurveEase() const { return _ease; }

  engine::Volume* MoonVolume() const { return _moonVolume.Get(); }

 private:
  void BuildSequences();
  // A relative move of a planet's local position: x eased with _ease, y linear.
  engine::tween::SequencePtr MovePlanet(engine::GameObject* planet, engine::Vector2 by);
  void SetSkies(bool night);

  engine::Handle<engine::Volume> _moonVolume;
  engine::tween::SequencePtr _lightOnSeq;
  engine::tween::SequencePtr _lightOffSeq;
  engine::tween::SequencePtr _sunMovementSeq;
  engine::tween::SequencePtr _moonMovementSeq;
  engine::Handle<engine::Tilemap> _sunSkyTilemap;
  engine::Handle<engine::Tilemap> _moonSkyTilemap;
  engine::Handle<engine::Animator> _sunSkyAnim;
  engine::Handle<engine::Animator> _moonSkyAnim;
  bool _subscribed = false;
};
