#pragma once
// The third kind of station mission. Nothing creates or runs it: each of its operations throws
// std::logic_error (not implemented).
#include "missions/stations/Mission.h"

class CookwareMission : public Mission {
 public:
  template <class V>
  void Visit(V&) {}

  std::string GetTitleName() const override;
  void StartMission() override;
  void NextMission() override;
  void UpdateMission(const std::string& missionName, int32_t val) override;
  int32_t GetCurrentMissionNum() const override;
  int32_t GetLastMissionNum() const override;
};
