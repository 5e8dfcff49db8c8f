#include "restaurant/guests/PurchaserEmotion.h"

bool PurchaserEmotion::IsPoolable() const { return !_hasOwner; }
