#pragma once
// One pointing ring with its hand. Placed once on the target's screen position (it stays there when
// the target moves); with camLock the camera cannot be dragged until the guide hides; with autoHide
// it hides itself after 5 s.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

enum class TouchGuideDir : int;
class GuideHand;
namespace engine::ui {
class RectTransform;
}

class TouchGuide : public engine::Component {
 public:
  static constexpr float kAutoHideSeconds = 5;

  engine::Handle<GuideHand> _hand;
  engine::Handle<engine::ui::RectTransform> _circleRect;

  void OnDestroy() override;
  void SetTween(engine::GameObject* target, float spacing, float size, float offsetX, float offsetY, bool autoHide,
                bool camLock, bool showHand, TouchGuideDir dir);
  void Enable();
  void Disable(bool isGuide);
  bool IsCamLock() const { return _isCamLock; }
  // What the guide was placed on (empty once gone).
  engine::GameObject* Target() const { return _target.Get(); }

 private:
  engine::Handle<engine::ui::RectTransform> _parentRect;
  bool _isCamLock = false;
  engine::Handle<engine::GameObject> _target;
  engine::tween::TweenPtr _autoHide;
};
