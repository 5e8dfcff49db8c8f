#pragma once
// The diamond slot: opens for 1200 diamonds once the slot numbered one below it is bought (until
// then it shows NeedToPurchase, and a tap points its arrow at that slot for a moment); it takes
// no tap while a tutorial runs. Its reward, the order's quantities summed, is granted by the
// server with the row as the grant leaves it (the next order in place) as the dump; the finished
// order stays until the grant succeeds, so a refusal leaves the reward to collect again.
#include "shop/delivery/DeliveryController.h"

class DiamondDeliveryController : public DeliveryController {
 public:
  static constexpr int32_t kOpenPrice = 1200;
  static constexpr float kArrowSeconds = 0.75f;

  engine::GameObject* _arrow = nullptr;

  void Awake() override;
  void PerformCompletionReward() override;
  void GainReward() override;
  void OnSeleted() override;
  void EarnComplete();

  bool IsClaiming() const { return _isClaiming; }

 protected:
  DeliverySlotState LockedState() const override;
  void CollectReward() override;
  bool TakesTaps() const override;

 private:
  bool _isClaiming = false;
};
