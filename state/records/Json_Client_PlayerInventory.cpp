#include "state/records/Json_Client_PlayerInventory.h"

#include <cmath>
#include <optional>

#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "state/GameManager.h"

namespace {

constexpr int32_t kCoinIndex = 100;
constexpr int32_t kChurIndex = 104;
// Whole amounts a double keeps exactly, and the digits a big number keeps exactly.
constexpr double kMaxExactDouble = 9007199254740992.0;  // 2^53
constexpr int64_t kMaxExactExponent10 = engine::BigNumber::kDigits - 1;
// An item holds 9999; the records of a purchase made at the cap carry one more (the grant then cuts
// it), and the server keeps those.
constexpr int64_t kMaxCarriedItem = GameManager::kMaxItemQuantity + 1;

bool AmountWithinBounds(const Json_Client_PlayerInventory& r) {
  const bool big = r.Index == kCoinIndex || r.Index == kChurIndex;
  if (big) {
    const std::optional<engine::BigNumber> amount = engine::BigNumber::Parse(r.value);
    return amount && *amount >= 0 && amount->Exponent10() <= kMaxExactExponent10;
  }
  const std::optional<double> amount = engine::text::ParseDouble(r.value);
  if (!amount || !IsCount(*amount)) return false;
  if (Json_Client_PlayerInventory::IsCurrencyIndex(r.Index)) return *amount <= kMaxExactDouble;
  return *amount <= static_cast<double>(kMaxCarriedItem) && *amount == std::floor(*amount);
}

}  // namespace

const RowBounds<Json_Client_PlayerInventory>& Json_Client_PlayerInventory::Bounds() {
  static const RowBounds<Json_Client_PlayerInventory> bounds = {{"value", &AmountWithinBounds}};
  return bounds;
}

// Saved rows are paired by Index and supply value, owned and notice.
void PlayerInventoryLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.value = saved.value;
    row.owned = saved.owned;
    row.notice = saved.notice;
  });
}

PlayerInventoryLoader::List PlayerInventoryLoader::ReadSavedRows(std::string_view text) {
  return WithinBounds(BuildRecordRows<Row>(text, "inventory", [](const engine::json::In& element, Row& row) {
    auto index = record_io::MemberInt(element.Member("Index"));
    auto value = record_io::MemberText(element.Member("value"));
    auto owned = record_io::MemberBool(element.Member("owned"));
    auto notice = record_io::MemberBool(element.Member("notice"));
    if (!index || !value || !owned || !notice) throw RecordLoadError("inventory row member unreadable");
    row.Index = *index;
    row.value = std::move(*value);
    row.owned = *owned;
    row.notice = *notice;
  }), Row::Bounds(), "PlayerInventory");
}

PlayerInventoryLoader::PlayerInventoryLoader() : ReadWriteJsonData(StorableDataType::PlayerInventory) {}
