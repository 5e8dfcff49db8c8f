#pragma once
// A balloon with tongs that carries a resident: it fades in above the resident, closes its tongs on
// it and either flies it to a point and sets it down there, or rises away with it and fades out.
// Its animations are made once by Init and replayed.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "world/characters/CharacterController.h"

class TongsBalloon : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _leftTong;
  engine::Handle<engine::GameObject> _rightTong;
  std::vector<engine::Handle<engine::SpriteRenderer>> _partsRenderers;

  template <class V>
  void Visit(V& v) {
    v("_leftTong", _leftTong);
    v("_rightTong", _rightTong);
    v("_partsRenderers", _partsRenderers);
  }

  void OnDestroy() override;

  void Init();
  void Spawn(CharacterController* guest);
  void GuestPickUp(std::function<void()> callback);
  void ToDestination(engine::Vector3 destPos);
  void ToSpawnStation();
  void GuestDropOff();
  void Enable();
  void Disable();

  CharacterController* Guest() const { return _guest.Get(); }
  engine::GameObject* GuestParent() const { return _guestParent.Get(); }

 private:
  engine::tween::TweenPtr Fade(float alpha);
  engine::tween::TweenPtr Tongs(engine::Vector3 left, engine::Vector3 right, std::function<void()> done);
  void SetTongs(engine::Vector3 left, engine::Vector3 right);
  void OnPickedUp();
  void OnDroppedOff();
  void KillTravel();

  engine::Handle<engine::GameObject> _guestParent;
  engine::Handle<CharacterController> _guest;
  std::function<void()> _pickUpCallback;
  engine::tween::TweenPtr _appear, _vanish, _pickUp, _dropOff, _takeOff, _travel;
};
