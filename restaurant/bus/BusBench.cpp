/*
 * Claims taps by reporting the largest int32 value as its layer, which no other target can exceed.
 */
#include "restaurant/bus/BusBench.h"

#include <limits>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/core/GameObject.h"
#include "world/touch/TouchSlots.h"

void BusBench::Subscribe() { SubscribeTouchSlots(this); }

int32_t BusBench::GetLayer() { return std::numeric_limits<int32_t>::max(); }

float BusBench::GetYPos() { return transform().position().y; }
