#pragma once
// A house with a door: three reusable animations made when it is created (a punch of the whole
// house, the door opening to 80 degrees and closing again).
#include "engine/render/SpriteRenderer.h"
#include "housing/house/House.h"

class House_Basic : public House {
 public:
  engine::Handle<engine::GameObject> _houseWhole;
  engine::Handle<engine::GameObject> _door;
  engine::Handle<engine::SpriteRenderer> _breakDown;

  template <class V>
  void Visit(V& v) {
    House::Visit(v);
    v("_houseWhole", _houseWhole);
    v("_door", _door);
    v("_breakDown", _breakDown);
  }

  void Awake() override;
  void OnDestroy() override;
  const engine::tween::TweenPtr& WholeTween() const { return _wholeTween; }
  const engine::tween::TweenPtr& DoorOpenTween() const { return _doorOpenTween; }
  const engine::tween::TweenPtr& DoorCloseTween() const { return _doorCloseTween; }

 private:
  engine::tween::TweenPtr _wholeTween, _doorOpenTween, _doorCloseTween;
};
