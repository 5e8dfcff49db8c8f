#include "restaurant/stations/CookwareWaitingHandler.h"

void CookwareWaitingHandler::SortingLine() {}
