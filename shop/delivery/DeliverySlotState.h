#pragma once
// The states of a delivery slot; each has one display on the slot, exactly one of them shown.
enum class DeliverySlotState : int {
  Deliveryable = 0,      // an order waits for its furniture
  LowLevel = 1,          // the player's level is below the slot's
  NotPurchased = 2,      // locked, can be bought
  NeedToPurchase = 3,    // a slot before it must be bought first
  WaitingForTime = 4,    // a delivery or a reroll wait runs
  CompletionReward = 5,  // the reward can be collected
};
