#pragma once
// Remodeling: the registry of the current scene's remodelable objects; its other operations do
// nothing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

class RemodelableObject;
enum class RemodelingDecoType : int32_t;

class RemodelingManager {
 public:
  void Clear();
  // A mission report for the remodel event's missions: the value is added, or set with
  // isDirectAssignment.
  void UpdateEventMission(std::string_view missionName, int32_t value, bool isDirectAssignment);

  // Remodelable objects of the current scene, in registration order. Adding keeps duplicates;
  // removing takes the first occurrence; the lookup gives the first live object of that type, or
  // null. Objects that are gone read as absent.
  void AddRemodelableObject(RemodelableObject* obj);
  void RemoveRemodelableObject(RemodelableObject* obj);
  RemodelableObject* GetRemodelableObject(RemodelingDecoType type) const;
  void ClearRemodelableObjects() { _remodelableList.clear(); }
  const std::vector<engine::Handle<RemodelableObject>>& RemodelableList() const { return _remodelableList; }

 private:
  std::vector<engine::Handle<RemodelableObject>> _remodelableList;
};
