#include "restaurant/payment/Tip_Pocket.h"

bool Tip_Pocket::IsPoolable() const { return !_isConnected; }
