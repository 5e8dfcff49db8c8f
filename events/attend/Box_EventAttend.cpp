/*
 * Builds a day box in code, decides whether its day can be claimed now, and pays the reward on a
 * tap. Init stores the day's data and fills the label and icon, then CheckNotice sets _rewardable,
 * which UpdateBoxImage and OnReward both read. A tap goes through OnReward into GrantReward; a
 * paid reward ends in EarnComplete, reached directly or, for diamonds, from the claim's callback.
 * EarnComplete marks the day owned, saves, shows the reward and redraws the box.
 */
#include "events/attend/Box_EventAttend.h"

#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/DiamondClaim.h"
#include "core/rewards/RewardData.h"
#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/AttendEventManager.h"
#include "events/EventText.h"
#include "restaurant/CookwareManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_EventAttend.h"

namespace {

void SetScale(engine::ui::Image* icon, float scale) {
  if (icon) icon->gameObject()->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace

Box_EventAttend* Box_EventAttend::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, std::move(name), {0, 0}, {150, 170});
  auto* box = root->AddComponent<Box_EventAttend>();
  box->_boxImg = root->AddComponent<engine::ui::Image>();
  engine::Handle<engine::GameObject> owner(root);
  auto* button = root->AddComponent<engine::ui::Button>();
  // The handler keeps a handle instead of the box pointer and looks the component up at click
  // time, so a tap does nothing when the handle no longer holds or the component is gone.
  button->onClick.Add(root, [owner] {
    if (owner)
      if (auto* b = owner->GetComponent<Box_EventAttend>()) b->OnReward();
  });
  box->_dailyTMP = AddLabel(root, "Txt_Daily", {0, 60}, {140, 40});
  box->_rewardIcon = AddPanel(root, "Icon_Reward", {0, 0}, {100, 100})->AddComponent<engine::ui::Image>();
  box->_rewardStamp = AddPanel(root, "Stamp", {0, 0}, {120, 120});
  box->_rewardStamp->AddComponent<engine::ui::Image>()->sprite = "EventAttend_Stamp";
  box->_notice = AddPanel(root, "Notice", {60, 70}, {30, 30});
  box->_notice->AddComponent<engine::ui::Image>()->sprite = "Notice";
  box->_effect = AddPanel(root, "Effect", {0, 0}, {160, 180});
  box->_effect->AddComponent<engine::ui::Image>()->sprite = "EventAttend_Effect";
  // These parts start hidden; CheckNotice turns on the dot, and UpdateBoxImage the stamp and the
  // highlight.
  for (engine::GameObject* part : {box->_rewardStamp, box->_notice, box->_effect}) part->SetActive(false);
  return box;
}

void Box_EventAttend::Init(std::string eventCode, int num, std::shared_ptr<AttendEventRewardData> data, bool lastIndex,
                           int rewardNum) {
  _eventCode = std::move(eventCode);
  // Stored 1-based so that it can be compared with _rewardNum: num 4 becomes day 5, which is
  // claimable when _rewardNum is 5.
  _dailyNum = num + 1;
  _rewardData = std::move(data);
  _isLastIndex = lastIndex;
  _rewardNum = rewardNum;
  UpdateText();
  UpdateReward();
  // Must come before UpdateBoxImage, which picks the claimable sprite and the highlight from the
  // _rewardable value set here.
  CheckNotice();
  UpdateBoxImage();
}

void Box_EventAttend::CheckNotice() {
  if (_notice) _notice->SetActive(false);
  const AttendEventData* event = Managers::AttendEvent().FindEvent(_eventCode);
  if (!event) {
    _rewardable = false;
    return;
  }
  // The day can be claimed when the event has no attendance yet and this box is the day whose turn
  // it is. Once the event is attended, no box stays claimable.
  if (!event->IsAttend && _dailyNum == _rewardNum) {
    if (_notice) _notice->SetActive(true);
    _rewardable = true;
  } else if (event->IsAttend) {
    _rewardable = false;
  }
}

void Box_EventAttend::UpdateText() {
  if (_dailyTMP) _dailyTMP->SetText(TranslateHandler::ConvertTimeOneText("Day", _dailyNum));
}

void Box_EventAttend::UpdateBoxImage() {
  if (_effect) _effect->SetActive(false);
  // Missing reward data or a RewardOwned text that cannot be read as a truth value counts as not
  // claimed.
  const bool claimed = _rewardData && event_text::ParseTruth(_rewardData->RewardOwned).value_or(false);
  // The base look comes first and a claimable day overrides it below: an unclaimed last day gets
  // [2], then [3] if _rewardable is set. The claimed stamp depends on ownership alone.
  if (_boxImg) _boxImg->sprite = claimed ? _boxSprites[0] : _boxSprites[_isLastIndex ? 2 : 1];
  if (_rewardStamp) _rewardStamp->SetActive(claimed);
  if (_rewardable) {
    if (_boxImg) _boxImg->sprite = _boxSprites[3];
    if (_effect) _effect->SetActive(true);
  }
}

void Box_EventAttend::UpdateReward() {
  if (!_rewardData || !_rewardIcon) return;
  _rewardIcon->sprite = GetRewardCode(_rewardData->RewardType, _rewardData->RewardId);
}

// Maps the reward's kind to a sprite name and sets the icon scale that goes with that kind.
// Currencies, gifts and in-app items go through the inventory code name, costumes and furniture
// through their server rows, and an effect uses its own name. A missing row or an unhandled kind
// gives an empty name; an unhandled kind also leaves the scale as it was.
std::string Box_EventAttend::GetRewardCode(std::string_view type, std::string_view name) {
  const RewardKind kind = rewards::KindOf(type);
  if (kind == RewardKind::Currency || kind == RewardKind::IAP) {
    SetScale(_rewardIcon, 1);
    return rewards::InventoryCodeName(name);
  }
  if (kind == RewardKind::Gift) {
    SetScale(_rewardIcon, 1.2f);
    return rewards::InventoryCodeName(name);
  }
  if (kind == RewardKind::Dia || kind == RewardKind::Diamond) {
    SetScale(_rewardIcon, 1);
    return "Diamond";
  }
  if (kind == RewardKind::Customize) {
    SetScale(_rewardIcon, 0.4f);
    const auto row = DataFinder::Customize().FindServerCustomizeBy(name);
    return row ? row->CodeName : std::string();
  }
  if (kind == RewardKind::Furniture) {
    SetScale(_rewardIcon, 0.4f);
    const auto row = DataFinder::Furniture().FindServerFurnitureBy(name);
    if (!row) {
      engine::Debug::Log("!!! Failed : " + std::string(name));
      return {};
    }
    return row->CodeName;
  }
  if (kind == RewardKind::ProfileImage) {
    SetScale(_rewardIcon, 0.7f);
    return DataFinder::General().FindModelProfileImageBy(name).CodeName;
  }
  if (kind == RewardKind::SetEffect) {
    SetScale(_rewardIcon, 1.5f);
    return std::string(name);
  }
  return {};
}

void Box_EventAttend::OnReward() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The event is looked up again at tap time, since its attendance may have changed after
  // CheckNotice last ran. _claiming blocks a second tap while a diamond claim is still waiting.
  const AttendEventData* event = Managers::AttendEvent().FindEvent(_eventCode);
  if (!event || event->IsAttend || !_rewardable || !_rewardData || _claiming) return;
  GrantReward(kCause);
}

void Box_EventAttend::GrantReward(const char* diamondCause) {
  if (!_rewardData) return;
  const std::string& id = _rewardData->RewardId;
  const CurrencyIndex currency = rewards::CurrencyOf(id);
  const auto value = engine::text::ParseInt(_rewardData->RewardValue);
  // Leaves before anything is paid or marked, so the day keeps its state.
  if (!value) return;
  // Holds the amount that ShowReward will display; each paying branch replaces it.
  _rewardValue = "0";
  GameManager& game = Managers::Game();
  switch (rewards::KindOf(_rewardData->RewardType)) {
    case RewardKind::Currency:
      if (currency == CurrencyIndex::Coin) {
        // The reward value counts minutes: at a price of 500 per minute, a value of 30 pays 15000
        // coins. The computed total goes into _rewardValue, so the reward popup shows 15000 and
        // not 30.
        const engine::BigNumber coins = Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(*value);
        _rewardValue = coins.ToString();
        game.GainMoney(MoneyType::Coin, coins, kCause);
      } else if (currency == CurrencyIndex::Diamond) {
        _rewardValue = _rewardData->RewardValue;
        // The dump carries the attendance rows for this day along with the claim, so it has to be
        // built before the claim is sent.
        const auto rows = Managers::AttendEvent().GetUpdateDumpData(_eventCode, _dailyNum);
        Dump dump = ServerManager::CreateDump("EventAttend", RecordRowsToJson(rows));
        rewards::ClaimDiamonds(*this, &Box_EventAttend::_claiming,
                               {.type = diamondCause,
                                .subId = _dailyNum,
                                .value = static_cast<double>(*value),
                                .cause = diamondCause,
                                .dump = std::move(dump),
                                .isEffect = true,
                                .effectTarget = gameObject()},
                               [](Box_EventAttend& box) { box.EarnComplete(); });
        // Skips the EarnComplete below, because the callback above calls it once the claim
        // succeeds; falling through would mark the day owned before the server has answered.
        return;
      } else {
        _rewardValue = _rewardData->RewardValue;
        game.GainPlayerItem(rewards::InventoryCodeName(id), kCause, engine::BigNumber(*value));
      }
      break;
    case RewardKind::Furniture:
      _rewardValue = _rewardData->RewardValue;
      game.UpdateFurnitureQty(id, static_cast<int>(*value), kCause, true, false);
      break;
    case RewardKind::Customize:
      _rewardValue = _rewardData->RewardValue;
      game.GainCustomize(id, kCause);
      break;
    // Returns instead of breaking, so a kind that pays nothing is not marked as owned.
    default: return;
  }
  EarnComplete();
}

void Box_EventAttend::EarnComplete() {
  // Cleared first, so that UpdateBoxImage below draws the claimed look and not the claimable one.
  _rewardable = false;
  // Set before the save and before UpdateBoxImage, which reads this text to choose the claimed
  // sprite and show the stamp.
  if (_rewardData) _rewardData->RewardOwned = "True";
  Managers::Data().Save(StorableDataType::EventAttend, false);
  Managers::AttendEvent().SaveEventData(_eventCode);
  ShowReward();
  UpdateBoxImage();
  CheckNotice();
}

void Box_EventAttend::ShowReward() {
  if (!_rewardData) return;
  // Shows the amount worked out by GrantReward, which for coins differs from the RewardValue in
  // the data.
  Managers::Data().ShowReward({RewardData{_rewardData->RewardType, _rewardData->RewardId, _rewardValue}});
}
