#include "restaurant/payment/CookwarePaymentHandler.h"

#include "restaurant/stations/Cookware.h"

void CookwarePaymentHandler::Bind(Cookware* cookware) { _cookware = cookware; }

void CookwarePaymentHandler::PerformPayment() {}

void CookwarePaymentHandler::TouchToCoinBonus() {}
