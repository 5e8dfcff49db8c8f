#include "restaurant/guests/TipCollectorController.h"

TipCollectorController::~TipCollectorController() = default;
