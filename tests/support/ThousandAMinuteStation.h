#pragma once
// A found cooking station outside any scene that earns 1,000 coins a minute (500 every 30 s), for
// tests of what scales with the town's income.
#include <memory>

#include "data/model/Json_Model_Cookware.h"
#include "restaurant/stations/CookwareStation.h"
#include "state/records/Json_Client_Cookware.h"

namespace testing_support {

class ThousandAMinute : public CookwareStation {
 public:
  ThousandAMinute() {
    model_.Index = 1;
    model_.CodeName = "Cookware_Cauldron";
    model_.FoodTime = 30;
    model_.Price = 500;
    record_ = std::make_shared<Json_Client_Cookware>();
    record_->Index = 1;
    record_->CookwareLv = 1;
    record_->IsFound = true;
  }
  const Json_Model_Cookware& ModelCookware() const override { return model_; }
  std::shared_ptr<Json_Client_Cookware> ClientCookware() const override { return record_; }
  int32_t EnabledDecoCount() const override { return 0; }

 private:
  Json_Model_Cookware model_;
  std::shared_ptr<Json_Client_Cookware> record_;
};

}  // namespace testing_support
