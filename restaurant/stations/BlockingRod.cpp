/*
 * Shows and hides a barrier by switching its whole game object.
 */
#include "restaurant/stations/BlockingRod.h"

#include "engine/core/GameObject.h"

void BlockingRod::Enable() { gameObject()->SetActive(true); }

void BlockingRod::Disable() { gameObject()->SetActive(false); }
