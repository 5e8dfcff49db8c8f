#pragma once
// Drives the mission manager from test buttons: load, daily draw, weekly reset, a report.
#include <string>

#include "engine/core/Component.h"

class TestMission : public engine::Component {
 public:
  void LoadMission();
  void DrawDailyMission();
  void DrawWeeklyMission();
  void UpdateMission(const std::string& name, int count);
};
