#pragma once
// The fish-coin slot: opens for 500 diamonds; once bought, the diamond slot decides its state
// again. Its reward is the order's quantities summed, in fish coins.
#include "shop/delivery/DeliveryController.h"

class FishCoinDeliveryController : public DeliveryController {
 public:
  static constexpr int32_t kOpenPrice = 500;

  void Awake() override;
  void PerformCompletionReward() override;
  void PurchaseProcessing() override;
  void GainReward() override;
};
