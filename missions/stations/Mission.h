#pragma once
// A cooking-station mission of a station place: the opening mission (RecipeMission) or the
// decoration ladder (DecoMission); a third kind, CookwareMission, is never run. The station
// controller starts them; the station-mission button shows the running step's progress against
// its target.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"

class Mission : public engine::Component {
 public:
  std::string CookwareName;
  std::string CurMissionName;
  int32_t CurProgressCount = 0;
  int32_t CurSuccessCount = 0;
  int32_t CurrencyType = 0;
  int32_t CurrencyValue = 0;
  int32_t RecipeType = 0;
  int32_t RecipeValue = 0;
  // Run once when the whole mission completes, then cleared.
  std::function<void()> eCompleted;

  bool IsCompletable() const { return CurProgressCount >= CurSuccessCount; }
  int32_t CurMissionNum() const { return GetCurrentMissionNum(); }
  int32_t LastMissionNum() const { return GetLastMissionNum(); }

  virtual std::string GetTitleName() const = 0;
  virtual void StartMission() = 0;
  // The collected step is done and the mission moves on.
  virtual void NextMission() = 0;
  // Counts a progress report of the running step's key.
  virtual void UpdateMission(const std::string& missionName, int32_t val) = 0;
  // The running step's number (from 1) and the number of steps.
  virtual int32_t GetCurrentMissionNum() const = 0;
  virtual int32_t GetLastMissionNum() const = 0;
  // Runs and clears eCompleted.
  virtual void CompleteMission();
};
