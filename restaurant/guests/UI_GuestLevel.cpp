/*
 * A badge counts as free from construction on, because its flag starts false.
 */
#include "restaurant/guests/UI_GuestLevel.h"

bool UI_GuestLevel::IsPoolable() const { return !IsActivated; }
