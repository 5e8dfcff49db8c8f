#pragma once
// The social-network SDK's component of the outside-services object: starts the SDK when created;
// while the SDK covers the game the game's time scale is 0.
#include "engine/core/Component.h"

class SocialSDKObject : public engine::Component {
 public:
  void Awake() override;
  void InitCallback();
  void OnHideGame(bool isGameShown);
};
