#include "restaurant/guests/PoliceController.h"

PoliceController::~PoliceController() = default;
