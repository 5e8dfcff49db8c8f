/*
 * Shows one real-money package in the shop: banner, pattern, up to three rewards, price, sold-out
 * mark and, for two sale packages, a 24-hour countdown. Init loads the table row and the player's
 * record, and UpdateUI redraws everything from them. The countdown runs through the update manager
 * and ends by marking the record expired, saving it and refreshing the open package list. A
 * purchase goes to the "IAPPurchase" popup, which gets a callback that checks the sold state
 * again.
 */
#include "shop/packages/Box_NormalPackage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/rewards/RewardList.h"
#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/IAPManager.h"
#include "server/ServerTime.h"
#include "shop/packages/NormalPackagePanels.h"
#include "shop/packages/PackageRewards.h"
#include "shop/packages/Popup_IAPOpen.h"
#include "shop/packages/Popup_IAPPurchase.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

struct PackageLook {
  int32_t index;
  const char* banner;
  int pattern;
};

// Looks are tied to package indexes: 1004 shares banner and pattern with 1002, and 1005 with 1003,
// the packages they replace while on offer. The last number picks one of the eight pattern
// sprites.
constexpr PackageLook kLooks[] = {
    {1000, "Banner_Package_Starter01", 0},      {1001, "Banner_Package_Starter02", 1},
    {1002, "Banner_Package_AdRemove", 2},       {1003, "Banner_Package_CatDay", 3},
    {1004, "Banner_Package_AdRemove", 2},       {1005, "Banner_Package_CatDay", 3},
    {1006, "Banner_Package_AutoBalloon", 4},    {1007, "Banner_Package_NPC006", 5},
    {1008, "Banner_Package_NPC007", 6},         {1009, "Banner_Package_FurnitureBreak", 7},
};

const PackageLook* LookOf(int32_t index) {
  for (const PackageLook& l : kLooks)
    if (l.index == index) return &l;
  // An index outside the table has no look: the banner is then cleared, while the pattern keeps
  // its current sprite.
  return nullptr;
}

bool Offered(int32_t index) {
  const auto record = DataFinder::Shop().FindClientShopPackageBy(index);
  // State 1 is an open offer. A missing record or the 2 written when the time runs out both count
  // as not offered.
  return record && record->State == 1;
}

// Local date-times are compared as written: both sides are the game clock's.
int64_t SecondsLeft(const std::string& end) {
  const auto at = engine::text::ParseDateTimeExact(end);
  // An unreadable deadline gives 0, which SetTimer treats as run out.
  if (!at) return 0;
  return at->ToUnixSeconds() - ServerTime::Now().ToUnixSeconds();
}

}  // namespace

Box_NormalPackage* Box_NormalPackage::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {1000, 300});
  go->AddComponent<engine::ui::Image>()->sprite = "Shop_Box_Package";
  auto* box = go->AddComponent<Box_NormalPackage>();
  // Yields "Package_Pattern_00" to "Package_Pattern_07", so the pattern number of a look is also
  // the index here.
  for (int i = 0; i < 8; ++i) box->_patternSprites[static_cast<std::size_t>(i)] = "Package_Pattern_0" + std::to_string(i);
  box->_pattern = AddPanel(go, "Img_Pattern", {0, 0}, {1000, 300})->AddComponent<engine::ui::Image>();
  box->_productImg = AddPanel(go, "Img_Banner", {-330, 20}, {300, 220})->AddComponent<engine::ui::Image>();
  box->_titleTMP = AddLabel(go, "Txt_Title", {150, 115}, {600, 60});
  box->_contentPanel = AddPanel(go, "Panel_Content", {150, 55}, {600, 60});
  box->_contentTMP = AddLabel(box->_contentPanel, "Txt_Content", {0, 0}, {600, 60});
  box->_onlyRewardPanel = AddPanel(go, "Panel_OnlyReward", {0, -30}, {400, 120});
  engine::Handle<Box_NormalPackage> self(box);
  for (int i = 0; i < 3; ++i) {
    // The cells sit 130 apart around the middle, at x -130, 0 and 130.
    engine::GameObject* cell = AddPanel(box->_onlyRewardPanel, "Reward_" + std::to_string(i), {-130.0f + 130 * i, 0}, {120, 120});
    box->_onlyRewardItemList.push_back(cell);
    box->_onlyRewardImgList.push_back(AddPanel(cell, "Img_Icon", {0, 10}, {90, 90})->AddComponent<engine::ui::Image>());
    box->_onlyRewardValueList.push_back(AddLabel(cell, "Txt_Value", {0, -45}, {120, 36}));
    // The cell's number is captured by value and is the same index that SetRewardItem uses for the
    // reward drawn in it.
    AddTouchArea(cell, "Btn_Info", {0, 0}, {120, 120}, [self, i] {
      if (Box_NormalPackage* b = self.Get()) b->OnShowItemInfo(i);
    });
    cell->SetActive(false);
  }
  engine::ui::Button* buy = AddButton(go, "Btn_Purchase", {340, -100}, "", [self] {
    if (Box_NormalPackage* b = self.Get()) b->OnPurchase();
  });
  box->_purchaseBtn = buy->gameObject();
  // The price is written on the button's own label, which AddButton makes as the child
  // "Txt_Label"; renaming that child would break this line.
  box->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
  box->_soldPanel = AddPanel(go, "Sold", {340, -100}, {260, 90});
  box->_soldPanel->AddComponent<engine::ui::Image>()->sprite = "Shop_SoldOut";
  box->_soldPanel->SetActive(false);
  box->_saleObj = AddPanel(go, "Sale", {-440, 110}, {100, 70});
  box->_saleObj->AddComponent<engine::ui::Image>()->sprite = "Shop_Sale";
  box->_saleObj->SetActive(false);
  box->_timer = AddPanel(go, "Timer", {-330, -120}, {280, 50});
  box->_timerTMP = AddLabel(box->_timer, "Txt_Timer", {0, 0}, {280, 50});
  box->_timer->SetActive(false);
  return box;
}

void Box_NormalPackage::Init(int32_t productId, bool isForced) {
  _model = DataFinder::Shop().FindModelShopPackageBy(productId);
  _client = DataFinder::Shop().FindClientShopPackageBy(productId);
  // Has to be set before UpdateUI, because a forced box stays visible where its state would hide
  // it.
  _isForced = isForced;
  UpdateUI();
}

void Box_NormalPackage::UpdateUI() {
  SetIAP();
  SetProductImage();
  SetPatterns();
  SetRewards();
  // Runs after SetIAP, which may just have started a countdown; for a sold package this stops it
  // and hides the timer again.
  CheckSold();
  if (_titleTMP) _titleTMP->SetText(TranslateHandler::ReadText(_model.CodeName));
  Managers::Font().InitFontsInPopup(transform(), "");
  // Comes last because SetIAP may have switched the box on: state 0 overrules that unless the box
  // is forced.
  if (_client && _client->State == 0 && !_isForced) Disable();
}

void Box_NormalPackage::SetIAP() {
  _includeContent = !_model.Content.empty();
  _productId = IAPManager::GetProductId(_model.Index);
  if (_priceTMP) _priceTMP->SetText(IAPManager::GetPackageLabel(_productId));
  // Cleared on each redraw, since only 1004 and 1005 turn the sale badge on again below.
  if (_saleObj) _saleObj->SetActive(false);
  switch (_model.Index) {
    case 1002:
      // The normal package gives way while its sale twin is on offer, and returns once 1004 leaves
      // state 1; a forced box is shown regardless.
      if (Offered(1004) && !_isForced) Disable();
      else Enable();
      break;
    case 1003:
      if (Offered(1005)) Disable();
      else Enable();
      break;
    case 1004:
    case 1005:
      // The badge must be on before SetTimer, which does nothing unless it is active in the
      // hierarchy.
      if (_saleObj) _saleObj->SetActive(true);
      // Buy counts the purchases left, so at 0 or without a record there is nothing to count down
      // for.
      if (!_client || _client->Buy <= 0) {
        if (_timer) _timer->SetActive(false);
      } else {
        SetTimer();
      }
      break;
    default: break;
  }
}

void Box_NormalPackage::SetProductImage() {
  if (!_productImg) return;
  const PackageLook* look = LookOf(_model.Index);
  _productImg->SetSprite(look ? Managers::Resource().GetSprite(AtlasType::Icon, look->banner) : nullptr);
}

void Box_NormalPackage::SetPatterns() {
  const PackageLook* look = LookOf(_model.Index);
  if (look && _pattern) _pattern->sprite = _patternSprites[static_cast<std::size_t>(look->pattern)];
}

void Box_NormalPackage::SetRewards() {
  if (_contentPanel) _contentPanel->SetActive(_includeContent);
  if (_includeContent && _contentTMP) _contentTMP->SetText(TranslateHandler::ReadText(_model.Content));
  if (_onlyRewardPanel) _onlyRewardPanel->SetActive(true);
  _rewardDataList = rewards::ParseFlat(_model.Reward);
  SetRewardItem();
}

void Box_NormalPackage::SetRewardItem() {
  // All cells go dark first, so a package with fewer rewards than the one before shows no
  // leftovers.
  for (engine::GameObject* cell : _onlyRewardItemList)
    if (cell) cell->SetActive(false);
  if (_rewardDataList.empty()) return;
  engine::Debug::Log(fmt::format("!!! Shop Item Reward Count : {0}", _rewardDataList.size()));
  // Bounded by both lists: five rewards still fill just the three cells, and one reward leaves two
  // hidden.
  for (std::size_t i = 0; i < _rewardDataList.size() && i < _onlyRewardItemList.size(); ++i) {
    const RewardData& reward = _rewardDataList[i];
    const package_rewards::CellLook look = package_rewards::LookOf(reward);
    if (!look.icon.empty() || look.scaled) package_rewards::ApplyIcon(_onlyRewardImgList[i], look.icon, look.scale, look.scaled);
    if (_onlyRewardValueList[i])
      _onlyRewardValueList[i]->SetText(look.showAmount ? package_rewards::AmountText(reward.rewardValue) : std::string());
    _onlyRewardItemList[i]->SetActive(true);
  }
}

void Box_NormalPackage::CheckSold() {
  // A limit of 0 means unlimited buying, so such a package is not marked sold whatever Buy says.
  if (_model.BuyLimit == 0 || !_client) return;
  if (_client->Buy > 0) {
    if (_soldPanel) _soldPanel->SetActive(false);
    if (_purchaseBtn) _purchaseBtn->SetActive(true);
    return;
  }
  StopCountdown();
  if (_purchaseBtn) _purchaseBtn->SetActive(false);
  if (_soldPanel) _soldPanel->SetActive(true);
  if (_timer) _timer->SetActive(false);
  // Sold boxes gather at the end of the list.
  gameObject()->SetAsLastSibling();
}

void Box_NormalPackage::SetTimer() {
  // The window must not start for a box nobody can see, so the badge has to be active through all
  // its parents.
  if (!_saleObj || !_saleObj->activeInHierarchy() || !_client) return;
  if (_client->VariableTime.empty()) {
    // The window starts once: saved at once, so a later showing counts down the same deadline.
    _client->VariableTime = engine::text::FormatDateTime(ServerTime::Now().AddHours(24));
    Managers::Data().Save(StorableDataType::ShopPackage, false);
  }
  // Measured from the saved deadline each time: a window begun at 10:00 and looked at again at
  // 16:00 has 18 hours left, so left is 64800.
  const int64_t left = SecondsLeft(_client->VariableTime);
  if (left > 0) {
    _curTimeStamp = static_cast<float>(left);
    if (_timer) _timer->SetActive(true);
    const std::string label = TimeManager::ConvertTimeText(left);
    if (_timerTMP) _timerTMP->SetText(label);
    engine::Debug::Log("!!! IAP Package Limited Time : " + label);
    UpdateManager& updater = Managers::Updater();
    // A redraw during a running countdown comes through here again; it resets the seconds but must
    // not register the box twice.
    if (!updater.Contains(this)) updater.RegisterCustomUpdate(this);
    return;
  }
  // A deadline that passed while the box was not counting is settled here: the expiry is saved and
  // the box hidden without a list refresh.
  _client->State = 2;
  Managers::Data().Save(StorableDataType::ShopPackage, false);
  Disable();
}

void Box_NormalPackage::CustomUpdate() {
  // Between redraws the time runs on frame deltas, not on the server clock; the next SetTimer
  // brings it back in line with the deadline.
  _curTimeStamp -= engine::Time::deltaTime();
  // The clamp keeps the last frame from showing a negative time: 0.01 s left minus a 0.02 s frame
  // gives -0.01, shown as 0, and the expiry follows on the next line.
  if (_timerTMP) _timerTMP->SetText(TimeManager::ConvertTimeText(static_cast<int64_t>(std::max(0.0f, _curTimeStamp))));
  if (_curTimeStamp < 0) ProductTimeOver();
}

void Box_NormalPackage::ProductTimeOver() {
  StopCountdown();
  // The state must change before the list is redrawn, so that the package this one replaced finds
  // it no longer offered and can come back.
  if (_client) _client->State = 2;
  Managers::Data().Save(StorableDataType::ShopPackage, false);
  Disable();
  if (ShopNomalPackagePanel* tab = ShopNomalPackagePanel::Open())
    if (Panel_NormalPackage* list = tab->_panel_Package.Get(); list && list->gameObject()->activeInHierarchy())
      list->UpdateUI();
}

void Box_NormalPackage::OnPurchase() {
  // The popup gets a copy of the row, so a later Init of this box for another package does not
  // alter what is being bought.
  const PackageTableRow model = _model;
  engine::Handle<Box_NormalPackage> self(this);
  std::function<void()> complete = [self] {
    // The purchase may finish after the box is gone; the handle then gives null and the callback
    // does nothing.
    if (Box_NormalPackage* b = self.Get()) b->PurchaseComplete();
  };
  Managers::UI().ShowPopupWith("IAPPurchase", model, complete);
}

void Box_NormalPackage::PurchaseComplete() {
  // Reads the remaining count from the record held since Init, and turns the box to sold out if
  // this was the last purchase.
  CheckSold();
  if (auto* p = Managers::UI().VisiblePopup<Popup_IAPOpen>("IAPOpen")) p->Hide();
}

void Box_NormalPackage::OnShowItemInfo(int id) {
  // Cells without a reward behind them have nothing to show, so an index past the list is ignored.
  if (id < 0 || static_cast<std::size_t>(id) >= _rewardDataList.size()) return;
  package_rewards::ShowInfo(_rewardDataList[static_cast<std::size_t>(id)]);
}

void Box_NormalPackage::Enable() { gameObject()->SetActive(true); }

void Box_NormalPackage::Disable() {
  // A hidden box must leave the update manager, or its countdown would go on and expire unseen.
  StopCountdown();
  gameObject()->SetActive(false);
}

void Box_NormalPackage::StopCountdown() {
  // Without a Managers instance there is no updater to leave. The Contains check below makes
  // repeated calls harmless, as when ProductTimeOver stops the countdown and Disable does so
  // again.
  if (!Managers::Instance()) return;
  UpdateManager& updater = Managers::Updater();
  if (updater.Contains(this)) updater.RemoveCustomUpdate(this);
}
