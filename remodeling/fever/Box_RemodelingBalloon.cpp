/*
 * Flies one balloon upwards again and again until it is touched or stopped. StartMove picks a
 * picture and a place on the bottom line, and PlayMoveAnimation moves it to the top, where the
 * completion calls StartMove again. A touch sets _isBreak, which ends that loop, then plays the
 * break and sends a coin particle to the icon, whose arrival plays a sound and punches the icon.
 * Init must supply the four edge markers before StartMove, since a missing one counts as position
 * zero.
 */
#include "remodeling/fever/Box_RemodelingBalloon.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "remodeling/fever/Popup_Remodeling_Fever.h"

namespace {

// A UI object's place in its parent: its rectangle's anchored position.
engine::Vector2 PlaceOf(const engine::Transform* t) {
  if (!t) return {};
  if (const auto* rect = t->gameObject()->GetComponent<engine::ui::RectTransform>()) return rect->anchoredPosition;
  return t->localPosition().xy();
}

Popup_Remodeling_Fever* OpenFever() {
  auto* fever = Managers::UI().PopupInstance<Popup_Remodeling_Fever>("Popup_Remodeling_Fever");
  // An instance that exists but is hidden counts as not open.
  return fever && fever->gameObject()->activeInHierarchy() ? fever : nullptr;
}

void Play(Sound sound) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(sound);
}

}  // namespace

Box_RemodelingBalloon* Box_RemodelingBalloon::Make(engine::GameObject* parent, const std::string& name,
                                                   engine::GameObject* icon) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, name, {0, 0}, {160, 200});
  auto* box = go->AddComponent<Box_RemodelingBalloon>();
  box->_balloon = go->AddComponent<engine::ui::Image>();
  // The touch layer takes the balloon's touches: a balloon drawn over another whose touch layer is
  // off (the lesson's balloons but the guided one) lets a touch through to the one below.
  box->_balloon->raycastTarget = false;
  box->_breakObj = AddPanel(go, "Break", {0, 0}, {200, 200});
  box->_breakObj->AddComponent<engine::ui::CanvasGroup>();
  box->_breakCountTMP = AddLabel(box->_breakObj, "Txt_BreakCount", {0, 0}, {160, 80});
  box->_breakObj->SetActive(false);
  box->_breakEffect = AddPanel(go, "BreakEffect", {0, 0}, {200, 200});
  box->_attractedEffect = AddPanel(go, "AttractedEffect", {0, 0}, {10, 10})->AddComponent<engine::ParticleSystem>();
  box->_icon = icon;
  const engine::Handle<Box_RemodelingBalloon> self(box);
  engine::ui::Button* touch = AddTouchArea(go, "TouchLayer", {0, 0}, {160, 200}, [self] {
    if (Box_RemodelingBalloon* b = self.Get()) b->TouchBalloon();
  });
  box->_touchLayer = touch->gameObject();
  return box;
}

// Writes each digit as a sprite tag: 7 gives sprite 7, and 13 gives sprite 1 followed by sprite 3.
// The two-tag form has a fixed leading 1, which fits 10 to 19.
std::string Box_RemodelingBalloon::BreakCountText(int count) {
  if (count < 10) return fmt::format("<sprite={0}>", count);
  return fmt::format("<sprite={0}><sprite={1}>", 1, count - 10);
}

void Box_RemodelingBalloon::Init(engine::Transform* top, engine::Transform* bottom, engine::Transform* left,
                                 engine::Transform* right) {
  _topPos = top;
  _bottomPos = bottom;
  _leftPos = left;
  _rightPos = right;
  if (_breakEffect) _breakEffect->SetActive(false);
}

void Box_RemodelingBalloon::Start() {
  if (!_icon) return;
  if (_attractedEffect) {
    _attractedEffect->attractor = engine::Handle<engine::GameObject>(_icon);
    // Removing first keeps a single subscription for this balloon if Start runs again.
    _attractedEffect->particleArrived.Remove(this);
    _attractedEffect->particleArrived.Add(this, [this](int) { Attracted(); });
  }
  _iconAttractedTween = engine::tween::PunchScale(_icon->transform(), {0.25f, 0.25f, 0.25f}, 0.2f, 10, 1);
  // Kept alive and paused, so Attracted can restart it for each coin; with auto-kill it would be
  // discarded after its first run.
  _iconAttractedTween->SetAutoKill(false)->Pause();
}

void Box_RemodelingBalloon::OnDestroy() {
  // The tween does not end by itself and acts on the icon, which was passed in from outside this
  // balloon, so it is killed here.
  if (_iconAttractedTween) _iconAttractedTween->Kill();
}

void Box_RemodelingBalloon::StartMove() {
  // Cleared first, as the completion callback restarts the flight only while this is false.
  _isBreak = false;
  if (_breakObj) _breakObj->SetActive(false);
  // The upper bound of the integer range is exclusive, so the index stays inside the list; an
  // empty list keeps the current sprite.
  if (_balloon && !_balloonSprites.empty())
    _balloon->sprite = _balloonSprites[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(_balloonSprites.size())))];
  const float left = PlaceOf(_leftPos).x;
  const float right = PlaceOf(_rightPos).x;
  const float bottom = PlaceOf(_bottomPos).y;
  if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>())
    rect->anchoredPosition = {engine::Random::Range(left, right), bottom};
  PlayMoveAnimation();
}

void Box_RemodelingBalloon::PlayMoveAnimation() {
  _speed = static_cast<float>(engine::Random::Range(kMinSpeed, kMaxSpeedExclusive));
  // Killed so that two tweens never move the same balloon at once.
  if (_moveTween) _moveTween->Kill();
  const float top = PlaceOf(_topPos).y;
  auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  engine::Handle<Box_RemodelingBalloon> self(this);
  // Speed-based, so the third argument is units per second and not a duration: 1200 units at 300
  // take 4 seconds.
  _moveTween = engine::tween::AnchorPosY(*rect, top, _speed)
                   ->SetSpeedBased(true)
                   ->SetEase(engine::tween::Ease::Linear)
                   ->OnComplete([self] {
                     Box_RemodelingBalloon* box = self.Get();
                     if (!box) return;
                     // Dropped before StartMove, which would otherwise kill a tween that is still
                     // completing.
                     box->_moveTween.reset();
                     if (!box->_isBreak) box->StartMove();
                   });
}

void Box_RemodelingBalloon::StopMove() {
  // Besides ending the flight loop, the flag makes TouchBalloon ignore touches until StartMove or
  // SetTouchable(true) clears it.
  _isBreak = true;
  if (_moveTween) _moveTween->Kill();
  _moveTween.reset();
}

void Box_RemodelingBalloon::SetTouchable(bool on) {
  // Needed after StopMove, which leaves the flag set; turning touch off leaves the flag as it is.
  if (on) _isBreak = false;
  if (_touchLayer) _touchLayer->SetActive(on);
}

void Box_RemodelingBalloon::TouchBalloon() {
  if (_isBreak) return;
  // Set before the rest, so a second touch cannot count the balloon twice.
  _isBreak = true;
  OnBreak();
  engine::tween::Kill(gameObject());
  if (_moveTween) _moveTween->Kill();
  _moveTween.reset();
  Managers::Mission().ReceiveReport("Fever_Balloon", 1, false);
}

void Box_RemodelingBalloon::OnBreak() {
  Play(Sound::Effect_Balloon_Break);
  // The picture turns transparent while the object stays active, so the break text and effects
  // under it can still show.
  if (_balloon) _balloon->SetAlpha(0);
  if (_breakObj) {
    _breakObj->SetActive(true);
    _breakObj->transform().SetLocalScale({0, 0, 0});
    engine::Handle<Box_RemodelingBalloon> self(this);
    engine::Handle<engine::GameObject> breakObj(_breakObj);
    // Scaling up takes 0.3 s, then the text waits 0.3 s and fades for 0.5 s, so it is gone 1.1 s
    // after the touch.
    engine::tween::Scale(_breakObj->transform(), 1.2f, 0.3f)
        ->SetEase(engine::tween::Ease::OutBack)
        ->OnComplete([self, breakObj] {
          engine::GameObject* go = breakObj.Get();
          if (!go) return;
          if (auto* group = go->GetComponent<engine::ui::CanvasGroup>()) {
            // A previous fade leaves this at 0, so it is reset before fading again.
            group->alpha = 1;
            engine::tween::Fade(*group, 0.0f, 0.5f)->SetDelay(0.3f);
          }
          if (Box_RemodelingBalloon* box = self.Get(); box && box->_breakEffect) box->_breakEffect->SetActive(true);
        });
  }
  Popup_Remodeling_Fever* fever = OpenFever();
  // Without an open fever popup there is no coin and no count; the sound and break animation have
  // already started.
  if (!fever) return;
  engine::GameObject* icon = fever->CoinIcon();
  Shot(icon ? &icon->transform() : nullptr);
  // Updated before the label below reads the count.
  fever->UpdateBalloonCount();
  if (_breakCountTMP) _breakCountTMP->SetText(BreakCountText(fever->BalloonCount()));
}

// The particles head for the attractor set in Start, not for the argument.
void Box_RemodelingBalloon::Shot(engine::Transform*) {
  if (!_attractedEffect) return;
  _attractedEffect->transform().SetPosition(transform().position());
  _attractedEffect->rateOverTime = 3;
  _attractedEffect->duration = 0.25f;
  _attractedEffect->Play();
}

void Box_RemodelingBalloon::Attracted() {
  Play(Sound::Effect_CoinGet);
  if (_iconAttractedTween) _iconAttractedTween->Restart();
}

// Measured like the edge markers, so the result can be compared with their positions.
float Box_RemodelingBalloon::LocalHeight() const { return PlaceOf(&transform()).y; }
