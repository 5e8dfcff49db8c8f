/*
 * Builds an item package box from code and drives it from the shop tables. Make lays out the
 * widgets and leaves them blank; Init then looks up the package row and the player's record, and
 * fills title, buy count, rewards, price and dot from them. The record's Buy is the number of
 * purchases left, and the sold marker, the button and the dot all follow it. A tap goes to the
 * purchase popup when there is a product id, otherwise through a server claim that ends in
 * EarnComplete_Free. Both roads meet in PurchaseComplete.
 */
#include "shop/packages/Box_NormalPackage_Currency.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "core/rewards/DiamondClaim.h"
#include "core/rewards/PackageGrant.h"
#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardList.h"
#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "restaurant/CookwareManager.h"
#include "server/IAPManager.h"
#include "server/ServerManager.h"
#include "shop/packages/NormalPackagePanels.h"
#include "shop/packages/PackageRewards.h"
#include "shop/packages/Popup_IAPOpen.h"
#include "shop/popup/Popup_Shop.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

// Row n - 1 holds the cell centres for n rewards. Three rewards use row 2: one cell at (0, 60)
// above two at (-60, -60) and (60, -60). Entries past n in a row are zero-filled and are not read.
constexpr engine::Vector2 kLayouts[4][4] = {
    {{0, 0}},
    {{-60, 0}, {60, 0}},
    {{0, 60}, {-60, -60}, {60, -60}},
    {{-60, 60}, {60, 60}, {-60, -60}, {60, -60}},
};

}  // namespace

Box_NormalPackage_Currency* Box_NormalPackage_Currency::Make(engine::GameObject* parent, std::string name,
                                                             std::string packageCode, std::string productId) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {320, 420});
  go->AddComponent<engine::ui::Image>()->sprite = "Shop_Box_ItemPackage";
  auto* box = go->AddComponent<Box_NormalPackage_Currency>();
  box->_packageCode = std::move(packageCode);
  box->_productId = std::move(productId);
  box->_titleTMP = AddLabel(go, "Txt_Title", {0, 180}, {300, 50});
  box->_buyCountTMP = AddLabel(go, "Txt_BuyCount", {0, 125}, {300, 70});
  engine::GameObject* rewards = AddPanel(go, "Rewards", {0, 0}, {300, 240});
  // The callbacks hold a handle instead of the raw pointer, because a tap may arrive after the box
  // is gone; Get then yields null and the tap is dropped.
  engine::Handle<Box_NormalPackage_Currency> self(box);
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* cell = AddPanel(rewards, "Reward_" + std::to_string(i), {0, 0}, {110, 110});
    box->_rewardItemList.push_back(cell);
    box->_rewardImgList.push_back(AddPanel(cell, "Img_Icon", {0, 10}, {90, 90})->AddComponent<engine::ui::Image>());
    box->_rewardValueList.push_back(AddLabel(cell, "Txt_Value", {0, -40}, {110, 36}));
    AddTouchArea(cell, "Btn_Info", {0, 0}, {110, 110}, [self, i] {
      if (Box_NormalPackage_Currency* b = self.Get()) b->OnShowItemInfo(i);
    });
  }
  engine::ui::Button* buy = AddButton(go, "Btn_Purchase", {0, -165}, "", [self] {
    if (Box_NormalPackage_Currency* b = self.Get()) b->PurchasePackage();
  });
  box->_purchaseBtn = buy->gameObject();
  // The price is written into the button's own label, which starts as an empty string until
  // SetPrice runs.
  box->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
  box->_sold = AddPanel(go, "Sold", {0, -165}, {260, 80});
  box->_sold->AddComponent<engine::ui::Image>()->sprite = "Shop_SoldOut";
  box->_sold->SetActive(false);
  box->_notice = AddPanel(go, "Notice", {140, 190}, {40, 40});
  box->_notice->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
  box->_notice->SetActive(false);
  return box;
}

// Stores the two keys and nothing else. Init has to follow, since the row, the record and the
// texts still belong to the previous package.
void Box_NormalPackage_Currency::SetPackageCode(const std::string& code, int32_t idx) {
  _packageCode = code;
  _productId = IAPManager::GetProductId(idx);
}

// The table row comes first because its Index is the key for the record. Init can hide the box but
// does not show it again, so a box reused for another package needs Enable from its caller.
void Box_NormalPackage_Currency::Init() {
  _model = DataFinder::Shop().FindModelShopPackageBy(std::string_view(_packageCode));
  _client = DataFinder::Shop().FindClientShopPackageBy(_model.Index);
  if (_titleTMP) _titleTMP->SetText(TranslateHandler::ReadText(_model.CodeName));
  CheckSold();
  SetRewards();
  SetPrice();
  CheckNotice();
  Managers::Font().InitFontsInPopup(transform(), "");
  // A package without a record is never shown.
  if (!_client || _client->State == 0 || _packageCode == "Chur_Package") Disable();
}

// Sold marker and buy button are exact opposites: with Buy at 0, or with no record, the marker
// shows and the button goes. With Buy 1 and a limit of 3, the second text line reads "1/3".
void Box_NormalPackage_Currency::CheckSold() {
  const int32_t buy = _client ? _client->Buy : 0;
  if (_sold) _sold->SetActive(buy <= 0);
  if (_purchaseBtn) _purchaseBtn->SetActive(buy > 0);
  std::string first;
  // Other reset types leave the first line empty, but the line break stays, so the count keeps its
  // place on the second line.
  if (_model.ResetType == 2) first = TranslateHandler::ReadText("WeekBuyLimit");
  else if (_model.ResetType == 1) first = TranslateHandler::ReadText("DayBuyLimit");
  Murkhollow::Utils::StringUtility::ReplaceAll(first, "{n}", std::to_string(_model.BuyLimit));
  if (_buyCountTMP) _buyCountTMP->SetText(first + "\n" + fmt::format("{0}/{1}", buy, _model.BuyLimit));
}

void Box_NormalPackage_Currency::SetRewards() {
  _rewardDataList = rewards::ParseFlat(_model.Reward);
  if (_rewardDataList.empty()) return;
  SetRewardItem();
}

// Works in two passes: icons and amounts go into the cells first, then all cells are hidden and
// those in use are placed and shown. Hiding them first clears cells left over from a longer list.
void Box_NormalPackage_Currency::SetRewardItem() {
  for (std::size_t i = 0; i < _rewardDataList.size() && i < _rewardItemList.size(); ++i) {
    const RewardData& reward = _rewardDataList[i];
    if (reward.kind == RewardKind::Currency) {
      const auto row = rewards::InventoryRow(reward.rewardId);
      // Inventory types 0 to 3 are scaled, type 0 by 0.8 and the others by 0.6. For a higher type,
      // or a reward without an inventory row, 0.6 is still passed but the flag tells ApplyIcon not
      // to scale.
      const float scale = row && row->type == 0 ? 0.8f : 0.6f;
      const bool scaled = row && row->type >= 0 && row->type <= 3;
      package_rewards::ApplyIcon(_rewardImgList[i], row ? row->CodeName : std::string(), scale, scaled);
    } else if (reward.kind == RewardKind::Furniture) {
      const auto row = DataFinder::Furniture().FindServerFurnitureBy(reward.rewardId);
      package_rewards::ApplyIcon(_rewardImgList[i], row ? row->CodeName : std::string(), 0.4f, true);
    }
    if (_rewardValueList[i]) _rewardValueList[i]->SetText(reward.rewardValue);
  }
  for (engine::GameObject* cell : _rewardItemList) cell->SetActive(false);
  const std::size_t n = _rewardDataList.size();
  // The layout table ends at four cells; a longer list leaves the whole grid hidden instead of
  // reading past it.
  if (n > 4) return;
  for (std::size_t i = 0; i < n; ++i) {
    const engine::Vector2 p = kLayouts[n - 1][i];
    package_rewards::Place(_rewardItemList[i], p.x, p.y);
    _rewardItemList[i]->SetActive(true);
  }
}

void Box_NormalPackage_Currency::SetPrice() {
  if (!_priceTMP) return;
  // An empty product id is what marks a package as free, here and in CheckNotice and
  // PurchasePackage.
  _priceTMP->SetText(!_productId.empty() ? IAPManager::GetPackageLabel(_productId) : TranslateHandler::ReadText("Button_Free"));
}

// The dot asks for a free package with exactly one claim left, so it goes out when Buy falls from
// 1 to 0.
void Box_NormalPackage_Currency::CheckNotice() {
  if (_notice) _notice->SetActive(_productId.empty() && _client && _client->Buy == 1);
}

void Box_NormalPackage_Currency::PurchasePackage() {
  if (!_productId.empty()) {
    // Row and callback are handed over by value, so the popup does not depend on this box staying
    // alive.
    const PackageTableRow model = _model;
    engine::Handle<Box_NormalPackage_Currency> self(this);
    std::function<void()> complete = [self] {
      if (Box_NormalPackage_Currency* b = self.Get()) b->PurchaseComplete();
    };
    Managers::UI().ShowPopupWith("IAPPurchase", model, complete);
    return;
  }
  if (_model.CodeName.find("Free") == std::string::npos || !_client) return;
  // One tap, one claim: the button does nothing until the server has answered.
  if (_claiming || _client->Buy <= 0) return;
  // The rows are shared pointers, so copying the list alone would still point at the live records.
  // The trip through JSON gives separate rows, and the live Buy stays untouched until the claim
  // succeeds.
  auto copy = ParseRecordRows<Json_Client_ShopPackage>(RecordRowsToJson(Managers::Data().Client_ShopPackageList));
  for (auto& row : copy)
    if (row && row->Index == _model.Index) row->Buy -= 1;
  // The dump carries the count as it will be after the claim: a live Buy of 1 is sent as 0, and
  // EarnComplete_Free later brings the live record to the same value.
  Dump dump = ServerManager::CreateDump("ShopPackage", RecordRowsToJson(copy));
  rewards::ClaimDiamonds(*this, &Box_NormalPackage_Currency::_claiming,
                         {.type = kFreeReason,
                          .subId = 0,
                          .value = kFreeDiamonds,
                          .cause = kFreeCause,
                          .dump = std::move(dump),
                          .isEffect = true},
                         [](Box_NormalPackage_Currency& box) { box.EarnComplete_Free(); });
}

// Runs once the claim has gone through. Currencies are paid out one by one here, while other
// reward kinds are collected and granted together afterwards.
void Box_NormalPackage_Currency::EarnComplete_Free() {
  GameManager& game = Managers::Game();
  std::vector<RewardData> others;
  for (const RewardData& reward : _rewardDataList) {
    if (reward.kind != RewardKind::Currency) {
      others.push_back(reward);
      continue;
    }
    const auto row = rewards::InventoryRow(reward.rewardId);
    const std::string code = row ? row->CodeName : std::string();
    if (code == "Coin") {
      // One hour of the food market's income, whatever the reward text says.
      const engine::BigNumber hour = Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(60);
      game.GainPlayerItem("Coin", kFreeCause, engine::BigNumber::Truncate(hour));
    } else if (code.find("Dia") != std::string::npos || code.empty()) {
      // Diamonds are skipped because the claim itself already asked for them, and paying here
      // would count them twice. A reward without an inventory row has an empty code and is skipped
      // as well.
      continue;
    } else {
      // An amount that does not parse as an integer counts as 0.
      game.GainPlayerItem(code, kFreeCause, engine::BigNumber(engine::text::ParseInt32(reward.rewardValue).value_or(0)));
    }
  }
  package_grant::Grant(others, kFreeCause);
  // The live count has to drop before the save and before CheckSold, which both work from it.
  if (_client) _client->Buy -= 1;
  Managers::Data().Save(StorableDataType::ShopPackage, true);
  CheckSold();
  PurchaseComplete();
  const std::vector<RewardData> shown = _rewardDataList;
  Managers::UI().ShowPopupWith("MailReward", shown);
  if (auto* s = Managers::UI().VisiblePopup<Popup_Shop>("Shop")) s->CheckCategoryNotice();
  if (ShopNomalPackagePanel* tab = ShopNomalPackagePanel::Open()) tab->CheckCategoryNotice();
  CheckNotice();
}

void Box_NormalPackage_Currency::PurchaseComplete() {
  CheckSold();
  if (auto* p = Managers::UI().VisiblePopup<Popup_IAPOpen>("IAPOpen")) p->Hide();
}

// The id is the cell index fixed in Make. Four touch areas exist even when the package has fewer
// rewards, hence the range check; the negative test comes before the cast to an unsigned type.
void Box_NormalPackage_Currency::OnShowItemInfo(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= _rewardDataList.size()) return;
  package_rewards::ShowInfo(_rewardDataList[static_cast<std::size_t>(id)]);
}

void Box_NormalPackage_Currency::Enable() { gameObject()->SetActive(true); }
void Box_NormalPackage_Currency::Disable() { gameObject()->SetActive(false); }
