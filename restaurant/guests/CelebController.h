#pragma once
// A celebrity guest. Free for its pool once Disabled, like every guest.
#include <memory>

#include "data/model/Json_Model_Guest_Celeb.h"
#include "restaurant/guests/PurchaserController.h"
#include "state/records/Json_Client_Guest_Celeb.h"

class CelebController : public PurchaserController {
 public:
  ~CelebController() override;

  // ---- what the station's payment reads
  // The celebrity's static row (a copy) and the player's record of it (shared with the records).
  Json_Model_Guest_Celeb ModelData;
  std::shared_ptr<Json_Client_Guest_Celeb> ClientData;
};
