/*
 * Draws the step boxes of the step pack and pays out their rewards. Init gives a box the state of
 * its step, from which it sets the lock, the owned mark, the buttons and the reward icons chosen
 * by StepIcon. A claim grants each reward by its kind, shows the MailReward popup and has the
 * panel save the step as owned. Diamonds go another way: those of a free step are claimed through
 * the server together with the updated record, and those of a paid step arrive with the purchase
 * and are passed over at the claim.
 */
#include "shop/packages/SpecialPackBoxes.h"

#include <utility>

#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/DiamondClaim.h"
#include "core/rewards/PackageGrant.h"
#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "core/rewards/RewardList.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "engine/text/CaseFolding.h"
#include "engine/text/Split.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "restaurant/CookwareManager.h"
#include "server/IAPManager.h"
#include "server/ServerManager.h"
#include "shop/packages/PackageRewards.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_IAPSpecialPack.h"

namespace {

constexpr const char* kDiamondReason = "SpecialPack_Remodel";
// Package index of the first paid step. The others follow by whole division of the step number by
// 3: step 5 gives 13000 + 1 = 13001.
constexpr int32_t kFirstStepPackage = 13000;

// Text that does not parse as a whole number counts as 0, so a malformed amount pays nothing
// instead of failing.
int64_t WholeOf(std::string_view text) { return engine::text::ParseInt(text).value_or(0); }

// Only the first reward of the entry is taken. An entry that yields none gives a default
// RewardData, so callers need no test for it.
RewardData ParseOne(const std::string& entry) {
  const std::vector<RewardData> r = rewards::ParseEntry(entry);
  return r.empty() ? RewardData{} : r.front();
}

// The icon code of a step reward; hides the value for the kinds that show none.
std::string StepIcon(const RewardData& r, bool& hideValue, float& scale, bool& scaled) {
  // scale is written only together with scaled = true, so callers must give it a starting value. A
  // kind not handled below returns an empty code.
  const RewardKind kind = r.kind;
  hideValue = false;
  scaled = false;
  // For a set effect the reward id is itself the icon code, with no table lookup.
  if (kind == RewardKind::SetEffect) {
    hideValue = true;
    return r.rewardId;
  }
  // These kinds share the inventory table; an id without a row is passed on as an empty code.
  if (kind == RewardKind::Gift || kind == RewardKind::IAP || kind == RewardKind::Currency) {
    const auto row = rewards::InventoryRow(r.rewardId);
    const std::string code = row ? row->CodeName : std::string();
    return rewards::InventoryIcon(code);
  }
  if (kind == RewardKind::Customize) {
    hideValue = true;
    const auto row = DataFinder::Customize().FindServerCustomizeBy(r.rewardId);
    return row ? row->CodeName : std::string();
  }
  if (kind == RewardKind::RemodelingDeco || kind == RewardKind::Remodeling) {
    // The one case here that asks for a scale: decorations are drawn at half size.
    scale = 0.5f, scaled = true;
    return DataFinder::Remodeling().FindModelRemodelingBy(std::string_view(r.rewardId)).DecoName;
  }
  if (kind == RewardKind::Dia || kind == RewardKind::Diamond) return "Diamond";
  if (kind == RewardKind::TokenEvent) return r.rewardId;
  if (kind == RewardKind::ProfileImage) {
    hideValue = true;
    return DataFinder::General().FindModelProfileImageBy(std::string_view(r.rewardId)).CodeName;
  }
  if (kind == RewardKind::Furniture) {
    const auto row = DataFinder::Furniture().FindServerFurnitureBy(r.rewardId);
    return row ? row->CodeName : std::string();
  }
  return {};
}

// The diamonds of a claim go through the server with the record as it will be: the claimed step
// owned.
DiamondEarn StepDiamonds(Panel_IAPSpecialPack* panel, int step, int64_t value) {
  // Called first because the rows below take their Owned text from the panel's _updateOwned.
  panel->SetSaveData(step, "", "true");
  // The round trip through JSON makes separate rows, so the new Owned text goes into the copy sent
  // to the server and not into the live list. Saving the step is left to Finish.
  auto copy = ParseRecordRows<Json_Client_IAPSpecialPack>(RecordRowsToJson(Managers::Data().Client_IAPSpecialPackList));
  for (auto& row : copy)
    if (row && row->Index == Panel_IAPSpecialPack::kPackIndex) row->Owned = panel->_updateOwned;
  Dump dump = ServerManager::CreateDump("IAPSpecialPack", RecordRowsToJson(copy));
  // The amount is sent twice, as value and, narrowed to 32 bits, as subId.
  return {.type = kDiamondReason,
          .subId = static_cast<int32_t>(value),
          .value = static_cast<double>(value),
          .cause = kDiamondReason,
          .dump = std::move(dump),
          .isEffect = true};
}

void ShowRewards(std::vector<RewardData> list) {
  Managers::UI().ShowPopupWith("MailReward", std::move(list));
}

// The lock is off for the current step and for owned ones. With current 3, step 3 is open, step 5
// is locked, and step 1 is open only if it is owned.
void SetLockAndOwned(engine::GameObject* lock, engine::GameObject* owned, int num, int current, bool isOwned) {
  if (lock) lock->SetActive(!(num == current || isOwned));
  if (owned) owned->SetActive(isOwned);
}

}  // namespace

// ---- reward cell

void Box_SpecialPack_Rewardbox::Init(const RewardData& data) {
  _rewardData = data;
  SetRewards();
}

void Box_SpecialPack_Rewardbox::SetRewards() {
  bool hide = false;
  float scale = 1;
  bool scaled = false;
  const std::string icon = StepIcon(_rewardData, hide, scale, scaled);
  // Currency icons are set to scale 1 explicitly here, while decorations keep the 0.5 from
  // StepIcon. Box_SpecialPack_Free uses 1.5 for currency instead.
  if (_rewardData.kind == RewardKind::Currency) scale = 1, scaled = true;
  package_rewards::ApplyIcon(_icon, icon, scale, scaled);
  if (!_valueTMP) return;
  _valueTMP->gameObject()->SetActive(!hide);
  // Coin counts only together with the Currency kind, while Chur is recognised by its currency
  // alone. Those two are formatted by ConvertValue and the rest show the raw text.
  const bool amount = (_rewardData.kind == RewardKind::Currency && _rewardData.currency == CurrencyIndex::Coin) ||
                      _rewardData.currency == CurrencyIndex::Chur;
  _valueTMP->SetText(amount ? TranslateHandler::ConvertValue(engine::BigNumber::Parse(_rewardData.rewardValue).value_or(engine::BigNumber(0)))
                            : _rewardData.rewardValue);
}

// ---- free step

void Box_SpecialPack_Free::Init(const SpeicalPackData& data, int ownedNum) {
  _packData = data;
  _ownedNum = ownedNum;
  SetLockAndOwned(_lock, _owned, _packNum, ownedNum, data.Owned);
  // A free step has a single reward, so only the first one of the entry is kept, for both the
  // display and the claim.
  _rewards = ParseOne(data.Reward);
  bool hide = false;
  float scale = 1;
  bool scaled = false;
  const std::string icon = StepIcon(_rewards, hide, scale, scaled);
  if (_rewards.kind == RewardKind::Currency) scale = 1.5f, scaled = true;
  package_rewards::ApplyIcon(_icon, icon, scale, scaled);
  if (_valueTMP) {
    _valueTMP->gameObject()->SetActive(!hide);
    // Diamonds show their raw text. Other amounts go through ConvertValue, and one that does not
    // parse is shown as 0.
    _valueTMP->SetText(_rewards.currency == CurrencyIndex::Diamond
                           ? _rewards.rewardValue
                           : TranslateHandler::ConvertValue(engine::BigNumber::Parse(_rewards.rewardValue).value_or(engine::BigNumber(0))));
  }
  if (_owned) _owned->SetActive(data.Owned);
  // The button also shows on a locked step; OnReward is what refuses the claim while the lock is
  // active.
  if (_btn_Free) _btn_Free->SetActive(!data.Owned);
}

void Box_SpecialPack_Free::OnReward() {
  // _claiming is given to ClaimDiamonds below as the flag of a running request, so a second press
  // during that time does nothing.
  if ((_lock && _lock->activeSelf()) || _packData.Owned || _claiming || !_panel) return;
  const RewardData& r = _rewards;
  GameManager& game = Managers::Game();
  if (r.kind == RewardKind::Currency && r.currency == CurrencyIndex::Coin) {
    // The value counts minutes of cookware income, not coins: "30" pays 30 times
    // GetCookwarePricePerMin.
    game.GainMoney(MoneyType::Coin, Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(WholeOf(r.rewardValue)), kCause);
    Finish();
  } else if (r.kind == RewardKind::Currency && r.currency == CurrencyIndex::Diamond) {
    // Finish is left to the callback, so the step is not saved as owned before ClaimDiamonds
    // reports back.
    rewards::ClaimDiamonds(*this, &Box_SpecialPack_Free::_claiming, StepDiamonds(_panel, _packNum, WholeOf(r.rewardValue)),
                           [](Box_SpecialPack_Free& box) { box.Finish(); });
  } else if (r.kind == RewardKind::Currency) {
    game.GainPlayerItem(rewards::InventoryIndex(r.rewardId).value_or(0), kCause, engine::BigNumber(WholeOf(r.rewardValue)));
    Finish();
  } else {
    // Other kinds are granted too (furniture, costumes, decorations, profile pictures).
    package_grant::Grant({r}, kCause);
    Finish();
  }
}

// Common end of the branches in OnReward: without the save the step would stay open to another
// claim.
void Box_SpecialPack_Free::Finish() {
  ShowRewards({_rewards});
  if (_panel) _panel->SaveData(_packNum, "", "true");
}

// ---- paid step

void Box_SpecialPack_IAP::Init(const SpeicalPackData& data, int ownedNum) {
  _packData = data;
  _ownedNum = ownedNum;
  SetLockAndOwned(_lock, _owned, _packNum, ownedNum, data.Owned);
  _modelShop = DataFinder::Shop().FindModelShopPackageBy(std::string_view(data.CodeName));
  // Init runs again whenever the panel is redrawn, so the list is emptied before it is filled.
  _rewardList.clear();
  for (const std::string& entry : rewards::SplitEntries(_modelShop.Reward))
    for (const RewardData& r : rewards::ParseEntry(entry)) _rewardList.push_back(r);
  // Cells are built on the first call only. Later calls refresh the reward list, the marks and the
  // buttons and keep the cells.
  if (!_isInit) {
    _isInit = true;
    using namespace popup_layout;
    float y = 120;
    for (const RewardData& r : _rewardList) {
      Box_SpecialPack_Rewardbox* cell = nullptr;
      // A hidden cell already in _boxList is used again before a new one is made.
      for (Box_SpecialPack_Rewardbox* c : _boxList)
        if (c && !c->gameObject()->activeSelf()) cell = c;
      if (!cell) {
        engine::GameObject* go = AddPanel(_content, "Reward_" + std::to_string(_boxList.size()), {0, y}, {160, 110});
        cell = go->AddComponent<Box_SpecialPack_Rewardbox>();
        cell->_icon = AddPanel(go, "Img_Icon", {-40, 0}, {70, 70})->AddComponent<engine::ui::Image>();
        cell->_valueTMP = AddLabel(go, "Txt_Value", {40, 0}, {80, 60});
        _boxList.push_back(cell);
      }
      // Cells go downwards 120 apart: the first at 120, the next at 0, then -120.
      y -= 120;
      cell->gameObject()->SetActive(true);
      cell->Init(r);
    }
  }
  if (_owned) _owned->SetActive(data.Owned);
  // A step is in one of three states: not purchased shows the buy button, purchased but not owned
  // shows the claim button, and owned shows neither.
  if (_btnReward) _btnReward->SetActive(!data.Owned && data.Purchased);
  if (_btnBuy) {
    _btnBuy->SetActive(!data.Owned && !data.Purchased);
    if (auto* label = _btnBuy->FindChild("Txt_Label"))
      if (auto* text = label->GetComponent<engine::ui::Text>())
        text->SetText(IAPManager::GetPackageLabel(IAPManager::GetProductId(kFirstStepPackage + _packNum / 3)));
  }
}

bool Box_SpecialPack_IAP::IsBought() const {
  // The record as it stands now: the box's copy of it is taken when the panel is drawn.
  const auto pack = DataFinder::Shop().FindClientIAPSpecialPack(Panel_IAPSpecialPack::kPackIndex);
  // Without a record the step counts as not bought.
  if (!pack) return false;
  for (const std::string* text : {&pack->Purchased, &pack->Owned}) {
    const std::vector<std::string> flags = engine::text::Split(*text, '/');
    // Flags are separated by '/' and indexed by step: "true/false/true" makes step 2 bought and
    // step 1 not. A text too short to reach the step counts as false, and letter case does not
    // matter.
    if (static_cast<std::size_t>(_packNum) < flags.size() && engine::text::EqualsIgnoreCaseAscii(flags[_packNum], "true"))
      return true;
  }
  return false;
}

void Box_SpecialPack_IAP::OnPurchase() {
  // The box's own flags are tested first; IsBought then catches a purchase recorded after the box
  // was drawn.
  if (_packData.Purchased || _packData.Owned || IsBought()) return;
  // The checked purchase marks this step purchased in the record (IAPManager) and pays its
  // diamonds; the open panel then shows it bought, with its claim button.
  engine::Handle<Box_SpecialPack_IAP> self(this);
  // Redrawing goes through the panel's Init, which gives the boxes fresh flags. The handle covers
  // a box destroyed while the store is still working.
  Managers::IAP().ObtainPackage(IAPManager::GetProductId(kFirstStepPackage + _packNum / 3), [self] {
    if (Box_SpecialPack_IAP* b = self.Get(); b && b->_panel) b->_panel->Init();
  });
}

void Box_SpecialPack_IAP::OnReward() {
  // The lock is not tested, so a purchased step can be claimed before the steps ahead of it.
  if (!_packData.Purchased || _packData.Owned || _claiming || !_panel) return;
  // The step's diamonds came with the server's check of its purchase: the claim gives the rest.
  GrantAll();
}

void Box_SpecialPack_IAP::GrantAll() {
  GameManager& game = Managers::Game();
  for (const RewardData& r : _rewardList) {
    const RewardKind kind = r.kind;
    if (kind == RewardKind::Currency) {
      // Parsed as a BigNumber, so large amounts are not limited to the range of an integer.
      const engine::BigNumber big = engine::BigNumber::Parse(r.rewardValue).value_or(engine::BigNumber(0));
      // Coin is again minutes of income, while FishCoin, Catnip and Chur are paid as the plain
      // amount. Diamond matches none of these tests, which keeps it from being paid a second time.
      if (r.currency == CurrencyIndex::Coin)
        game.GainMoney(MoneyType::Coin, Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(WholeOf(r.rewardValue)), kCause);
      else if (r.currency == CurrencyIndex::FishCoin) game.GainMoney(MoneyType::FishCoin, big, kCause);
      else if (r.currency == CurrencyIndex::Catnip) game.GainMoney(MoneyType::Catnip, big, kCause);
      else if (r.currency == CurrencyIndex::Chur) game.GainMoney(MoneyType::Chur, big, kCause);
      else if (r.currency != CurrencyIndex::Diamond) game.GainPlayerItem(rewards::InventoryIndex(r.rewardId).value_or(0), kCause, big);
    } else if (kind == RewardKind::RemodelingDeco || kind == RewardKind::Remodeling) {
      game.GainRemodelingDeco(std::string_view(r.rewardId));
    } else if (kind == RewardKind::Furniture) {
      game.UpdateFurnitureQty(r.rewardId, static_cast<int>(WholeOf(r.rewardValue)), kCause, true, false);
    } else if (kind == RewardKind::Customize) {
      game.GainCustomize(r.rewardId, kCause);
    }
  }
  // The whole package is listed, including the diamonds that were paid with the purchase.
  ShowRewards(_rewardList);
  // The claimed step is the one marked owned, also when claimed ahead of its turn.
  if (_panel) _panel->SaveData(_packNum, "", "true");
}
