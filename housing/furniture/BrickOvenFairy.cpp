/*
 * Passes the fairy's animation event on to the line animator.
 */
#include "housing/furniture/BrickOvenFairy.h"

void BrickOvenFairy::LineMovement() {
  if (engine::Animator* line = _lineAnim.Get()) line->SetTrigger("Movement");
}
