#pragma once
// A trouble-making guest. Free for its pool once Disabled, like every guest.
#include "restaurant/guests/PurchaserController.h"

class EnemyController : public PurchaserController {
 public:
  ~EnemyController() override;
};
