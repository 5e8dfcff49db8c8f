#pragma once
// A marker on popups that vibrate the device when shown; it has no behaviour of its own.
#include "engine/core/Component.h"

class Popup_Haptic : public engine::Component {};
