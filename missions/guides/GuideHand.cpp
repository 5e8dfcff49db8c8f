/*
 * Places the hand beside a target and runs its endless tap loop as one tween sequence of 0.9 s per
 * pass. Both Play overloads fetch the components through Init and replace a running loop, so they
 * can be called repeatedly and before Start.
 */
#include "missions/guides/GuideHand.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "missions/TutorialManager.h"

GuideHand::Placement GuideHand::PlacementFor(TouchGuideDir dir) {
  switch (dir) {
    case TouchGuideDir::Top: return {-70, 70, true, true};
    case TouchGuideDir::Bottom: return {50, -90, false, false};
    case TouchGuideDir::Left: return {-70, -60, true, false};
    case TouchGuideDir::Right: return {70, -60, false, false};
  }
  // A value outside the four sides gives no offset and no mirroring.
  return {0, 0, false, false};
}

void GuideHand::Init() {
  if (!_rect) _rect = gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!_img) _img = gameObject()->GetComponent<engine::ui::Image>();
}

void GuideHand::OnDestroy() {
  // The sequence loops without end, so it has to be stopped together with its object.
  if (_seq) _seq->Kill();
}

void GuideHand::Play() {
  Init();
  // Two live loops would turn the same transform against each other.
  if (_seq) _seq->Kill();
  engine::Transform& t = gameObject()->transform();
  engine::Handle<GuideHand> self(this);
  auto show = [self](bool hit) {
    return [self, hit] {
      GuideHand* hand = self.Get();
      if (!hand) return;
      if (engine::ui::Image* img = hand->_img.Get()) img->sprite = hit ? hand->_hit : hand->_idle;
    };
  };
  _seq = engine::tween::MakeSequence();
  _seq->AppendCallback(show(false));
  _seq->Append(engine::tween::LocalRotate(t, {0, 0, 10}, 0.2f));
  _seq->AppendCallback(show(true));
  _seq->AppendInterval(0.2f);
  _seq->AppendCallback(show(false));
  _seq->Append(engine::tween::LocalRotate(t, {0, 0, 0}, 0.5f));
  _seq->SetLoops(-1, engine::tween::LoopType::Restart);
  _seq->SetTarget(this);
  _seq->Play();
}

void GuideHand::Play(TouchGuideDir dir) {
  Init();
  const Placement p = PlacementFor(dir);
  if (engine::ui::RectTransform* rect = _rect.Get()) rect->anchoredPosition = {p.x, p.y};
  engine::Transform& t = gameObject()->transform();
  // Top, for example, gives scale (-1, -1, 1) at (-70, 70). Start's later Play leaves this
  // placement as it is.
  t.SetLocalScale({p.mirrorX ? -1.0f : 1.0f, p.mirrorY ? -1.0f : 1.0f, 1});
  t.SetLocalEulerAngles({0, 0, 0});
  Play();
}

void GuideHand::Enable() { gameObject()->SetActive(true); }
// Hides the object only; the sequence is not killed here.
void GuideHand::Disable() { gameObject()->SetActive(false); }
