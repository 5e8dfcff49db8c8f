#pragma once
// Six taps within a second each reboot to the title scene (each tap's toast counts down); two
// buttons set the game speed to 1 or 2.
#include "engine/core/Component.h"

class GameCheet : public engine::Component {
 public:
  int _touchCount = 0;
  float _count = 0;

  void Update() override;
  void Touched();
  void SetDefaultGameSpeed();
  void SetFastGameSpeed();
};
