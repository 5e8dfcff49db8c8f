/*
 * Punches on a tap, then starts a non-looping skeleton animation on track 0.
 */
#include "housing/furniture/Furniture_Pengmaster_003.h"

void Furniture_Pengmaster_003::Selected() {
  PunchAndSelect();
  if (engine::SkeletonRenderer* skeleton = _skeletonAnimation.Get()) skeleton->state().SetAnimation(0, "Idle", false);
}
