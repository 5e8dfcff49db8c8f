#pragma once
// The daily page: its main row is the first "Main" row of the active daily missions (none: the
// page shows no header), its boxes the other active daily missions, N 4; refilled on the daily
// reset. The main claim reports "Clear_AllDailyMission" and "Clear_WeeklyMission" and asks for
// the diamonds.
#include "missions/popups/RegularMissionPanel.h"

class DailyMissionPanel : public RegularMissionPanel {
 public:
  static constexpr int32_t kNeeded = 4;

  // A page object under parent.
  static DailyMissionPanel* Make(engine::GameObject* parent);

  void Init() override;
  std::string GetTime() const override;
  void OnCompleted() override;

 protected:
  const RecordList<Json_Client_DailyMission>& Rows() const override;
  engine::Event<>& ResetEvent() const override;
  const char* MainCategory() const override { return "Main"; }
  int32_t Needed() const override { return kNeeded; }
};
