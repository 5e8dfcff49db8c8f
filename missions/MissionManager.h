#pragma once
// Mission progress; the missions step fills it in.
#include "engine/event/Event.h"

class MissionManager {
 public:
  // A daily or weekly mission became completable.
  engine::Event<> eComplatable;

  void Load();
  void Clear();
};
