#pragma once
// The recharge arithmetic both energy counters share: whole intervals of the counted seconds
// become points up to the cap; what is left of an interval carries over unless the cap is reached.
#include <cstdint>

#include "core/TimeKeeper.h"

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

// The recharge keeper's counted seconds turned into points, the rest carried in the keeper.
inline void CatchUpMergeEnergy(TimeKeeper& keeper, int32_t& energy, int32_t maxEnergy, int32_t interval) {
  const MergeEnergyCatchUp next = ApplyMergeEnergyTime(energy, keeper.ElapsedTime(), maxEnergy, interval);
  energy = next.energy;
  keeper.SetElapsedTime(next.savedTime);
}

// An interval's point is in: the next interval counts from nothing unless the cap is reached.
inline void RestartMergeRecharge(TimeKeeper& keeper, int32_t energy, int32_t maxEnergy) {
  if (energy >= maxEnergy) return;
  keeper.SetElapsedTime(0);
  keeper.Bind();
}
