#pragma once
// The two reveal animations. The wardrobe (costume kinds) shakes, swells and opens; the mail box
// is thrown by the postman (kind Gacha) or lands at once, spins and bursts. Both end by calling
// the reveal popup's Gacha(); a skip ends them at once.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
namespace engine::ui {
class Image;
}
class Popup_Gacha;

class GachaClosetAnimation : public engine::Component {
 public:
  engine::ui::Image* _closet = nullptr;
  engine::GameObject* _opendSprite = nullptr;
  engine::ParticleSystem* _boxEffect = nullptr;
  engine::ParticleSystem* _dustEffect = nullptr;
  engine::Handle<Popup_Gacha> Popup;

  void StartAnimation();
  void SkipAnimation();
  void Complete();
  void OnDestroy() override;

 private:
  engine::tween::SequencePtr _closetSeq;
  bool _completed = false;
};

class GachaBoxEffector : public engine::Component {
 public:
  engine::ui::Image* _image = nullptr;
  engine::ParticleSystem* _boxEffect = nullptr;
  engine::Handle<Popup_Gacha> _gachaPopup;

  // The box bursts: it fades out and the item is revealed.
  void ShotEffectWithGacha();
};

class GachaPostmanAnimation : public engine::Component {
 public:
  // The box's opening, from its "Open" trigger to the burst.
  static constexpr float kBoxOpenSeconds = 0.4f;

  engine::GameObject* _postman = nullptr;
  engine::GameObject* _postBox = nullptr;
  engine::GameObject* _background = nullptr;
  engine::GameObject* _firstScene = nullptr;
  engine::Vector3 _postDepartPos{-700, -300, 0};
  engine::Vector3 _postArrivedPos{0, -300, 0};
  engine::Vector3 _boxJumpedPos{0, 0, 0};
  float _postmanMoveDuration = 1.2f;
  float _boxJumpPow = 300;
  engine::Animator* _postmanAni = nullptr;
  engine::Animator* _gachaBoxAni = nullptr;
  GachaBoxEffector* Effector = nullptr;

  // With playAnimation the postman walks in and throws the box; otherwise it lands at once.
  void StartAnimation(bool playAnimation);
  void SkipAnimation();
  void OnDestroy() override;

 private:
  void OpenBox();
  void KillAll();

  engine::tween::SequencePtr _boxSeq;
  engine::tween::SequencePtr _postmanSeq;
  engine::tween::TweenPtr _openCall;
  bool _opened = false;
};
