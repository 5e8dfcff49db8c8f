#include "restaurant/payment/Tip_Coin.h"

bool Tip_Coin::IsPoolable() const { return !_isConnected; }
