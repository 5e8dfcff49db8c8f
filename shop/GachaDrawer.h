#pragma once
// Draws of the reward reveals. The visit reward: one of four kinds with equal chance: coins
// ("Coin", "100", 1..1000), fish coins ("FishCoin", "102", 1..499), gold scoops ("GoldScoop",
// "105", 1..2) or one random gift item (its code name, its index, 1).
#include "account/RewardData.h"
#include "engine/core/Component.h"

class GachaDrawer : public engine::Component {
 public:
  RewardData DrawOtherPlayerRewards();
};
