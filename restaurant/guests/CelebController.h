#pragma once
// A celebrity guest. Free for its pool once Disabled, like every guest.
#include "restaurant/guests/PurchaserController.h"

class CelebController : public PurchaserController {
 public:
  ~CelebController() override;
};
