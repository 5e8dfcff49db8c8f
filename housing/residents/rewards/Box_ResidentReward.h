#pragma once
// One level reward shown in "ResidentReward": the icon of its kind (diamonds, a profile image, a
// furniture or a costume, the last three with the item's icon), popping in from nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "housing/residents/ResidentReward.h"

class Box_ResidentReward : public engine::Component {
 public:
  static constexpr float kPopSeconds = 0.5f;

  template <class V>
  void Visit(V&) {}

  engine::GameObject* _iconProfile = nullptr;
  engine::GameObject* _profile = nullptr;
  engine::GameObject* _iconDiamond = nullptr;
  engine::GameObject* _iconFurniture = nullptr;
  engine::GameObject* _iconCustomize = nullptr;
  ResidentReward _reward;

  void Init(const ResidentReward& reward);

  // A box with its four icons under parent.
  static Box_ResidentReward* Create(engine::GameObject* parent);
};
