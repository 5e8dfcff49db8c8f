/*
 * Moves a mission row from active to completable to claimed and pays its reward. ChangeCount adds
 * progress and hands over to Complatable at the target. Complete then takes one of two roads:
 * diamonds are requested through GameManager and the live row is claimed in EarnComplete once the
 * done callback runs, while other currencies are claimed, saved and paid on the spot. Targets,
 * currency and category come from the static row of the same Index.
 */
#include "state/records/Json_Client_DailyMission.h"

#include <optional>
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/utils/Random.h"
#include "data/DataManager.h"
#include "engine/text/Format.h"
#include "missions/MissionManager.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"

namespace {

// The static daily-mission row of an Index (an empty row when none has it).
Json_Model_DailyMission StaticRow(int32_t index) {
  for (const auto& row : Managers::Data().Model_DailyMissionList)
    if (row.Index == index) return row;
  return {};
}

constexpr int32_t kClaimed = 3;

void RaiseComplete() {
  MissionManager& missions = Managers::Mission();
  if (missions.eComplete.HasHandlers()) missions.eComplete.Invoke();
}

void WriteAudit(const char* type, const std::string& codeName) {
  if (ServerManager* server = Managers::Server()) server->OnLog(type, codeName, "1", false);
}

// The inventory index a reward of the currency is paid in; none for a currency without one.
std::optional<int32_t> RewardItemIndex(MoneyType currency) {
  // RandomGift draws one inventory row of type 1 or 2 at each call, so the caller must keep the
  // result and use it for both the popup and the gain.
  switch (currency) {
    case MoneyType::FishCoin: return 102;
    case MoneyType::GoldScoop: return 105;
    case MoneyType::Chur: return 104;
    case MoneyType::Catnip: return 103;
    case MoneyType::CoffeeBeans: return 106;
    case MoneyType::RandomGift: {
      std::vector<int32_t> items;
      for (const auto& row : Managers::Data().Model_PlayerInventoryList)
        if (row && (row->type == 1 || row->type == 2)) items.push_back(row->Index);
      if (items.empty()) return std::nullopt;
      return Murkhollow::Utils::Random::ShuffleList(items).front();
    }
    default: return std::nullopt;
  }
}

}  // namespace

void Json_Client_DailyMission::ChangeCount(int32_t count) {
  const Json_Model_DailyMission model = StaticRow(Index);
  // A finished mission takes no more progress; its count is set to the static target again,
  // without raising eChanged.
  if (State == 2 || State == 3) {
    CurrentCount = model.SuccessCount;
    return;
  }
  // A mission not drawn for the period (State 0) ignores progress.
  if (State != 1) return;
  CurrentCount += count;
  // Runs before eChanged so that subscribers see the final state. With a target of 5, a count of 4
  // and 3 added, the count reaches 7, is set back to 5 and State becomes 2.
  if (CurrentCount >= model.SuccessCount) Complatable();
  eChanged.Invoke(this);
}

void Json_Client_DailyMission::Complatable() {
  if (State == 3) return;
  CurrentCount = StaticRow(Index).SuccessCount;
  State = 2;
  Managers::Mission().eComplatable.Invoke();
}

namespace {

// The server road of a diamond claim: the main missions only.
struct DiamondClaim {
  const char* reason;
  const char* cause;
  int32_t subId;
};

// Reason and subId together form the earn path, so IsClaimWaiting and Complete both take them from
// here and agree on which call is in flight.
std::optional<DiamondClaim> DiamondClaimOf(const Json_Model_DailyMission& model) {
  if (model.Category == "Main") return DiamondClaim{"DailyMissionComplete", "DailyMission", 0};
  if (model.Category == "WeeklyMain") return DiamondClaim{"WeeklyMissionComplete", "WeeklyMission", 1};
  return std::nullopt;
}

}  // namespace

bool Json_Client_DailyMission::IsClaimWaiting() const {
  const Json_Model_DailyMission model = StaticRow(Index);
  if (model.Currency != static_cast<int32_t>(MoneyType::Diamond)) return false;
  const std::optional<DiamondClaim> claim = DiamondClaimOf(model);
  return claim && PlayerLogic::IsCashCallWaiting(PlayerLogic::EarnPath(claim->reason, claim->subId));
}

void Json_Client_DailyMission::Complete() {
  if (State == kClaimed) return;
  const Json_Model_DailyMission model = StaticRow(Index);
  if (model.Currency == static_cast<int32_t>(MoneyType::Diamond)) {
    const std::optional<DiamondClaim> claim = DiamondClaimOf(model);
    if (!claim) {
      RaiseComplete();
      return;
    }
    // The list as it will be once the server has granted the diamonds; the live row waits.
    RecordList<Json_Client_DailyMission> copy =
        ParseRecordRows<Json_Client_DailyMission>(RecordRowsToJson(Managers::Data().Client_DailyMissionList));
    // The copy was rebuilt from JSON text, so its rows are separate objects and marking one
    // claimed leaves the live row unchanged.
    for (const auto& row : copy)
      if (row && row->Index == Index) row->State = kClaimed;
    // The callback keeps the Index, not this row, and searches the live list when the answer
    // comes; if the row is no longer there, nothing happens.
    const int32_t index = Index;
    // Refused while the same claim is still in flight: nothing is claimed yet.
    DiamondEarn earn{.type = claim->reason,
                     .subId = claim->subId,
                     .value = static_cast<double>(model.Quantity),
                     .cause = claim->cause,
                     .dump = ServerManager::CreateDump("DailyMission", RecordRowsToJson(copy)),
                     .isEffect = true};
    earn.done = [index] {
      for (const auto& row : Managers::Data().Client_DailyMissionList)
        if (row && row->Index == index) {
          row->EarnComplete();
          return;
        }
    };
    const bool sent = Managers::Game().EarnDiamond(std::move(earn));
    // Raised as soon as the request is sent, while State is still unclaimed; EarnComplete raises
    // it again after the grant.
    if (sent) RaiseComplete();
    return;
  }

  // Claimed and saved before paying, so a second call made during the popup or the gain stops at
  // the first check.
  State = kClaimed;
  Managers::Data().Save(StorableDataType::DailyMission, false);
  // A currency without an inventory item skips popup and gain, yet the mission stays claimed.
  if (const std::optional<int32_t> item = RewardItemIndex(static_cast<MoneyType>(model.Currency))) {
    const std::string quantity = engine::text::FormatInt(model.Quantity);
    Managers::Data().ShowReward({RewardData{"Currency", engine::text::FormatInt(*item), quantity}});
    Managers::Game().GainPlayerItem(*item, "DailyMission", engine::BigNumber(model.Quantity), nullptr);
  }
  // "Main" and "WeeklyMain" write no audit line here; theirs is written in EarnComplete.
  if (model.Category == "Daily" || model.Category == "Sub") WriteAudit("DailyMission", model.CodeName);
  else if (model.Category == "Weekly") WriteAudit("WeeklyMission", model.CodeName);
  RaiseComplete();
}

void Json_Client_DailyMission::EarnComplete() {
  const Json_Model_DailyMission model = StaticRow(Index);
  State = kClaimed;
  Managers::Data().Save(StorableDataType::DailyMission, false);
  if (model.Category == "Main") WriteAudit("DailyMission", model.CodeName);
  else if (model.Category == "WeeklyMain") WriteAudit("WeeklyMission", model.CodeName);
  RaiseComplete();
  Managers::UI().SendToOpenPopup("DaliyMission", "SortMission");
}

// Saved rows are paired by Index and supply CurrentCount and State.
void DailyMissionLoader::Overwrite() {
  // Only progress is taken from the save; targets and rewards are read from the static table when
  // needed.
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.CurrentCount = saved.CurrentCount;
    row.State = saved.State;
  });
}

DailyMissionLoader::DailyMissionLoader() : ReadWriteJsonData(StorableDataType::DailyMission) {}
