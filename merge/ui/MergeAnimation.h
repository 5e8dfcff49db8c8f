#pragma once
// The picture of one merge over its slot: both halves show the merged item; the left starts 50
// units to the left, the right 50 to the right, and they slide together in the merge's 0.3 s
// (easing in back). The board's model times the merge; the screen takes an animation from its pool
// when a merge starts and disables it when the merge ends, with a star burst where they met.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "merge/board/MergeItemType.h"

namespace engine::ui {
class Image;
}
struct MergeAnimationState;

class MergeAnimation : public engine::Component {
 public:
  static constexpr float kHalfOffset = 50;

  engine::Handle<engine::ui::Image> _leftImage;
  engine::Handle<engine::ui::Image> _rightImage;
  bool IsActivated = false;
  // The model's merge this picture shows while activated.
  const MergeAnimationState* State = nullptr;

  // Both halves take the merged item's picture.
  void SetImage(MergeItemType type);
  // The halves at their starts, sliding together; the picture shown.
  void Play();
  void Enable();
  // Hidden again, back in the pool, with the star burst at its place.
  void Disable();
  void OnDestroy() override;

  // A new animation (hidden) under parent.
  static MergeAnimation* Make(engine::GameObject* parent);

 private:
  engine::tween::SequencePtr _mergeSeq;
};
