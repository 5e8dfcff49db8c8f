#include "restaurant/InformationUpgradeManager.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <variant>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/UpgradeDataHandler.h"
#include "engine/text/Format.h"
#include "state/records/Json_Client_Information_Upgrade.h"

namespace {

using Field = std::variant<double InformationUpgradeManager::*, int32_t InformationUpgradeManager::*>;

struct Kind {
  std::string_view name;
  Field field;
  bool countKind;  // shown without a percent sign
};

const std::array<Kind, 14> kKinds{{
    {"Set_Effect_01", &InformationUpgradeManager::_IU_FoodPriceUp, false},
    {"Set_Effect_02", &InformationUpgradeManager::_IU_MackerelRate, false},
    {"Set_Effect_03", &InformationUpgradeManager::_IU_PurchaserMaxCountUp, true},
    {"Set_Effect_05", &InformationUpgradeManager::_IU_OfflienMaxTimeUp, true},
    {"Set_Effect_07", &InformationUpgradeManager::_IU_CookwareUpgradePriceDown, false},
    {"Set_Effect_09", &InformationUpgradeManager::_IU_FoodTimeDown, false},
    {"Set_Effect_10", &InformationUpgradeManager::_IU_PurchaserMoveSpeedUp, false},
    {"Set_Effect_11", &InformationUpgradeManager::_IU_PurchaserBusCountUp, true},
    {"Set_Effect_12", &InformationUpgradeManager::_IU_OfflienRewardUp, false},
    {"Set_Effect_24", &InformationUpgradeManager::_IU_RemodelChuruRewardUp, false},
    {"Set_Effect_25", &InformationUpgradeManager::_IU_CookwareBaseLvUp, true},
    {"Set_Effect_30", &InformationUpgradeManager::_IU_FeverRewardUp, false},
    {"Set_Effect_31", &InformationUpgradeManager::_IU_FeverCriticalRateUp, false},
    {"Set_Effect_32", &InformationUpgradeManager::_IU_FeverCriticalRewardUp, false},
}};

const Kind* FindKind(std::string_view name) {
  const auto it = std::find_if(kKinds.begin(), kKinds.end(), [&](const Kind& k) { return k.name == name; });
  return it == kKinds.end() ? nullptr : &*it;
}

// The kind's upgrade row; an empty row when the table lacks it.
Json_Model_Information_Upgrade RowOf(std::string_view name) {
  return DataFinder::Upgrade().FindModelInfomationUpgradeBy(name);
}

// The player's record of a row; a missed row (empty Effect_Kind) never picks one up.
std::shared_ptr<Json_Client_Information_Upgrade> RecordOf(const Json_Model_Information_Upgrade& row) {
  if (row.Effect_Kind.empty()) return nullptr;
  return DataFinder::Upgrade().FindClientlInfomationUpgradeIdxBy(row.Index);
}

}  // namespace

void InformationUpgradeManager::Init() {
  // CheckAbility may not change the record list, but walk a copy all the same.
  const auto records = Managers::Data().Client_InformationUpgradeList;
  for (const auto& record : records) {
    if (!record) continue;
    CheckAbility(DataFinder::Upgrade().FindModelInfomationUpgradeIdxBy(record->Index).Effect_Kind);
  }
}

void InformationUpgradeManager::CheckAbility(std::string_view name) {
  if (const Kind* kind = FindKind(name)) {
    const Json_Model_Information_Upgrade row = RowOf(name);
    if (const auto record = RecordOf(row)) {
      const double value = row.Stat * record->Lv;
      std::visit(
          [&](auto field) {
            using T = std::remove_reference_t<decltype(this->*field)>;
            this->*field = static_cast<T>(value);
          },
          kind->field);
    }
  }
  ObserverManager::Raise(Managers::Observer().eCheckAbility);
}

std::string InformationUpgradeManager::GetStat(std::string_view name) const {
  const Kind* kind = FindKind(name);
  if (!kind) return {};
  return std::visit(
      [&](auto field) -> std::string {
        const auto value = this->*field;
        if constexpr (std::is_integral_v<std::decay_t<decltype(value)>>) {
          return engine::text::FormatInt(value);
        } else {
          // Kind 05 is a count kind held as a double: shown as the double it is.
          return engine::text::FormatGeneral(value);
        }
      },
      kind->field);
}

std::string InformationUpgradeManager::GetNextStat(std::string_view name) const {
  const Kind* kind = FindKind(name);
  if (!kind) return {};
  const Json_Model_Information_Upgrade row = RowOf(name);
  const auto record = RecordOf(row);
  const std::string value = engine::text::FormatGeneral(row.Stat * ((record ? record->Lv : 0) + 1));
  return kind->countKind ? value : value + "%";
}

double InformationUpgradeManager::CalculationAbility(const Json_Model_Information_Upgrade& data, int32_t lv) const {
  return data.Stat * lv;
}

int32_t InformationUpgradeManager::GetPrice(const Json_Model_Information_Upgrade& data) const {
  const auto record = RecordOf(data);
  const int32_t level = record ? record->Lv : 0;
  return data.Price + std::max(0, level - 1) * data.Value;
}
