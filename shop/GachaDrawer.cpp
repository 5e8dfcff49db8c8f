#include "shop/GachaDrawer.h"

#include <string>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/random/Random.h"

RewardData GachaDrawer::DrawOtherPlayerRewards() {
  const auto& gifts = Managers::Data().Model_Guest_GiftList;
  const int kinds = gifts.empty() ? 3 : 4;
  switch (engine::Random::Range(0, kinds)) {
    case 0: return {"Coin", "100", std::to_string(engine::Random::Range(1, 1001))};
    case 1: return {"FishCoin", "102", std::to_string(engine::Random::Range(1, 500))};
    case 2: return {"GoldScoop", "105", std::to_string(engine::Random::Range(1, 3))};
    default: {
      const auto& gift = gifts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(gifts.size())))];
      return {gift.CodeName, std::to_string(gift.Index), "1"};
    }
  }
}
