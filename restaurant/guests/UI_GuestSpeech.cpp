/*
 * A new bubble is free until something sets its flag.
 */
#include "restaurant/guests/UI_GuestSpeech.h"

bool UI_GuestSpeech::IsPoolable() const { return !IsActivated; }
