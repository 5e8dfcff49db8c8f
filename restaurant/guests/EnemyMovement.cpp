/*
 * Stops a trouble-maker in its waiting pose, disarming movement before the arrival callback so
 * that a walk begun there is not cancelled.
 */
#include "restaurant/guests/EnemyMovement.h"

#include "world/characters/SpineController.h"

void EnemyMovement::StopMove() {
  if (SpineController* spine = Skeleton()) spine->PlayAnimationByName("Wait", true);
  Disarm();
  CallArrival();
}
