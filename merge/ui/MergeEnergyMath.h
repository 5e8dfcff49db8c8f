#pragma once
// The recharge arithmetic both energy counters share: whole intervals of the counted seconds
// become points up to the cap; what is left of an interval carries over unless the cap is reached.
#include <cstdint>

struct MergeEnergyCatchUp {
  int32_t energy = 0;
  int32_t savedTime = 0;
};

inline MergeEnergyCatchUp ApplyMergeEnergyTime(int32_t energy, int32_t savedTime, int32_t maxEnergy, int32_t interval) {
  if (energy >= maxEnergy) return {energy, 0};
  const int64_t raised = static_cast<int64_t>(energy) + savedTime / interval;
  if (raised >= maxEnergy) return {maxEnergy, 0};
  return {static_cast<int32_t>(raised), savedTime % interval};
}
