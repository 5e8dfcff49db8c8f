#pragma once
// The decoration ladder of an open station: up to ten steps, each a report key and a target, read
// from the station's static row and its player record. The running step counts the hub's
// progress reports of its key (a "Wait_Time" step counts its own one-second ticks); a step at its
// target moves the ladder on, saves the record and unlocks the next decoration group. Groups are
// the children (each a CookwareDeco) sharing the name part before the first "-", in order of first
// appearance; group k opens with step k+1.
// In a visited town the ladder does not run: the decorations show the visited player's progress,
// nothing counts, nothing is saved or reported.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Json_Model_CookwareDecoMission.h"
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"
#include "missions/stations/Mission.h"
#include "state/records/Json_Client_CookwareDecoMission.h"

class CookwareDeco;

class DecoMission : public Mission {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Binds the station's static row and record (the visited player's in another town).
  void Init(const std::string& cookwareName);
  bool IsClear() const { return _client && _client->IsFound; }
  // Steps cleared (decoration groups unlocked).
  int32_t EnableDecoCount() const { return _client ? _client->GetClearMissionCount() : 0; }
  // Steps of the ladder.
  int32_t DecoCount() const { return _client ? _client->GetTotalMissionCount() : 0; }
  // The target of the step before the running one (1 for the first).
  int32_t CurThreshold() const { return _client ? _client->GetThresholdNum() : 0; }
  int32_t GetCurrentMissionNum() const override { return _client ? _client->GetCurrentMissionNum() : 0; }
  int32_t GetLastMissionNum() const override { return DecoCount(); }

  std::string GetTitleName() const override;
  // The running step from the record: its key, its target and its progress (the present value
  // for keys the player state holds); "Wait_Time" starts the one-second ticks. Subscribes to the
  // hub's progress reports once.
  void StartMission() override;
  // Counts a report of the running step's key (capped at the target) and saves; at the target the
  // ladder moves on, the stations' mission walk runs again and the two accumulation reports go.
  void UpdateMission(const std::string& missionName, int32_t val) override;
  // The record's next step with no progress; past the last step the ladder completes. Saved, and
  // the decorations follow.
  void NextMission() override;
  // The ladder is found; eCompleted runs; reports are no longer counted.
  void CompleteMission() override;
  // Shows or hides every decoration object (the children).
  void ActiveDecoObjects(bool isActive);
  // Points at the first decoration of the group the running step unlocks (none on the last step).
  void EnableArrow();
  void DisableArrow();

  bool IsWaiting() const { return WaitingTimeRoutine.IsRunning(); }
  const std::vector<std::vector<engine::Handle<CookwareDeco>>>& DecoGroups() const { return _decoList; }

 private:
  void BuildDecoGroups();
  void UpdateDecoObject();
  void StartWaitTime();
  void StopWaitTime();
  engine::Routine WaitingTime();
  bool Runs() const;

  Json_Model_CookwareDecoMission _model;
  std::shared_ptr<Json_Client_CookwareDecoMission> _client;
  bool _isAllDecoUnlocked = false;
  std::vector<std::vector<engine::Handle<CookwareDeco>>> _decoList;
  engine::RoutineHandle WaitingTimeRoutine;
  // The one-second wait every tick of the waiting routine shares.
  const engine::WaitSeconds _waitSeconds{1.0f};
};
