/*
 * Shows one event mission and pays out its steps. Init copies the mission row, finds the player's
 * record and fills the title, stamps and progress bar. A stamp reports back through its callback
 * to GainReward, which works out the step, grants the reward and ends in EarnComplete, directly
 * or, for diamonds, from the earn's done callback. EarnComplete marks the step paid, redraws,
 * saves and announces it. _currentStep and _rewardList carry the claim from GainReward to
 * EarnComplete, so both must be set before it runs.
 */
#include "remodeling/event/Box_RemodelingEventMission.h"

#include <algorithm>

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/rewards/RewardKind.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/popups/EventRewards.h"
#include "missions/MissionManager.h"
#include "missions/achievements/MissionStamp.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_Event_Remodel_Mission.h"
#include "state/records/Json_Client_Remodeling.h"

namespace {

// Gives the reward popup's item id for a currency; a type without a case gives an empty id.
std::string CurrencyId(MoneyType type) {
  switch (type) {
    case MoneyType::Coin: return "100";
    case MoneyType::Diamond: return "101";
    case MoneyType::FishCoin: return "102";
    case MoneyType::Catnip: return "103";
    case MoneyType::Chur: return "104";
    case MoneyType::GoldScoop: return "105";
    case MoneyType::CoffeeBeans: return "106";
    case MoneyType::CatJelly: return "107";
    default: return {};
  }
}

}  // namespace

// Builds the objects only; the stamps are made later by UpdateStamp, once Init has supplied the
// number of steps.
Box_RemodelingEventMission* Box_RemodelingEventMission::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, std::move(name), {0, 0}, {820, 230});
  auto* box = root->AddComponent<Box_RemodelingEventMission>();
  root->AddComponent<engine::ui::Image>()->sprite = "EventMission_Box";
  box->_missionNameTMP = AddLabel(root, "Txt_Name", {-150, 85}, {480, 50});
  box->_fill = AddPanel(root, "Img_Fill", {220, 85}, {300, 30})->AddComponent<engine::ui::Image>();
  box->_fillTMP = AddLabel(root, "Txt_Fill", {220, 85}, {300, 40});
  box->_content = AddPanel(root, "Stamps", {0, -25}, {800, 160});
  return box;
}

void Box_RemodelingEventMission::Init(const Json_Model_EventRemodelMission& data) {
  _model = data;
  _client = DataFinder::Remodeling().FindClientRemodelMissionBy(data.Index);
  // The early return leaves the title, stamps and bar unfilled. UpdateProgress, UpdateStamp,
  // GainReward and EarnComplete repeat the check, so they do nothing on such a card.
  if (!_client) return;
  SetName();
  UpdateStamp();
  SetStampPositions();
  UpdateProgress();
}

void Box_RemodelingEventMission::SetName() {
  if (_missionNameTMP) _missionNameTMP->SetText(TranslateHandler::ReadText(_model.MissionName));
}

void Box_RemodelingEventMission::UpdateProgress() {
  if (!_client) return;
  const auto& flags = _client->RewardClaimStatus;
  const auto& targets = _model.SuccessCount;
  if (targets.empty()) return;
  // Falls back to the last step when no unpaid flag is found. With targets 10, 20, 30, flags true,
  // false, false and a count of 25, the loop picks step 1 and the card shows 20/20 in the
  // completed colour.
  std::size_t step = targets.size() - 1;
  for (std::size_t i = 0; i < flags.size() && i < targets.size(); ++i)
    if (!flags[i]) {
      step = i;
      break;
    }
  const int32_t target = targets[step];
  const int32_t shown = std::min(_client->CurrentCount, target);
  if (_fill) {
    // A zero target would divide by zero, so it shows an empty bar.
    _fill->fillAmount = shown == 0 || target == 0 ? 0.0f : static_cast<float>(shown) / static_cast<float>(target);
    _fill->color = _client->CurrentCount < target ? _proceedingColor : _completedColor;
  }
  if (_fillTMP) _fillTMP->SetText(engine::text::FormatInt(shown) + "/" + engine::text::FormatInt(target));
}

// Creates missing stamps and rebinds existing ones, so it can run again after a payout without
// adding objects.
void Box_RemodelingEventMission::UpdateStamp() {
  if (!_client || _model.SuccessCount.empty()) return;
  // Turns false after the first stamp that can be claimed, so later steps wait for it. At a count
  // of 25 with targets 10, 20, 30 and nothing paid, only the first step is offered.
  bool achievable = true;
  const std::size_t steps = _model.SuccessCount.size();
  for (std::size_t i = 0; i < steps; ++i) {
    if (i >= _stampList.size()) {
      MissionStamp* stamp = MissionStamp::Make(_content, static_cast<int>(i + 1));
      // The stamps side by side along the card.
      const float x = steps > 1 ? -330.0f + 660.0f * static_cast<float>(i) / static_cast<float>(steps - 1) : 0.0f;
      // Four steps put x at -330, -110, 110 and 330; a single step sits at 0, which also avoids
      // dividing by zero.
      if (auto* rect = stamp->gameObject()->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {x, 0};
      _stampList.push_back(stamp);
    }
    MissionStamp* stamp = _stampList[i];
    // The last step pays the mission's end reward, so its stamp shows that and takes no entry from
    // MoneyType or Reward.
    if (i + 1 == steps) stamp->SetNonCurrencyStampReward(_model.EndReward);
    else if (i < _model.MoneyType.size()) stamp->SetMoneyType(_model.MoneyType[i]);
    if (i + 1 < steps && i < _model.Reward.size()) stamp->SetRewardValue(_model.Reward[i]);
    const bool paid = i < _client->RewardClaimStatus.size() && _client->RewardClaimStatus[i];
    stamp->Init(_client->CurrentCount, _model.SuccessCount[i], paid, achievable, _model.Index != kPlainTargetsIndex);
    // The callback holds a handle rather than this, so a stamp applied after the card is destroyed
    // does nothing.
    engine::Handle<engine::GameObject> owner(gameObject());
    stamp->OnStampApplied = [owner](bool nonCurrency) {
      if (owner)
        if (auto* box = owner->GetComponent<Box_RemodelingEventMission>()) box->GainReward(nonCurrency);
    };
    if (stamp->Status() == StampStatus::StampAvailable) achievable = false;
  }
}

void Box_RemodelingEventMission::SetStampPositions() {
  for (MissionStamp* stamp : _stampList) stamp->SetPosition();
}

void Box_RemodelingEventMission::SetStamp() {
  UpdateStamp();
  SetStampPositions();
}

void Box_RemodelingEventMission::GainReward(bool isNonCurrencyStampReward) {
  if (!_client) return;
  // Steps are paid in order, so the number of paid flags is the index of the step being claimed:
  // true, true, false gives 2.
  _currentStep = static_cast<int>(std::count(_client->RewardClaimStatus.begin(), _client->RewardClaimStatus.end(), true));
  if (isNonCurrencyStampReward) {
    // Any other kind clears the list, so a reward left from an earlier step is not shown again.
    const RewardKind kind = rewards::KindOf(_model.EndRewardType);
    if (kind == RewardKind::Customize) GainCustomize(_model.EndReward);
    else if (kind == RewardKind::RemodelingDeco) GainRemodelingDeco(_model.EndReward);
    else _rewardList.clear();
    EarnComplete();
    return;
  }
  const auto step = static_cast<std::size_t>(_currentStep);
  // Both lists are indexed by the same step; if either is too short, nothing is paid or marked.
  if (step >= _model.MoneyType.size() || step >= _model.Reward.size()) return;
  const auto type = static_cast<MoneyType>(_model.MoneyType[step]);
  const double amount = _model.Reward[step];
  SetRewardCurrency(type, amount);
  GameManager& game = Managers::Game();
  // Other currencies are added and completed at once; diamonds are completed only from the done
  // callback below.
  if (type != MoneyType::Diamond) {
    game.GainMoney(type, engine::BigNumber(amount), kCause, nullptr, true, false, false);
    EarnComplete();
    return;
  }
  // Going through JSON gives separate copies of the records. The claimed step is marked in the
  // copies sent with the request, while the card's own record stays unpaid until EarnComplete.
  auto rows = ParseRecordRows<Json_Client_Event_Remodel_Mission>(
      RecordRowsToJson(Managers::Data().Client_Event_Remodel_MissionList));
  for (auto& row : rows)
    if (row && row->Index == _model.Index && step < row->RewardClaimStatus.size()) row->RewardClaimStatus[step] = true;
  Dump dump = ServerManager::CreateDump("ER_Mission", RecordRowsToJson(rows));
  engine::Handle<engine::GameObject> owner(gameObject());
  DiamondEarn earn{.type = kCause,
                   .subId = static_cast<int32_t>(amount),
                   .value = static_cast<double>(amount),
                   .cause = kCause,
                   .dump = std::move(dump),
                   .isEffect = true};
  // The card may be gone by the time this runs, so it is looked up again through the handle.
  earn.done = [owner] {
    if (owner)
      if (auto* box = owner->GetComponent<Box_RemodelingEventMission>())
        box->EarnComplete();
  };
  (void)game.EarnDiamond(std::move(earn));
}

void Box_RemodelingEventMission::GainCustomize(const std::string& name) {
  Managers::Game().GainCustomize(name, "Reward_Achievment");
  _rewardList = {RewardData{"Customize", name, "1"}};
}

void Box_RemodelingEventMission::GainRemodelingDeco(const std::string& name) {
  Managers::Game().GainRemodelingDeco(std::string_view(name));
  // Counts owned decorations with a price above zero; a price that does not parse counts as 0 and
  // is left out. The mission report gets this total, not an increment of one.
  int32_t owned = 0;
  for (const auto& record : Managers::Data().Client_RemodelingList)
    if (record && record->Owned &&
        engine::text::ParseDouble(DataFinder::Remodeling().FindModelRemodelingBy(record->Index).Price).value_or(0) > 0)
      ++owned;
  Managers::Mission().ReceiveReportAccumulation("Get_RemodelingDeco", owned, false);
  _rewardList = {RewardData{"RemodelingDeco", name, "1"}};
}

void Box_RemodelingEventMission::SetRewardCurrency(MoneyType type, double value) {
  _rewardList = {RewardData{"Currency", CurrencyId(type), engine::text::FormatGeneral(value)}};
}

void Box_RemodelingEventMission::EarnComplete() {
  if (!_client) return;
  const auto step = static_cast<std::size_t>(_currentStep);
  // Marked before the redraws, so the bar moves to the next target and the next reached stamp
  // opens.
  if (step < _client->RewardClaimStatus.size()) _client->RewardClaimStatus[step] = true;
  UpdateProgress();
  UpdateStamp();
  Managers::Data().Save(StorableDataType::Event_Remodel_Mission, false);
  ShowRewardPopup();
  SendEvent();
  // Sent after the flag is set, so the popup's red dots are worked out from the new state.
  Managers::UI().SendToOpenPopup("RemodelingEvent", "CheckNotice");
}

void Box_RemodelingEventMission::ShowRewardPopup() {
  if (!_rewardList.empty()) event_rewards::ShowRewards(_rewardList);
}

// Only the four listed missions have a name: Play_Remodeling at step 2 gives Play_Remodeling_02.
std::string Box_RemodelingEventMission::EventName(const std::string& missionName, int step) {
  for (const char* known : {"Recipe_Upgrade", "Play_Remodeling", "Remodel_LevelSum", "Remodel_LevelMax"})
    if (missionName == known) return missionName + "_0" + engine::text::FormatInt(step);
  return {};
}

void Box_RemodelingEventMission::SendEvent() {
  // A mission without an analytics name sends none.
  const std::string name = EventName(_model.MissionName, _currentStep + 1);
  if (name.empty()) return;
  if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent(name, true, true);
}
