#pragma once
// The daily-mission host: a tap (outside visited towns and tutorials) focuses on it and opens the
// popup "DaliyMission" with a punch.
#include "world/npc/NPC.h"

class NPC_DailyMission : public NPC {
 public:
  static constexpr float kFocusX = 9, kFocusY = 0.25f;
  void Awake() override;
  void Selected() override;
};
