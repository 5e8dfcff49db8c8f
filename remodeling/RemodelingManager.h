#pragma once
// Remodeling: its operations do nothing.
#include <cstdint>
#include <string_view>

class RemodelingManager {
 public:
  void Clear();
  // A mission report for the remodel event's missions: the value is added, or set with
  // isDirectAssignment.
  void UpdateEventMission(std::string_view missionName, int32_t value, bool isDirectAssignment);
};
