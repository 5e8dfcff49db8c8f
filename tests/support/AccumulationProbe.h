#pragma once
// Watches the accumulation reports of one mission key: an achievement row of that key takes the
// last value reported (an accumulation sets the achievement's count). Its row comes first, so it is
// the one found even where the tables have an achievement of that key.
#include <memory>
#include <string>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/model/Json_Model_Achievement.h"
#include "state/records/Json_Client_Achievement.h"

namespace testing_support {

class AccumulationProbe {
 public:
  explicit AccumulationProbe(const std::string& key, int32_t index = 9900) {
    DataManager& data = Managers::Data();
    Json_Model_Achievement row;
    row.Index = index;
    row.AchieveName = key;
    data.Model_AchievementList.insert(data.Model_AchievementList.begin(), row);
    record_ = std::make_shared<Json_Client_Achievement>();
    record_->Index = index;
    record_->CurrentCount = kNothing;
    data.Client_AchievementList.insert(data.Client_AchievementList.begin(), record_);
  }
  static constexpr int32_t kNothing = -99999;
  // The last value reported, kNothing before any.
  int32_t Last() const { return record_->CurrentCount; }
  void Reset() { record_->CurrentCount = kNothing; }

 private:
  std::shared_ptr<Json_Client_Achievement> record_;
};

}  // namespace testing_support
