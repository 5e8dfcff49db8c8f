#pragma once
// The decoration ladder of an open station: up to ten steps, each a report key and a target, read
// from the station's static row and its player record. Clearing steps unlocks the station's
// decorations (its child objects) and raises the station's pay.
#include <cstdint>
#include <memory>
#include <string>

#include "data/model/Json_Model_CookwareDecoMission.h"
#include "missions/stations/Mission.h"
#include "state/records/Json_Client_CookwareDecoMission.h"

class DecoMission : public Mission {
 public:
  template <class V>
  void Visit(V&) {}

  // Binds the station's static row and record (the visited player's in another town).
  void Init(const std::string& cookwareName);
  bool IsClear() const { return _client && _client->IsFound; }
  // Steps cleared (decoration groups unlocked).
  int32_t EnableDecoCount() const { return _client ? _client->GetClearMissionCount() : 0; }
  // Steps of the ladder.
  int32_t DecoCount() const { return _client ? _client->GetTotalMissionCount() : 0; }
  // The target of the step before the running one (1 for the first).
  int32_t CurThreshold() const { return _client ? _client->GetThresholdNum() : 0; }

  std::string GetTitleName() const override;
  // The running step from the record: its key, its target and the saved progress. Reports of the
  // key are not counted against it.
  void StartMission() override;
  // The record moves to the next step with no progress (past the last step the ladder is found),
  // is saved, the running step is read again and the completion runs.
  void NextMission() override;
  // Shows or hides every decoration object (the children).
  void ActiveDecoObjects(bool isActive);
  // Pointing at the next decoration: the decorations carry no arrows, so nothing changes.
  void EnableArrow();
  void DisableArrow();

 private:
  Json_Model_CookwareDecoMission _model;
  std::shared_ptr<Json_Client_CookwareDecoMission> _client;
};
