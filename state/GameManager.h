#pragma once
// The wallet and inventory hub. This first form holds the game-wide touch block; the wallet,
// inventory and start-up queues come with their own step.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class GameManager {
 public:
  // Setting it true makes the full-screen object "Touch Block" catch every touch.
  bool IsTouchBlock() const { return isTouchBlock_; }
  void SetIsTouchBlock(bool block);

 private:
  bool isTouchBlock_ = false;
  engine::Handle<engine::GameObject> touchBlock_;
};
