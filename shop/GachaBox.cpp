/*
 * Chains three tween sequences into one opening: the entrance completes into Open, the timed
 * skeleton animation completes into Opend, and Opend builds the exit and runs the callback. A set
 * eOpend marks an opening still waiting to be reported, and whoever reports it empties it first.
 * StartOpen kills all earlier sequences, so the box can be reused.
 */
#include "shop/GachaBox.h"

#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace tw = engine::tween;

namespace {

// Each step reads the current scale and writes back one axis, so an x and a y tween can run
// together with different lengths without overwriting each other.
tw::TweenPtr ScaleAxis(engine::Transform& t, int axis, float to, float duration) {
  engine::Transform* target = &t;
  return tw::To<float>(
      [target, axis] { return axis == 0 ? target->localScale().x : target->localScale().y; },
      [target, axis](const float& v) {
        engine::Vector3 s = target->localScale();
        (axis == 0 ? s.x : s.y) = v;
        target->SetLocalScale(s);
      },
      to, duration);
}

}  // namespace

void GachaBox::Awake() {
  // Taken before any tween runs, as the exit later changes both scale and position and StartOpen
  // needs the original values.
  _layoutScale = transform().localScale();
  if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>()) _layoutPosition = rect->anchoredPosition;
}

void GachaBox::KillAll() {
  if (_enableBoxSeq) _enableBoxSeq->Kill();
  if (_disableBoxSeq) _disableBoxSeq->Kill();
  if (_openSeq) _openSeq->Kill();
  _enableBoxSeq.reset();
  _disableBoxSeq.reset();
  _openSeq.reset();
}

void GachaBox::OnDestroy() {
  KillAll();
  eOpend = nullptr;
}

void GachaBox::StartOpen(std::function<void()> callback) {
  // Must come first: an _openSeq left running by a skipped opening would otherwise reach Opend
  // early and fire the new callback.
  KillAll();
  engine::Transform& box = transform();
  box.SetLocalScale({1, 1, _layoutScale.z});
  // The exit leaves the box 100 lower, so without this reset each opening would start further
  // down.
  if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = _layoutPosition;
  _enableBoxSeq = tw::MakeSequence();
  _enableBoxSeq->SetTarget(this);
  _enableBoxSeq->AppendInterval(kEnterDelay);
  _enableBoxSeq->AppendCallback([this] {
    if (_dustEffect) _dustEffect->Play();
  });
  _enableBoxSeq->Append(ScaleAxis(box, 0, _layoutScale.x, 0.3f));
  // Joined to the x tween, so both start together; the longer 0.5 s decides when Open runs.
  _enableBoxSeq->Join(ScaleAxis(box, 1, _layoutScale.y, 0.5f)->SetEase(tw::Ease::OutBack));
  _enableBoxSeq->OnComplete([this] { Open(); });
  eOpend = std::move(callback);
}

void GachaBox::Open() {
  if (_spineAnimation) _spineAnimation->state().SetAnimation(0, "Open", false);
  if (_openSeq) _openSeq->Kill();
  _openSeq = tw::MakeSequence();
  _openSeq->SetTarget(this);
  _openSeq->AppendInterval(kOpenSeconds);
  _openSeq->OnComplete([this] { Opend(); });
}

void GachaBox::Opend() {
  if (!eOpend) return;
  for (engine::ParticleSystem* effect : _firecrackerEffects)
    if (effect) effect->Play();
  engine::Transform& box = transform();
  // Built before the callback runs, so that a StartOpen inside the callback finds this sequence
  // and kills it.
  _disableBoxSeq = tw::MakeSequence();
  _disableBoxSeq->SetTarget(this);
  _disableBoxSeq->AppendInterval(kExitDelay);
  if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>())
    _disableBoxSeq->Append(tw::AnchorPosY(*rect, rect->anchoredPosition.y - 100, 0.5f));
  else
    _disableBoxSeq->AppendInterval(0.5f);
  _disableBoxSeq->Join(ScaleAxis(box, 0, 0, 0.3f));
  _disableBoxSeq->Join(ScaleAxis(box, 1, 0, 0.4f));
  // Cleared before it runs: the callback may start the next opening.
  std::function<void()> opened = std::move(eOpend);
  eOpend = nullptr;
  opened();
}

void GachaBox::SkipAnimation() {
  // Paused sequences are kept until the next StartOpen or OnDestroy kills them.
  if (_enableBoxSeq) _enableBoxSeq->Pause();
  if (_disableBoxSeq) _disableBoxSeq->Pause();
  transform().SetLocalScale({0, 0, 0});
  // Moved out first, so IsOpening is already false inside the callback and a StartOpen made there
  // keeps its own callback.
  std::function<void()> pending = std::move(eOpend);
  eOpend = nullptr;
  if (pending) pending();
}
