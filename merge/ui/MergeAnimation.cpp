/*
 * Slides two images of the same item together and is reused from a pool. The user calls Make once,
 * then SetImage and Play for each merge and Disable at its end. IsActivated marks the object as
 * taken, and State tells which merge it belongs to. One tween sequence moves both halves, and it
 * is killed before each replay, on Disable and on destruction.
 */
#include "merge/ui/MergeAnimation.h"

#include <string>
#include <utility>

#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "merge/board/MergeBoard.h"

namespace {

engine::ui::RectTransform* Rect(engine::ui::Image* image) {
  return image ? image->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

void MergeAnimation::SetImage(MergeItemType type) {
  for (engine::ui::Image* image : {_leftImage.Get(), _rightImage.Get()})
    if (image) image->sprite = std::string(MergeItemTypeName(type));
}

void MergeAnimation::Play() {
  // A reused animation may still hold a sequence; two running at once would both write the halves'
  // positions.
  if (_mergeSeq) _mergeSeq->Kill();
  _mergeSeq = engine::tween::MakeSequence();
  bool first = true;
  const std::pair<engine::ui::Image*, float> halves[] = {{_leftImage.Get(), -kHalfOffset},
                                                         {_rightImage.Get(), kHalfOffset}};
  for (const auto& [image, from] : halves) {
    engine::ui::RectTransform* rt = Rect(image);
    if (!rt) continue;
    rt->anchoredPosition = {from, 0};
    engine::tween::TweenPtr slide = engine::tween::AnchorPosX(*rt, 0, MergeBoard::kMergeAnimationSeconds);
    slide->SetEase(engine::tween::Ease::InBack);
    // The first half found is appended and the other joins it, so both run from 0 to 0.3 s;
    // appending both would take 0.6 s. If the left image is missing, the right one becomes the
    // first.
    if (first) _mergeSeq->Append(slide);
    else _mergeSeq->Join(slide);
    first = false;
  }
  _mergeSeq->SetTarget(this);
  Enable();
}

void MergeAnimation::Enable() {
  IsActivated = true;
  gameObject()->SetActive(true);
}

void MergeAnimation::Disable() {
  IsActivated = false;
  // The state belongs to the board's model, so the pointer is dropped with the merge and a pooled
  // animation matches no later one.
  State = nullptr;
  if (_mergeSeq) _mergeSeq->Kill();
  _mergeSeq.reset();
  // The effect manager is reached only while the managers exist, so hiding also works when they do
  // not.
  if (Managers::Instance())
    Managers::Effect().PlayUIEffect(gameObject()->transform().position().xy(), EffectType::StarBurstUI, 2);
  gameObject()->SetActive(false);
}

void MergeAnimation::OnDestroy() {
  // Stops the slide, so that it does not go on moving halves that are being destroyed.
  if (_mergeSeq) _mergeSeq->Kill();
  _mergeSeq.reset();
}

MergeAnimation* MergeAnimation::Make(engine::GameObject* parent) {
  using popup_layout::AddPanel;
  // The width of 230 just holds both halves at their starts: centres at -50 and 50, each 130 wide,
  // reach from -115 to 115.
  engine::GameObject* go = AddPanel(parent, "MergeAnimation", {0, 0}, {230, 130});
  auto* animation = go->AddComponent<MergeAnimation>();
  animation->_leftImage = popup_layout::AddImage(go, "Img_Left", {-kHalfOffset, 0}, {130, 130}, "");
  animation->_rightImage = popup_layout::AddImage(go, "Img_Right", {kHalfOffset, 0}, {130, 130}, "");
  go->SetActive(false);
  return animation;
}
