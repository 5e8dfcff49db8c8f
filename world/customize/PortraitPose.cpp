/*
 * Draws a pose number that differs from the last one and plays it; callers keep the returned
 * number for the next call.
 */
#include "world/customize/PortraitPose.h"

#include <fmt/format.h>

#include "engine/random/Random.h"
#include "world/characters/SpineController.h"

namespace portrait_pose {

int NextPose(int last) {
  if (last < 1 || last > 3) return engine::Random::Range(1, 4);
  // The two remaining poses: 1 leaves {2, 3}, 2 leaves {1, 3} and 3 leaves {1, 2}.
  const int others[2] = {last == 1 ? 2 : 1, last == 3 ? 2 : 3};
  return others[engine::Random::Range(0, 2)];
}

int PlayNextPose(SpineController* portrait, int last) {
  const int pose = NextPose(last);
  if (portrait) portrait->PlayAnimationByName(fmt::format("Pose_{0}", pose), true);
  return pose;
}

}  // namespace portrait_pose
