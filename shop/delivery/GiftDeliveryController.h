#pragma once
// The gift slot: opens without a charge. Its reward is one random inventory item, as many as the
// order has lines plus the furniture sets' delivery bonus.
#include "shop/delivery/DeliveryController.h"

class GiftDeliveryController : public DeliveryController {
 public:
  void PerformCompletionReward() override;
  void GainReward() override;
};
