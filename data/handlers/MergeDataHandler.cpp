#include "data/handlers/MergeDataHandler.h"

#include <climits>
#include <string>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"

namespace {

DataManager& Store() { return Managers::Data(); }

}  // namespace

int32_t MergeDataHandler::GetMergeMaxExp(int32_t currentLevel) const {
  const auto& rows = Store().Model_MergeLvList;
  if (currentLevel >= static_cast<int32_t>(rows.size())) return INT32_MAX;
  return lookup::FindValueBy(rows, &Json_Model_MergeLv::Lv, currentLevel + 1).Exp;
}

int32_t MergeDataHandler::GetMergeItemExp(int32_t itemLevel) const {
  return lookup::FindValueBy(Store().Model_MergeItemExpList, &Json_Model_MergeItemExp::Lv, itemLevel).Exp;
}

std::shared_ptr<Json_Client_MergeItemLog> MergeDataHandler::FindClientMergeItemLogBy(std::string_view name) const {
  auto make = [&] {
    Json_Client_MergeItemLog record;
    record.ItemName = std::string(name);
    return record;
  };
  return lookup::FindOrCreate(
      Store().Client_MergeItemLog, [&](const Json_Client_MergeItemLog& r) { return r.ItemName == name; }, make,
      !name.empty());
}
