/*
 * Runs the life of a tip on the ground: Enable activates, lists and animates it, and a tap passes
 * through Selected to the subclass's PayOut and then Disable. Subclasses call BuildEnableSequence
 * before the first Enable, since Enable skips the animation while no sequence exists.
 */
#include "restaurant/payment/TipPickup.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialManager.h"
#include "world/touch/TouchSlots.h"

namespace tw = engine::tween;

void TipPickup::OnDestroy() {
  if (_enableSeq) _enableSeq->Kill();
  if (_punch) _punch->Kill();
}

bool TipPickup::IsEnableAnimationPlaying() const { return _enableSeq && _enableSeq->IsPlaying(); }

void TipPickup::Enable() {
  IsActivated = true;
  IsTouchable = true;
  gameObject()->SetActive(true);
  AddToList();
  if (_enableSeq) _enableSeq->Restart();
}

void TipPickup::Disable() {
  IsActivated = false;
  gameObject()->SetActive(false);
  RemoveFromList();
}

void TipPickup::Selected() {
  // StartSuckIn clears the same flag, so a tip already being collected ignores taps.
  if (!IsTouchable) return;
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // Cleared before paying, so a second Selected during PayOut cannot pay twice.
  IsTouchable = false;
  PayOut(true);
  Disable();
}

void TipPickup::Subscribe() { SubscribeTouchSlots(this); }

void TipPickup::BuildEnableSequence(float scale) {
  // Later calls return here, so the first call fixes both the scale and the landing position; the
  // object must already stand at its spot.
  if (_enableSeq) return;
  engine::GameObject* go = gameObject();
  engine::Transform& t = go->transform();
  _enableSeq = tw::MakeSequence();
  _enableSeq->SetAutoKill(false);
  _enableSeq->SetTarget(go);
  _enableSeq->Append(tw::Jump(t, t.position(), 3, 1, kAppearSeconds)->SetEase(tw::Ease::Linear));
  engine::Handle<engine::GameObject> target(go);
  _enableSeq->Join(tw::Float(0, scale, kAppearSeconds, [target](float s) {
                     if (engine::GameObject* g = target.Get()) g->transform().SetLocalScale({s, s, s});
                   })->SetEase(tw::Ease::OutBack));
  // Held until Enable restarts it, so building alone shows no animation.
  _enableSeq->Pause();
}

// Kills the running punch first so that quick additions do not pile up, then ends at exactly
// restScale.
void TipPickup::PunchScale(float punch, float restScale) {
  if (_punch) _punch->Kill();
  engine::Handle<engine::GameObject> target(gameObject());
  _punch = tw::PunchScale(transform(), {punch, punch, punch}, kAppearSeconds, 10, 1)->OnComplete([target, restScale] {
    if (engine::GameObject* g = target.Get()) g->transform().SetLocalScale({restScale, restScale, restScale});
  });
}
