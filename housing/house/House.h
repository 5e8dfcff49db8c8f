#pragma once
// The player's house on the town map. A tap brings up the enter-house button at the house plus
// _pointerPos; the house wins every tap (largest layer). In housing mode an arrow marks it (never in
// a visited town); Show and Hide switch it between opaque and faded. The house controller makes one
// per house name from "GameObject/House/" + name and switches them with Enable and Disable.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "world/touch/ITouchable.h"

class House : public engine::Component, public ITouchable {
 public:
  engine::Vector3 _pointerPos{};
  bool _isEnterable = true;
  engine::Handle<engine::GameObject> _arrow;
  std::string HouseName;
  engine::Color _transparentColor{1, 1, 1, 0.4f};

  template <class V>
  void Visit(V& v) {
    v("_pointerPos", _pointerPos);
    v("_isEnterable", _isEnterable);
    v("_arrow", _arrow);
    v("_transparentColor", _transparentColor);
  }

  bool Enterable() const { return _isEnterable; }

  // ITouchable
  void Selected() override;
  void Deselected() override;
  void Subscribe() override;
  int32_t GetLayer() override;
  float GetYPos() override;

  void Init(const std::string& name) { HouseName = name; }
  virtual void Enable();
  virtual void Disable();
  void EnableArrow();
  void DisableArrow();
  void Show();
  void Hide();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  engine::Vector3 PointerPosition() const;
  // The enter-house button over the house (locked for the broken house).
  void ShowEnterButton(bool isLock);
  void SetColor(engine::Color color);

 private:
  void SubscribeHousingEnd();
  void UnsubscribeHousingEnd();

  engine::tween::TweenPtr _enableTween;
};
