#pragma once
// The police, who chase the trouble-makers away. Free for its pool once Disabled, like every guest.
#include "restaurant/guests/PurchaserController.h"

class PoliceController : public PurchaserController {
 public:
  ~PoliceController() override;
};
