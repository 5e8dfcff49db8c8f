#pragma once
// Mission progress; the missions step fills it in.
#include "engine/event/Event.h"

class MissionManager {
 public:
  void ResetWeeklyMission();
  void DrawDailyMission();
  // A daily or weekly mission became completable.
  engine::Event<> eComplatable;

  void Load();
  void Clear();
};
