#include "restaurant/guests/CelebController.h"

CelebController::~CelebController() = default;
