#pragma once
// The remodel of the food market: the Chur reward of the remodel in progress, the station reset
// with the reload of the town, the pending-reward mark in the player row, the start of the balloon
// fever that pays it, and the remodel-event mission counts.
//
// The pending mark (IsRemodelingReward, SavedRemodelingRewardValue) is saved before the reset
// saves the stations, decoration missions and coins, so a stop at any point of the reset leaves
// the reward pending and the next return reopens the fever. A remodel made while an earlier reward
// is still pending keeps that reward. It also keeps the registry of the current scene's remodelable
// objects.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/BigNumber.h"

class RemodelableObject;
enum class RemodelingDecoType : int32_t;

class RemodelingManager {
 public:
  static constexpr float kFeverDelay = 0.3f;
  static constexpr float kCameraMoveTime = 0.5f;
  static constexpr float kCameraX = -54;
  static constexpr float kCameraY = 10;

  const engine::BigNumber& RemodelingReward() const { return _remodelingReward; }
  void SetRemodelingReward(double value);

  void Clear();

  // The station reset of a remodel and the reload of the town behind the ink transition; the end
  // step opens the fever (or, with isTutorial, leaves that to the fever tutorial).
  void CookwareReset(bool isTutorial);
  // The fever tutorial while the tutorial key Remodel is held, else the fever; nothing while the
  // reset is still running (its end step asks once it is over).
  void TryRemodelingFever();
  // Opens "Remodeling_Fever" 0.3 s later, touches blocked until then, while a reward is pending
  // and no fever result is being credited.
  void StartRemodelingFever();
  // Whether the reset is between its start and its end step.
  bool IsResetting() const { return _isResetting; }
  // Set by the fever's close while its coins and Chur wait to be credited.
  void SetCrediting(bool crediting) { _isCrediting = crediting; }
  bool IsCrediting() const { return _isCrediting; }

  // A mission report for the remodel event's missions: the value is added, or set with
  // isDirectAssignment.
  void UpdateEventMission(std::string_view missionName, int32_t value, bool isDirectAssignment);
  // Reports a remodel ("Play_Remodeling") and the summed and largest level of the enabled stations
  // ("Remodel_LevelSum", "Remodel_LevelMax") to the missions.
  void UpdateAccumulationEventMission();

  // Remodelable objects of the current scene, in registration order. Adding keeps duplicates;
  // removing takes the first occurrence; the lookup gives the first live object of that type, or
  // null. Objects that are gone read as absent.
  void AddRemodelableObject(RemodelableObject* obj);
  void RemoveRemodelableObject(RemodelableObject* obj);
  RemodelableObject* GetRemodelableObject(RemodelingDecoType type) const;
  void ClearRemodelableObjects() { _remodelableList.clear(); }
  const std::vector<engine::Handle<RemodelableObject>>& RemodelableList() const { return _remodelableList; }

 private:
  // Writes the pending mark for the stored reward into the player row and saves it.
  void MarkRewardPending();
  void ResetEnd(bool isTutorial);

  engine::BigNumber _remodelingReward;
  bool _isResetting = false;
  bool _isCrediting = false;
  std::vector<engine::Handle<RemodelableObject>> _remodelableList;
};
