/*
 * Drives the balloon with tweens: Init builds the reusable ones paused, and the other calls
 * restart them. ToDestination and ToSpawnStation both begin with GuestPickUp, whose completion
 * parents the guest to the balloon so that the two move together. The first then chains pause,
 * sideways move, pause and descent into GuestDropOff; the second rises and fades out. Init has to
 * run before the others, since they skip a reusable tween that is still null.
 */
#include "housing/furniture/TongsBalloon.h"

#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "world/characters/SpineController.h"

namespace tween = engine::tween;

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kTongsSeconds = 0.5f;
constexpr float kTongsAngle = 10;
// The same gap is used above the guest at Spawn and above the destination on descent: for a
// destination y of 2 the balloon stops at 9.5.
constexpr float kAboveGuest = 7.5f;
constexpr float kTakeOffHeight = 30;
constexpr float kTakeOffSpeed = 2.5f;
constexpr float kTravelPause = 0.5f;
// Units per second, not a duration, because the move is speed based: crossing 14 units takes 2
// seconds.
constexpr float kAcrossSpeed = 7;
constexpr float kDescentSpeed = 3;
// The two tongs get opposite angles: a pick-up ends with the left at 10 and the right at -10, a
// drop-off the other way round.
const engine::Vector3 kOpen{0, 0, kTongsAngle};
const engine::Vector3 kClosed{0, 0, -kTongsAngle};
}  // namespace

tween::TweenPtr TongsBalloon::Fade(float alpha) {
  tween::SequencePtr seq = tween::MakeSequence();
  for (const auto& h : _partsRenderers) {
    engine::Handle<engine::SpriteRenderer> part = h;
    seq->Join(tween::To<float>([part] { return part ? part->color.a : 0.0f; },
                               [part](const float& a) {
                                 if (part) part->color.a = a;
                               },
                               alpha, kFadeSeconds));
  }
  // Without parts the sequence would have no length; the interval keeps its completion half a
  // second away.
  if (_partsRenderers.empty()) seq->AppendInterval(kFadeSeconds);
  return seq;
}

tween::TweenPtr TongsBalloon::Tongs(engine::Vector3 left, engine::Vector3 right, std::function<void()> done) {
  tween::SequencePtr seq = tween::MakeSequence();
  if (engine::GameObject* l = _leftTong.Get()) seq->Join(tween::LocalRotate(l->transform(), left, kTongsSeconds));
  if (engine::GameObject* r = _rightTong.Get()) seq->Join(tween::LocalRotate(r->transform(), right, kTongsSeconds));
  if (!_leftTong && !_rightTong) seq->AppendInterval(kTongsSeconds);
  seq->OnComplete(std::move(done));
  return seq;
}

void TongsBalloon::SetTongs(engine::Vector3 left, engine::Vector3 right) {
  if (engine::GameObject* l = _leftTong.Get()) l->transform().SetLocalEulerAngles(left);
  if (engine::GameObject* r = _rightTong.Get()) r->transform().SetLocalEulerAngles(right);
}

void TongsBalloon::Init() {
  // A guest parent already found marks Init as done, so a second call keeps the existing tweens.
  if (_guestParent) return;
  _guestParent = engine::GameObject::FindGlobal("Guest Parent");
  engine::Handle<TongsBalloon> self(this);
  // Auto-kill is off so that a finished tween can be restarted, and Pause keeps it from playing as
  // soon as it is made.
  _appear = Fade(1)->SetAutoKill(false)->Pause();
  _vanish = Fade(0)
                ->OnComplete([self] {
                  if (self) self->gameObject()->SetActive(false);
                })
                ->SetAutoKill(false)
                ->Pause();
  _pickUp = Tongs(kOpen, kClosed,
                  [self] {
                    if (self) self->OnPickedUp();
                  })
                ->SetAutoKill(false)
                ->Pause();
  _dropOff = Tongs(kClosed, kOpen,
                   [self] {
                     if (self) self->OnDroppedOff();
                   })
                 ->SetAutoKill(false)
                 ->Pause();
  // MoveY takes a target y, not a distance: from y 10 the balloon climbs 20 units, 8 seconds at
  // speed 2.5.
  _takeOff = tween::MoveY(transform(), kTakeOffHeight, kTakeOffSpeed)
                 ->SetSpeedBased()
                 ->SetEase(tween::Ease::InQuad)
                 ->OnComplete([self] {
                   if (!self) return;
                   if (CharacterController* guest = self->_guest.Get()) guest->Disable();
                   self->Disable();
                 })
                 ->SetAutoKill(false)
                 ->Pause();
}

void TongsBalloon::OnDestroy() {
  KillTravel();
  // With auto-kill off these tweens outlast their completion, so they are killed by hand.
  for (auto* t : {&_appear, &_vanish, &_pickUp, &_dropOff, &_takeOff}) {
    if (*t) (*t)->Kill(false);
    t->reset();
  }
}

void TongsBalloon::KillTravel() {
  // _travel holds the current stage, and the next stage is created only when that one completes,
  // so killing it ends the whole trip.
  if (_travel) _travel->Kill(false);
  _travel.reset();
}

void TongsBalloon::Spawn(CharacterController* guest) {
  _guest = guest;
  if (guest) transform().SetPosition(guest->transform().position() + engine::Vector3{0, kAboveGuest, 0});
  Enable();
}

void TongsBalloon::Enable() {
  for (const auto& h : _partsRenderers)
    if (engine::SpriteRenderer* part = h.Get()) part->color = engine::Color{1, 1, 1, 0};
  // A fade-out still running would fight over the alpha and deactivate the object when it
  // completed.
  if (_vanish) _vanish->Pause();
  if (_appear) _appear->Restart();
  gameObject()->SetActive(true);
}

void TongsBalloon::Disable() {
  if (_appear) _appear->Pause();
  if (_vanish) _vanish->Restart();
}

void TongsBalloon::GuestPickUp(std::function<void()> callback) {
  _pickUpCallback = std::move(callback);
  // Sets the pick-up's starting angles; the drop-off is then paused so that two tweens do not turn
  // the same tongs.
  SetTongs(kClosed, kOpen);
  if (_dropOff) _dropOff->Pause();
  if (_pickUp) _pickUp->Restart();
}

void TongsBalloon::OnPickedUp() {
  if (CharacterController* guest = _guest.Get()) {
    guest->transform().SetParent(&transform());
    if (SpineController* spine = guest->Spine()) spine->PlayChainedAnimation(SpineAnim::Picking, true);
  }
  // Emptied before the call, so it runs once and may itself start another pick-up with a new
  // callback.
  if (auto callback = std::exchange(_pickUpCallback, nullptr)) callback();
}

void TongsBalloon::ToDestination(engine::Vector3 destPos) {
  GuestPickUp(nullptr);
  KillTravel();
  engine::Handle<TongsBalloon> self(this);
  // This pause runs beside the pick-up and lasts as long, 0.5 seconds, so the sideways move starts
  // about when the guest is attached.
  _travel = tween::DelayedCall(kTravelPause, [self, destPos] {
    if (!self) return;
    self->_travel = tween::MoveX(self->transform(), destPos.x, kAcrossSpeed)->SetSpeedBased()->OnComplete([self, destPos] {
      if (!self) return;
      self->_travel = tween::DelayedCall(kTravelPause, [self, destPos] {
        if (!self) return;
        self->_travel = tween::MoveY(self->transform(), destPos.y + kAboveGuest, kDescentSpeed)
                            ->SetSpeedBased()
                            ->OnComplete([self] {
                              if (self) self->GuestDropOff();
                            });
      });
    });
  });
}

void TongsBalloon::ToSpawnStation() {
  engine::Handle<TongsBalloon> self(this);
  GuestPickUp([self] {
    if (self && self->_takeOff) self->_takeOff->Restart();
  });
}

void TongsBalloon::GuestDropOff() {
  SetTongs(kOpen, kClosed);
  if (_pickUp) _pickUp->Pause();
  if (_dropOff) _dropOff->Restart();
}

void TongsBalloon::OnDroppedOff() {
  if (CharacterController* guest = _guest.Get()) {
    engine::GameObject* parent = _guestParent.Get();
    guest->transform().SetParent(parent ? &parent->transform() : nullptr);
  }
  Disable();
}
