/*
 * Builds one tween sequence per icon in Init and replays it for each emotion in Play; the
 * sequence's last callback hides the object again. Init has to come before Play, which otherwise
 * only sets the sprite and the scale.
 */
#include "restaurant/guests/PurchaserEmotion.h"

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "restaurant/guests/PurchaserController.h"

namespace tween = engine::tween;

namespace {

constexpr float kGrowTo = 1.3f;
constexpr float kGrowSeconds = 0.3f;
const engine::Vector3 kStartScale{0.5f, 0.8f, 1};
const engine::Vector3 kPunch{0, 0.5f, 0};
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;
constexpr float kHoldSeconds = 1;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kFrownFirstAbove = 0.5f;

}  // namespace

void PurchaserEmotion::Awake() {
  if (!_emotionIcon) _emotionIcon = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!_emotionIcon) _emotionIcon = gameObject()->AddComponent<engine::SpriteRenderer>();
}

void PurchaserEmotion::OnDestroy() {
  // Needed because auto-kill is off, so the sequence does not end its own life.
  if (_emotionSeq) _emotionSeq->Kill();
  _emotionSeq.reset();
}

bool PurchaserEmotion::IsPoolable() const { return !_hasOwner; }

void PurchaserEmotion::Init(PurchaserController* purchaser) {
  _hasOwner = true;
  if (purchaser) {
    gameObject()->SetParent(purchaser->gameObject(), false);
    transform().SetLocalPosition({0, kHeight, 0});
  }
  // A repeated Init only changes the parent; a second sequence would animate the same transform.
  if (_emotionSeq) return;
  engine::Transform& t = transform();
  engine::Handle<PurchaserEmotion> self(this);
  _emotionSeq = tween::MakeSequence();
  _emotionSeq->AppendCallback([self] {
    if (self) self->transform().SetLocalScale(kStartScale);
  });
  _emotionSeq->Append(tween::Scale(t, kGrowTo, kGrowSeconds));
  // Joined to the growth, so both share the first 0.3 s; with the 1 s hold and the 0.2 s shrink
  // one run lasts 1.5 s.
  _emotionSeq->Join(tween::PunchPosition(t, kPunch, kGrowSeconds, kPunchVibrato, kPunchElasticity));
  _emotionSeq->AppendInterval(kHoldSeconds);
  _emotionSeq->Append(tween::Scale(t, 0.0f, kShrinkSeconds));
  _emotionSeq->AppendCallback([self] {
    if (PurchaserEmotion* me = self.Get()) me->Disable();
  });
  // Keeps the finished sequence so that Restart can run it again.
  _emotionSeq->SetAutoKill(false);
  _emotionSeq->SetTarget(this);
  _emotionSeq->Pause();
}

void PurchaserEmotion::Play(Emotion emotion) {
  const char* name = "UI_NPC_01";
  if (emotion == Emotion::Frown) name = engine::Random::value() > kFrownFirstAbove ? "UI_NPC_02" : "UI_NPC_03";
  if (engine::SpriteRenderer* icon = _emotionIcon.Get())
    icon->sprite = Managers::Resource().GetSprite(AtlasType::Icon, name);
  // The last run may have ended at scale 0 or been cut short, so the size is reset at once.
  transform().SetLocalScale(kStartScale);
  if (_emotionSeq) _emotionSeq->Restart();
}

void PurchaserEmotion::Enable() { gameObject()->SetActive(true); }

void PurchaserEmotion::Disable() { gameObject()->SetActive(false); }
