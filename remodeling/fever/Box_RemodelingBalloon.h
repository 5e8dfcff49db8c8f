#pragma once
// One balloon of the fever: it starts at a random point of the bottom edge, rises at a random
// speed (400 to 639 units a second) to the top edge and starts again, until touched. A touch
// breaks it (only once; a stopped balloon ignores touches): the break plays, the coins fly to the
// fever's coin icon, the fever counts the break, and the balloon stays where it broke.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
class CanvasGroup;
namespace ui {
class Image;
class Text;
}
}  // namespace engine

class Box_RemodelingBalloon : public engine::Component {
 public:
  static constexpr int kMinSpeed = 400;
  static constexpr int kMaxSpeedExclusive = 640;

  // Balloons are placed and moved by their rectangles' anchored positions, as are the bounds.
// A new balloon under parent, named name, whose coins fly to icon; inactive until started.
  static Box_RemodelingBalloon* Make(engine::GameObject* parent, const std::string& name, engine::GameObject* icon);
  // The bounds of the balloon area, given by the fever; also hides the break particles.
  void Init(engine::Transform* top, engine::Transform* bottom, engine::Transform* left, engine::Transform* right);
  void StartMove();
  void PlayMoveAnimation();
  void StopMove();
  void SetTouchable(bool on);
  void TouchBalloon();
  virtual void Shot(engine::Transform* target);
  virtual void Attracted();

  bool IsBreak() const { return _isBreak; }
  // Its height in the balloon area (the rectangle's anchored position).
  float LocalHeight() const;
  float Speed() const { return _speed; }
  // The break count as drawn with digit sprites.
  static std::string BreakCountText(int count);

  void Start() override;
  void OnDestroy() override;

  engine::Transform* _topPos = nullptr;
  engine::Transform* _bottomPos = nullptr;
  engine::Transform* _leftPos = nullptr;
  engine::Transform* _rightPos = nullptr;
  engine::ui::Image* _balloon = nullptr;
  std::vector<std::string> _balloonSprites{"Balloon_01", "Balloon_02", "Balloon_03"};
  engine::GameObject* _breakObj = nullptr;
  engine::ui::Text* _breakCountTMP = nullptr;
  engine::GameObject* _touchLayer = nullptr;
  engine::GameObject* _breakEffect = nullptr;
  engine::GameObject* _icon = nullptr;
  engine::ParticleSystem* _attractedEffect = nullptr;

 private:
  void OnBreak();

  engine::tween::TweenPtr _moveTween;
  engine::tween::TweenPtr _iconAttractedTween;
  bool _isBreak = false;
  float _speed = 0;
};
