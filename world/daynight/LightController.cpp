/*
 * Fades the scene between day and night. Awake collects the components and builds two paused light
 * sequences; Start, and in the main scene the night and day events, call NightModeON or
 * NightModeOFF. Each of these restarts its light sequence, moves sun and moon by opposite offsets
 * and crossfades the two skies. Lights and planets share kSwitchSeconds, so they change together.
 */
#include "world/daynight/LightController.h"

#include <memory>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/host/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "state/GameManager.h"

namespace {

// Finds a sibling component on the same object; a null component gives an empty handle, which the
// later code skips.
template <class T>
engine::Handle<T> OnObjectOf(const engine::Component* c) {
  return c ? engine::Handle<T>(c->gameObject()->GetComponent<T>()) : engine::Handle<T>();
}

bool ActiveSceneIsMain() {
  const engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene();
  return scene && scene->name() == "Main";
}

// A float of a light or volume tweened over the switch time; nothing once the component is gone.
template <class T>
engine::tween::TweenPtr FloatOf(const engine::Handle<T>& h, float T::*field, float to) {
  // Getter and setter hold the handle by value, so the tween can outlive the component: it then
  // reads 0 and writes nothing.
  return engine::tween::To<float>([h, field] { return h ? h.Get()->*field : 0.0f; },
                                  [h, field](const float& v) {
                                    if (T* c = h.Get()) c->*field = v;
                                  },
                                  to, LightController::kSwitchSeconds);
}

engine::tween::TweenPtr ColorOf(const engine::Handle<engine::Light2D>& h, engine::Color to) {
  return engine::tween::To<engine::Color>([h] { return h ? h->color : engine::Color::White(); },
                                          [h](const engine::Color& c) {
                                            if (engine::Light2D* l = h.Get()) l->color = c;
                                          },
                                          to, LightController::kSwitchSeconds);
}

void PlaySky(const engine::Handle<engine::Animator>& anim, const char* state) {
  if (engine::Animator* a = anim.Get()) {
    // Rebind puts the animator back to its initial state, so the fade starts from the beginning
    // even if this state was already playing.
    a->Rebind();
    a->Play(state);
  }
}

}  // namespace

void LightController::Awake() {
  Managers::Game().LightController = this;
  if (engine::GameObject* moon = _moon.Get()) _moonVolume = moon->GetComponent<engine::Volume>();
  _sunSkyTilemap = OnObjectOf<engine::Tilemap>(_sunSkyRenderer.Get());
  _moonSkyTilemap = OnObjectOf<engine::Tilemap>(_moonSkyRenderer.Get());
  _sunSkyAnim = OnObjectOf<engine::Animator>(_sunSkyRenderer.Get());
  _moonSkyAnim = OnObjectOf<engine::Animator>(_moonSkyRenderer.Get());
  // Events are followed only in the main scene; elsewhere Start sets the mode once. _subscribed
  // remembers the choice, as another scene may be active by the time OnDestroy runs.
  if (ActiveSceneIsMain()) {
    ObserverManager& hub = Managers::Observer();
    hub.eNightModed.Add(this, &LightController::NightModeON);
    hub.eDayModed.Add(this, &LightController::NightModeOFF);
    _subscribed = true;
  }
  BuildSequences();
  if (engine::GameObject* moon = _moon.Get()) moon->SetActive(false);
}

void LightController::Start() {
  if (Managers::Game().IsNight) NightModeON();
  else NightModeOFF();
}

void LightController::OnDestroy() {
  if (_subscribed && Managers::Instance()) {
    ObserverManager& hub = Managers::Observer();
    hub.eNightModed.Remove(this, &LightController::NightModeON);
    hub.eDayModed.Remove(this, &LightController::NightModeOFF);
  }
  // The light sequences are not killed on completion, so they have to be killed here.
  for (auto* seq : {&_lightOnSeq, &_lightOffSeq, &_sunMovementSeq, &_moonMovementSeq})
    if (*seq) (*seq)->Kill();
}

void LightController::BuildSequences() {
  using engine::tween::MakeSequence;
  const engine::Handle<engine::Volume> volume = _moonVolume;
  _lightOnSeq = MakeSequence();
  // The volume is enabled before its weight starts to rise, since a disabled volume would not show
  // the fade. The Joins below run alongside the first Append, so all four values change at the
  // same time.
  _lightOnSeq->AppendCallback([volume] {
    if (engine::Volume* v = volume.Get()) v->SetEnabled(true);
  });
  _lightOnSeq->Append(FloatOf(_mainLight, &engine::Light2D::intensity, 0.7f));
  _lightOnSeq->Join(ColorOf(_mainLight, _NightColor));
  _lightOnSeq->Join(FloatOf(_moonLight, &engine::Light2D::intensity, 0.2f));
  _lightOnSeq->Join(FloatOf(volume, &engine::Volume::weight, 1.0f));
  // Without auto kill the finished sequence can be restarted at each nightfall, and the pause
  // keeps it from playing as soon as it is built.
  _lightOnSeq->SetAutoKill(false);
  _lightOnSeq->Pause();

  _lightOffSeq = MakeSequence();
  _lightOffSeq->Append(FloatOf(_mainLight, &engine::Light2D::intensity, 1.0f));
  _lightOffSeq->Join(ColorOf(_mainLight, engine::Color::White()));
  _lightOffSeq->Join(FloatOf(_moonLight, &engine::Light2D::intensity, 0.0f));
  _lightOffSeq->Join(FloatOf(volume, &engine::Volume::weight, 0.0f));
  // The volume goes off only after its weight has reached 0; switching it off earlier would cut
  // the fade short.
  _lightOffSeq->OnComplete([volume] {
    if (engine::Volume* v = volume.Get()) v->SetEnabled(false);
  });
  _lightOffSeq->SetAutoKill(false);
  _lightOffSeq->Pause();
}

engine::tween::SequencePtr LightController::MovePlanet(engine::GameObject* planet, engine::Vector2 by) {
  engine::tween::SequencePtr seq = engine::tween::MakeSequence();
  // Without a planet the caller still gets an empty sequence, never null.
  if (!planet) return seq;
  const engine::Handle<engine::GameObject> h(planet);
  // Each axis adds what its tween moved since the last step, so the move is relative to wherever
  // the planet stands, also while an earlier move still runs.
  auto axis = [h](float by, bool isX) {
    // The amount already applied, shared by the steps of one axis. If v goes from -5 to -12, this
    // step adds -7 to y, so overlapping moves of 10 and -10 add up to 0 in the end.
    auto last = std::make_shared<float>(0.0f);
    return engine::tween::Float(0.0f, by, kSwitchSeconds, [h, last, isX](float v) {
      engine::GameObject* go = h.Get();
      if (!go) return;
      engine::Vector3 p = go->transform().localPosition();
      (isX ? p.x : p.y) += v - *last;
      *last = v;
      go->transform().SetLocalPosition(p);
    });
  };
  // Only x follows the curve in _ease, when it has one; y stays linear, so a curve bends the
  // planet's path.
  engine::tween::TweenPtr x = axis(by.x, true);
  if (!_ease.empty()) x->SetEase(_ease);
  else x->SetEase(engine::tween::Ease::Linear);
  seq->Append(x);
  seq->Join(axis(by.y, false)->SetEase(engine::tween::Ease::Linear));
  seq->SetTarget(planet);
  return seq;
}

void LightController::SetSkies(bool night) {
  // White at full alpha makes the incoming sky fully visible again, whatever tint it had.
  if (engine::Tilemap* sky = (night ? _moonSkyTilemap : _sunSkyTilemap).Get()) sky->color = engine::Color::White();
  // The higher order is drawn in front, and the outgoing sky gets it: at nightfall the day sky at
  // -12 fades out over the night sky at -13, which is already in place.
  if (engine::TilemapRenderer* day = _sunSkyRenderer.Get()) day->sortingOrder = night ? -12 : -13;
  if (engine::TilemapRenderer* nightSky = _moonSkyRenderer.Get()) nightSky->sortingOrder = night ? -13 : -12;
  PlaySky(night ? _sunSkyAnim : _moonSkyAnim, "FadeOut");
  PlaySky(night ? _moonSkyAnim : _sunSkyAnim, "Idle");
}

void LightController::NightModeON() {
  if (engine::GameObject* stars = _stars.Get()) stars->SetActive(true);
  if (engine::Light2D* moonLight = _moonLight.Get()) {
    moonLight->intensity = 0.1f;
    moonLight->gameObject()->SetActive(true);
  }
  if (_lightOnSeq) _lightOnSeq->Restart();
  // The offsets mirror those of NightModeOFF, so a switch to night and back brings both planets to
  // where they were: for the sun, (10, -20) plus (-10, 20) is zero.
  _sunMovementSeq = MovePlanet(_sun.Get(), {10, -20});
  _moonMovementSeq = MovePlanet(_moon.Get(), {-10, 20});
  SetSkies(true);
}

void LightController::NightModeOFF() {
  if (engine::GameObject* stars = _stars.Get()) stars->SetActive(false);
  if (engine::Light2D* main = _mainLight.Get()) main->intensity = 0.7f;
  if (_lightOffSeq) _lightOffSeq->Restart();
  _sunMovementSeq = MovePlanet(_sun.Get(), {-10, 20});
  _moonMovementSeq = MovePlanet(_moon.Get(), {10, -20});
  SetSkies(false);
}

// True while either planet of the latest switch still moves; before the first switch both
// sequences are null and the answer is false.
bool LightController::IsPlanetRotationTweenPlaying() const {
  return (_sunMovementSeq && _sunMovementSeq->IsPlaying()) || (_moonMovementSeq && _moonMovementSeq->IsPlaying());
}
