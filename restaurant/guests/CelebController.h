#pragma once
// A celebrity guest: it walks the ordinary guests' tour, faster and, from level 5, eating faster.
// Its object's name is its celebrity's code name; Init binds the static row (ModelData, a copy)
// and the player's record (ClientData, shared with the record list). While registered it is in
// both of PurchaserManager's lists; it leaves CelebList only when disabled. Free for its pool
// once Disabled, like every guest.
#include <memory>

#include "data/model/Json_Model_Guest_Celeb.h"
#include "restaurant/guests/PurchaserController.h"
#include "state/records/Json_Client_Guest_Celeb.h"

class CelebController : public PurchaserController {
 public:
  static constexpr float kSpeedOffset = 0.05f;

  Json_Model_Guest_Celeb ModelData;
  std::shared_ptr<Json_Client_Guest_Celeb> ClientData;

  ~CelebController() override;

  void Init() override;
  // The row's speed through the guest speed bonus, raised by the celebrity speed bonus percent,
  // doubled in a tutorial, plus a random offset in [-0.05, 0.05].
  void SetSpeed() override;
  // The station's food time shortened by the celebrity eating bonus; a third of it in the
  // tutorial's eating step and again a third in its furniture-coin step.
  float GetAdjustedEatingTime() override;

  void Register() override;
  // Leaves the present guests; stays a present celebrity until disabled.
  void Deregister() override;
  void Disable() override;
  // The tour and the "Visit_Celeb" report.
  void Enter() override;
  // In the tutorial's celebrity step: the camera stops following and the step moves on.
  void JoinWaitingLine(CookwareWaitingHandler* cookwareWaitingHandler, int targetIndex,
                       const std::vector<engine::Vector2>& positions) override;
};
