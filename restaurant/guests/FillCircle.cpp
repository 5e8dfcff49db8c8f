/*
 * Uses the object's active flag as the only record of use, so hiding the ring also returns it to
 * the pool.
 */
#include "restaurant/guests/FillCircle.h"

#include "engine/core/GameObject.h"

bool FillCircle::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }

void FillCircle::Enable() {
  if (gameObject()) gameObject()->SetActive(true);
}

void FillCircle::Disable() {
  if (gameObject()) gameObject()->SetActive(false);
}
