#pragma once
// A cooking-station mission of a station place: the opening mission (RecipeMission) or the
// decoration ladder (DecoMission). The station controller starts them; the station-mission button
// shows the running step's progress against its target.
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

  virtual std::string GetTitleName() const = 0;
  virtual void StartMission() = 0;
  // Runs and clears eCompleted.
  virtual void CompleteMission();
  // The collected step is done and the mission moves on; here it completes.
  virtual void NextMission() { CompleteMission(); }
};
