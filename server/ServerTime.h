#pragma once
// The game clock. The network time query comes with the protocol step; until then the game clock
// is the device clock.
#include "engine/time/DateTime.h"

class ServerTime {
 public:
  static engine::DateTime Now();
  static void Init();
  static void UpdateCache();
};
