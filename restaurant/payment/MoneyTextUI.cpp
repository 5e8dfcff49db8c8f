#include "restaurant/payment/MoneyTextUI.h"

bool MoneyTextUI::IsPoolable() const { return !IsActivated; }
