/*
 * Free functions for tip objects: one builds the appear animation, one gates taps, one plays the
 * tap sound and one punches the scale. They keep no state, so the caller holds the returned tweens
 * and passes the running punch back in.
 */
#include "restaurant/payment/TipDrop.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialManager.h"

namespace tipdrop {

namespace tw = engine::tween;

engine::tween::SequencePtr BuildAppearSequence(engine::GameObject& go, float scale, float seconds) {
  engine::Transform& t = go.transform();
  tw::SequencePtr seq = tw::MakeSequence();
  // Without this the sequence would be discarded on finishing and could not be restarted.
  seq->SetAutoKill(false);
  seq->SetTarget(&go);
  seq->Append(tw::Jump(t, t.position(), 3, 1, seconds)->SetEase(tw::Ease::Linear));
  // The scale setter runs on later frames, so it looks the object up through a handle each time.
  engine::Handle<engine::GameObject> target(&go);
  seq->Join(tw::Float(0, scale, seconds, [target](float s) {
              if (engine::GameObject* g = target.Get()) g->transform().SetLocalScale({s, s, s});
            })->SetEase(tw::Ease::OutBack));
  return seq;
}

bool TapAccepted() {
  const TutorialManager& tutorial = Managers::Tutorial();
  return !tutorial.IsTutorial || tutorial.ContainsKeyByTouch(TutorialKey::None);
}

void PlayTapSound() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
}

engine::tween::TweenPtr Punch(engine::GameObject& go, float punch, float restScale, float seconds,
                              const engine::tween::TweenPtr& running) {
  // Two punches at once would both write the scale. Setting restScale at the end makes the final
  // size independent of the scale at which this punch began.
  if (running) running->Kill();
  engine::Handle<engine::GameObject> target(&go);
  return tw::PunchScale(go.transform(), {punch, punch, punch}, seconds, 10, 1)->OnComplete([target, restScale] {
    if (engine::GameObject* g = target.Get()) g->transform().SetLocalScale({restScale, restScale, restScale});
  });
}

}  // namespace tipdrop
