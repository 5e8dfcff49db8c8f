#include "restaurant/guests/EnemyController.h"

EnemyController::~EnemyController() = default;
