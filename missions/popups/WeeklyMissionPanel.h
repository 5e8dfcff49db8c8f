#pragma once
// The weekly page: its main row is the first "WeeklyMain" row of the whole record list, its boxes
// the other weekly missions, N 7; refilled on the weekly reset. The main claim reports nothing.
#include "missions/popups/RegularMissionPanel.h"

class WeeklyMissionPanel : public RegularMissionPanel {
 public:
  static constexpr int32_t kNeeded = 7;

  // A page object under parent.
  static WeeklyMissionPanel* Make(engine::GameObject* parent);

  void Init() override;
  std::string GetTime() const override;
  void OnCompleted() override;

 protected:
  const RecordList<Json_Client_DailyMission>& Rows() const override;
  engine::Event<>& ResetEvent() const override;
  const char* MainCategory() const override { return "WeeklyMain"; }
  int32_t Needed() const override { return kNeeded; }
};
