/*
 * Runs a reward cell of the season-pass track, free or paid. Init parses the reward text and draws
 * the icon; CheckRewardable then derives the cell's state from the owned flag, the open pass's
 * level and its purchase. OnSelect uses that state to either claim through GainReward or show item
 * details. Claims finish in PassManager's CompleteReward, and diamonds get there through the
 * server claim's callback.
 */
#include "events/pass/Box_Pass_Reward.h"

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/DiamondClaim.h"
#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/GuestDataHandler.h"
#include "engine/core/GameObject.h"
#include <fmt/format.h>

#include "engine/json/Json.h"
#include "engine/math/BigNumber.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/text/Split.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/text/Format.h"
#include "events/pass/PassLookups.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Guest_Celeb.h"
#include "state/records/Json_Client_SeasonPass.h"

namespace {

// The first cause goes with currency payouts, the second with random gifts and profile images; the
// third serves as both type and cause of a diamond claim.
constexpr const char* kCause = "SeasonPassReward";
constexpr const char* kItemCause = "SeasonPass_Reward";
constexpr const char* kDiamondType = "Reward_SeasonPass";

}  // namespace

void Box_Pass_Reward::Init(const std::string& code, const std::string& reward, const PassRewardData& data,
                           bool isPay) {
  _passCode = code;
  _passReward = data;
  _level = data.Level;
  _isPay = isPay;
  // The text has the form type/id/value, so "Currency/5/100" gives type "Currency", id "5" and
  // value "100". With fewer than three parts the reward stays empty.
  _reward = engine::text::Split(reward, '/');
  _rewardData = {};
  if (_reward.size() >= 3) _rewardData = {_reward[0], _reward[1], _reward[2]};
  if (_icon) {
    _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, GetRewardCode(_rewardData.rewardType, _rewardData.rewardId)));
    // Profile images are drawn at 0.4 of the size used for the other icons.
    _icon->transform().SetLocalScale(_rewardData.kind == RewardKind::ProfileImage ? engine::Vector3{0.4f, 0.4f, 1}
                                                                              : engine::Vector3{1, 1, 1});
  }
  if (_valueTMP) _valueTMP->SetText(_rewardData.rewardValue);
  // Comes last because it reads the pass reward, the level and the paid flag stored above.
  CheckRewardable();
}

// Copies the current entry for this level from the open pass, so that a changed owned flag shows.
// The parsed reward and the icon stay as Init made them; without an open pass nothing changes.
void Box_Pass_Reward::UpdateData() {
  PassManager& passes = Managers::Pass();
  const auto& row = passes.CurSeasonPass;
  if (!row) return;
  for (const SeasonPassData& pass : passes.SeasonPassList()) {
    if (pass.PassIndex != row->Index) continue;
    for (const PassRewardData& reward : pass.PassRewardDataList)
      if (reward.Level == _level) _passReward = reward;
  }
  CheckRewardable();
}

void Box_Pass_Reward::CheckRewardable() {
  if (_rewardLock) _rewardLock->SetActive(false);
  // The free and the paid reward of a level have separate owned flags, and the cell reads the one
  // for its own side.
  _owned = pass_lookups::Flag(_isPay ? _passReward.PayOwned : _passReward.FreeOwned);
  const auto& row = Managers::Pass().CurSeasonPass;
  auto background = [this](std::size_t i) {
    if (_boxPanel) _boxPanel->sprite = _boxSprites[i];
  };
  // Ownership is tested before the level, so a claimed cell keeps its claimed look whatever the
  // open pass says. Backgrounds are 0 for locked, 1 for reached and 2 for owned.
  if (_owned) {
    Rewardable = false;
    if (_rewardOwned) _rewardOwned->SetActive(true);
    if (_rewardEffect) _rewardEffect->gameObject()->SetActive(false);
    background(2);
    return;
  }
  if (_rewardOwned) _rewardOwned->SetActive(false);
  // A cell of level 5 unlocks at pass level 5; without an open pass it is locked.
  if (!row || row->PassLevel < _level) {
    if (_rewardLock) _rewardLock->SetActive(true);
    Rewardable = false;
    if (_rewardEffect) _rewardEffect->gameObject()->SetActive(false);
    background(0);
    return;
  }
  // A paid cell whose level is reached without a purchase gets the open look and the effect below
  // but is not claimable, so a tap shows its item details instead.
  Rewardable = !_isPay || row->PassPurchase;
  if (_rewardEffect) {
    _rewardEffect->gameObject()->SetActive(true);
    _rewardEffect->Play();
  }
  background(1);
}

void Box_Pass_Reward::OnSelect() {
  // An owned cell ignores taps altogether, and _claiming keeps a second tap from starting another
  // diamond claim.
  if (_owned || _claiming) return;
  if (Rewardable) GainReward();
  else OnShowItemInfo();
}

void Box_Pass_Reward::GainReward() {
  GameManager& game = Managers::Game();
  const RewardKind kind = _rewardData.kind;
  const std::string& id = _rewardData.rewardId;
  const std::string& value = _rewardData.rewardValue;
  const CurrencyIndex currency = _rewardData.currency;
  if (kind == RewardKind::Currency) {
    // An amount that cannot be parsed counts as 0.
    const engine::BigNumber amount = engine::BigNumber::Parse(value).value_or(engine::BigNumber(0));
    if (currency == CurrencyIndex::Diamond) {
      const auto& row = Managers::Pass().CurSeasonPass;
      // The dump below needs the pass's index, so without an open pass no claim is sent.
      if (!row) return;
      const auto rows = Managers::Pass().GetUpdateDumpData(row->Index, _level, _isPay);
      const int32_t diamonds = engine::text::ParseInt32(value).value_or(0);
      // Copied so that the callback, which runs once the claim succeeds, shows the reward as it
      // was at the tap even if the cell's data has changed since.
      const RewardData shown = _rewardData;
      rewards::ClaimDiamonds(*this, &Box_Pass_Reward::_claiming,
                             {.type = kDiamondType,
                              .subId = diamonds,
                              .value = static_cast<double>(diamonds),
                              .cause = kDiamondType,
                              .dump = ServerManager::CreateDump("SeasonPass", RecordRowsToJson(rows)),
                              .isEffect = true},
                             [shown](Box_Pass_Reward& cell) { cell.EarnComplete(shown); });
      // Leaves the completion to the callback, so the reward is not marked as taken before the
      // claim succeeds.
      return;
    }
    if (currency == CurrencyIndex::Coin) game.GainMoney(MoneyType::Coin, amount, kCause, nullptr, false);
    else if (currency == CurrencyIndex::FishCoin) game.GainMoney(MoneyType::FishCoin, amount, kCause, nullptr, false);
    else if (currency == CurrencyIndex::Catnip) game.GainMoney(MoneyType::Catnip, amount, kCause, nullptr, false);
    else if (currency == CurrencyIndex::Chur) game.GainMoney(MoneyType::Chur, amount, kCause, nullptr, false);
    else if (const auto idx = engine::text::ParseInt32(id)) game.GainPlayerItem(*idx, kCause, engine::BigNumber(engine::text::ParseInt32(value).value_or(0)));
    EarnComplete(_rewardData);
    return;
  }
  if (kind == RewardKind::Celeb) {
    const auto celeb = engine::text::ParseInt32(id);
    const auto row = celeb ? DataFinder::Guest().FindClientCelebIdxBy(*celeb) : nullptr;
    if (row) game.GainCeleb(row->Index);
    // Goes straight to CompleteReward, bypassing the reward popup that EarnComplete would show.
    Managers::Pass().CompleteReward(_level, _isPay, _passCode);
    return;
  }
  if (kind == RewardKind::Randomgift) {
    std::vector<int32_t> candidates;
    // The draw is made among inventory items of type 1 or 2, each with one entry in the list.
    for (const auto& item : Managers::Data().Model_PlayerInventoryList)
      if (item && (item->type == 1 || item->type == 2)) candidates.push_back(item->Index);
    // With nothing to draw from, the reward is not completed and stays unclaimed.
    if (candidates.empty()) return;
    const int32_t picked = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    game.GainPlayerItem(picked, kItemCause, engine::BigNumber(engine::text::ParseInt32(value).value_or(0)));
    // Shows the item that was drawn and not the random gift: for index 12 and value "1" the popup
    // gets type "Currency", id "12" and value "1".
    EarnComplete({"Currency", fmt::format("{0}", picked), value});
    return;
  }
  if (kind == RewardKind::ProfileImage) {
    game.UnlockProfileImage(id, kItemCause);
    EarnComplete(_rewardData);
  }
}

// Takes the reward to show as a parameter because it can differ from _rewardData, as with a random
// gift.
void Box_Pass_Reward::EarnComplete(const RewardData& shown) {
  Managers::Data().ShowReward({shown});
  Managers::Pass().CompleteReward(_level, _isPay, _passCode);
}

void Box_Pass_Reward::OnShowItemInfo() {
  const RewardKind kind = _rewardData.kind;
  const std::string& id = _rewardData.rewardId;
  if (kind == RewardKind::Gift || kind == RewardKind::Currency || kind == RewardKind::IAP || kind == RewardKind::Dia) {
    Managers::UI().ShowPopupWith("InvenInfo", std::string("Item"), id);
  } else if (kind == RewardKind::Randomgift) {
    Managers::UI().ShowPopupWith("InvenInfo", std::string("Randomgift"), id);
  } else if (kind == RewardKind::Furniture) {
    Managers::UI().ShowPopupWith("ItemInfo", std::string("Button_Furniture"), id);
  } else if (kind == RewardKind::Customize) {
    Managers::UI().ShowPopupWith("ItemInfo", std::string("Button_Custom"), id);
  } else if (kind == RewardKind::Celeb) {
    // This popup is given the celeb's model row instead of the id text, so an id that is not a
    // number opens nothing.
    if (const auto idx = engine::text::ParseInt32(id)) Managers::UI().ShowPopupWith("CelebInfo", DataFinder::Guest().FindModelCelebBy(*idx));
  }
}

std::string Box_Pass_Reward::GetRewardCode(const std::string& type, const std::string& id) {
  const RewardKind kind = rewards::KindOf(type);
  // An id may be an index or a name. Profile images accept both: "7" is looked up by index, other
  // text by name. Celebs and inventory items need a number and otherwise give an empty sprite
  // name.
  const auto idx = engine::text::ParseInt32(id);
  if (kind == RewardKind::ProfileImage)
    return idx ? DataFinder::General().FindModelProfileImageBy(*idx).CodeName
               : DataFinder::General().FindModelProfileImageBy(id).CodeName;
  if (kind == RewardKind::Diamond || kind == RewardKind::Dia) return "Diamond";
  if (kind == RewardKind::Furniture) {
    const auto row = DataFinder::Furniture().FindServerFurnitureBy(id);
    return row ? row->CodeName : std::string();
  }
  if (kind == RewardKind::Celeb) return idx ? "ProfileImage_" + DataFinder::Guest().FindModelCelebBy(*idx).CodeName : std::string();
  if (kind == RewardKind::Customize) return id;
  if (kind == RewardKind::Currency || kind == RewardKind::Gift || kind == RewardKind::IAP) {
    const auto row = idx ? DataFinder::General().FindModelPlayerInventoryIdxBy(*idx) : nullptr;
    if (!row) return {};
    return rewards::InventoryIcon(row->CodeName);
  }
  if (kind == RewardKind::Randomgift) return "RandomGift";
  if (kind == RewardKind::SetEffect) return id;
  return {};
}
