#pragma once
// The tip collector, who picks up the tips for the player. Free for its pool once Disabled, like every guest.
#include "restaurant/guests/PurchaserController.h"

class TipCollectorController : public PurchaserController {
 public:
  ~TipCollectorController() override;
};
