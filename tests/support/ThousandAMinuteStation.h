#pragma once
// Found cooking stations outside any scene for tests of what scales with the town's income: one
// that earns a given number of coins a minute (a dish every 30 s at half that price), and one that
// earns 1,000 coins a minute (500 every 30 s).
#include <memory>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/model/Json_Model_Cookware.h"
#include "restaurant/stations/CookwareStation.h"
#include "state/records/Json_Client_Cookware.h"

namespace testing_support {

class StationEarning : public CookwareStation {
 public:
  explicit StationEarning(int perMinute) {
    model_.Index = 1;
    model_.CodeName = "Cookware_Cauldron";
    model_.FoodTime = 30;
    model_.Price = perMinute / 2;
    record_ = std::make_shared<Json_Client_Cookware>();
    record_->Index = 1;
    record_->CookwareLv = 1;
    record_->IsFound = true;
  }
  const Json_Model_Cookware& ModelCookware() const override { return model_; }
  std::shared_ptr<Json_Client_Cookware> ClientCookware() const override { return record_; }
  int32_t EnabledDecoCount() const override { return 0; }

  // Empties the tables whose bonuses would change a dish's price, so the stations earn exactly
  // their own amount.
  static void ClearPriceBonuses() {
    DataManager& data = Managers::Data();
    data.Model_CookwareSkinList.clear();
    data.Client_CookwareSkinList.clear();
    data.Model_RecipeUpgradeList.clear();
    data.Client_RecipeUpgradeList.clear();
    data.Model_SpecialDecoList.clear();
    data.Model_DecoPoint_RewardList.clear();
    data.Model_RemodelingList.clear();
    data.Model_ShopFurnitureSlotList.clear();
    data.Model_LandmarkList.clear();
  }

 private:
  Json_Model_Cookware model_;
  std::shared_ptr<Json_Client_Cookware> record_;
};

class ThousandAMinute : public StationEarning {
 public:
  ThousandAMinute() : StationEarning(1000) {}
};

}  // namespace testing_support
