/*
 * Shows a package as a grid of small icon cells after breaking its set rewards into single pieces.
 * Init stores the row, fills the cells through SetRewards, then resolves the product id and price
 * and requests the product check. The expanded list in _rewardDataList feeds both the grid and the
 * purchase, so what is shown and what is passed to the store call are the same entries. Cells are
 * pooled between openings, and the button's interactable flag is the one record of whether buying
 * is allowed.
 */
#include "shop/packages/Popup_IAPPurchase_Customize.h"

#include <memory>
#include <utility>

#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "core/rewards/RewardList.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/IAPManager.h"
#include "server/InAppLogic.h"
#include "shop/packages/PackageRewards.h"

// ---- cell

Box_IAPList_Customize* Box_IAPList_Customize::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {150, 150});
  // The frame is fixed at creation, so Init has no frame to choose. The Image needs no member
  // because nothing changes it later.
  go->AddComponent<engine::ui::Image>()->sprite = "IAP_Box_Frame_1";
  auto* box = go->AddComponent<Box_IAPList_Customize>();
  box->_icon = AddPanel(go, "Img_Icon", {0, 10}, {120, 120})->AddComponent<engine::ui::Image>();
  box->_valueTMP = AddLabel(go, "Txt_Value", {0, -55}, {140, 40});
  // As the callback can outlive the cell, it captures a handle and checks it on each press.
  engine::Handle<Box_IAPList_Customize> self(box);
  AddTouchArea(go, "Btn_Info", {0, 0}, {150, 150}, [self] {
    if (Box_IAPList_Customize* b = self.Get()) b->OnShowItemInfo();
  });
  return box;
}

// Sets the icon by kind, and an amount for currencies alone. The other kinds leave the label
// blank, and a kind without a branch here changes no icon.
void Box_IAPList_Customize::Init(const RewardData& reward) {
  _rewardData = reward;
  // Cleared up front because a reused cell may still show the amount of an earlier currency
  // reward.
  if (_valueTMP) _valueTMP->SetText("");
  const RewardKind kind = reward.kind;
  if (kind == RewardKind::Currency) {
    const auto row = rewards::InventoryRow(reward.rewardId);
    if (!row) return;
    const std::string icon = rewards::InventoryIcon(row->CodeName);
    // Types 0 to 4 are scaled, type 0 at 1.0 and the rest at 0.8. For a type outside that range
    // the 0.8 is still passed, but with scaling flagged off.
    const bool scaled = row->type >= 0 && row->type <= 4;
    package_rewards::ApplyIcon(_icon, icon, row->type == 0 ? 1.0f : 0.8f, scaled);
    // The amount is parsed and formatted again instead of being shown as text; one that doesn't
    // parse appears as 0.
    if (_valueTMP)
      _valueTMP->SetText(engine::text::FormatGeneral(engine::text::ParseDouble(reward.rewardValue).value_or(0)));
  } else if (kind == RewardKind::Friend) {
    const std::string code = DataFinder::Library().FindModelFriendBy(engine::text::ParseInt32(reward.rewardId).value_or(0)).CodeName;
    package_rewards::ApplyIcon(_icon, "ProfileImage_" + code, 0.7f, true);
  } else if (kind == RewardKind::Furniture) {
    if (const auto row = DataFinder::Furniture().FindServerFurnitureBy(reward.rewardId))
      package_rewards::ApplyIcon(_icon, row->CodeName, 0.6f, true);
  } else if (kind == RewardKind::Customize) {
    if (const auto row = DataFinder::Customize().FindServerCustomizeBy(reward.rewardId))
      package_rewards::ApplyIcon(_icon, row->CodeName, 0.6f, true);
  } else if (kind == RewardKind::RemodelingDeco) {
    // The id here is the remodeling row's CodeName, as Rewards writes it, while the icon comes
    // from the row's DecoName. An empty DecoName leaves the icon alone.
    const auto row = DataFinder::Remodeling().FindModelRemodelingBy(std::string_view(reward.rewardId));
    if (!row.DecoName.empty()) package_rewards::ApplyIcon(_icon, row.DecoName, 0.6f, true);
  }
}

// Passes the stored reward, so Init has to run before the cell can show details.
void Box_IAPList_Customize::OnShowItemInfo() { package_rewards::ShowInfo(_rewardData); }

// ---- popup

std::vector<RewardData> Popup_IAPPurchase_Customize::Rewards(const std::string& rewardText) {
  // Three lists keep the groups apart so that the result's order does not depend on where the sets
  // stand in the text. For a plain A, a costume set with pieces x and y, then a plain B, the
  // result is A, B, x, y.
  std::vector<RewardData> plain;
  std::vector<RewardData> costumes;
  std::vector<RewardData> decos;
  DataManager& data = Managers::Data();
  for (const RewardData& group : rewards::ParseFlat(rewardText)) {
    if (group.kind == RewardKind::SetCustomize) {
      const int32_t kind = engine::text::ParseInt32(group.rewardId).value_or(0);
      // The set's id is matched against SetKind, and each matching row becomes a separate reward
      // of count "1" under its own CodeName. Entries in this list are pointers and may be null,
      // unlike the remodeling rows below, which are held by value.
      for (const auto& row : data.Model_CustomizeList)
        if (row && row->SetKind == kind) costumes.push_back({"Customize", row->CodeName, "1"});
    } else if (group.kind == RewardKind::SetRemodeling) {
      const int32_t kind = engine::text::ParseInt32(group.rewardId).value_or(0);
      for (const auto& row : data.Model_RemodelingList)
        if (row.SetKind == kind) decos.push_back({"RemodelingDeco", row.CodeName, "1"});
    } else {
      // Groups of other kinds pass through unchanged, with their value intact.
      plain.push_back(group);
    }
  }
  plain.insert(plain.end(), costumes.begin(), costumes.end());
  plain.insert(plain.end(), decos.begin(), decos.end());
  return plain;
}

// Can be called again on the same popup: the row, callback, texts and product id are replaced and
// the cells are reused. SetRewards reads _model, so the row has to be stored before it.
void Popup_IAPPurchase_Customize::Init(const PackageTableRow& model, const std::string& banner,
                                       std::function<void()> callback) {
  _model = model;
  _callback = std::move(callback);
  if (_banner) _banner->sprite = banner;
  if (_titleTMP) _titleTMP->SetText(TranslateHandler::ReadText(model.CodeName));
  SetRewards();
  _productId = IAPManager::GetProductId(model.Index);
  if (_priceTMP) _priceTMP->SetText(IAPManager::GetPackageLabel(_productId));
  // The button waits for the server's product check.
  if (_purchaseBtn) _purchaseBtn->interactable = false;
  // Sent after the button is switched off, so the reset can't undo a positive answer. An empty
  // product id sends nothing, and OnPurchase refuses it as well.
  if (!_productId.empty()) InAppLogic::CheckPurchaseable(_productId, nullptr);
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

// Hides the whole pool first, then takes inactive cells in list order and makes a new one only
// when none is left. The pool therefore grows to the largest package shown and does not shrink.
void Popup_IAPPurchase_Customize::SetRewards() {
  _rewardDataList = Rewards(_model.Reward);
  for (Box_IAPList_Customize* cell : _iapBoxList)
    if (cell) cell->gameObject()->SetActive(false);
  std::size_t used = 0;
  for (const RewardData& reward : _rewardDataList) {
    Box_IAPList_Customize* cell = nullptr;
    for (Box_IAPList_Customize* c : _iapBoxList)
      if (c && !c->gameObject()->activeSelf()) {
        cell = c;
        break;
      }
    if (!cell) {
      cell = Box_IAPList_Customize::Make(_boxContent, "Box_IAPList_Customize_" + std::to_string(_iapBoxList.size()));
      _iapBoxList.push_back(cell);
    }
    // Must happen before the next search, which recognises a free cell by its inactive flag.
    cell->gameObject()->SetActive(true);
    // Five cells to a row, 160 apart both ways. The eighth reward has used = 7, so column 2 and
    // row 1, and lands at x = -320 + 320 = 0 and y = 200 - 160 = 40.
    const float col = static_cast<float>(used % 5);
    // The division is done on integers before the cast; dividing as floats would give fractional
    // rows and a slanted grid.
    const float row = static_cast<float>(used / 5);
    package_rewards::Place(cell->gameObject(), -320 + 160 * col, 200 - 160 * row);
    ++used;
    cell->Init(reward);
  }
}

// Registered as an operation below, so the answer to the product check can reach the popup by
// name.
void Popup_IAPPurchase_Customize::PurchaseEnable() {
  if (_purchaseBtn) _purchaseBtn->interactable = true;
}

bool Popup_IAPPurchase_Customize::PurchaseEnabled() const { return _purchaseBtn && _purchaseBtn->interactable; }

void Popup_IAPPurchase_Customize::OnPurchase() {
  // Without this test a call that bypasses the button could buy before the product check has
  // answered.
  if (!PurchaseEnabled() || _productId.empty()) return;
  package_rewards::BuyFromStore(_productId, _rewardDataList, _callback);
}

void Popup_IAPPurchase_Customize::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_IAPPurchase_Customize>("Popup_IAPPurchase_Customize");
  ComponentRegistry::Register<Box_IAPList_Customize>("Box_IAPList_Customize");
  // Only PurchaseEnable is exposed by name. Init takes a banner as a third argument and is not
  // registered, so the opener has to call it on the component itself.
  ComponentRegistry::RegisterOperation<Popup_IAPPurchase_Customize>("PurchaseEnable",
                                                                    &Popup_IAPPurchase_Customize::PurchaseEnable);
  PopupFacility::RegisterFactory("Popup_IAPPurchase_Customize", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("IAPPurchase_Customize", {900, 1100});
    auto* popup = layout.root->AddComponent<Popup_IAPPurchase_Customize>();
    popup->_banner = AddPanel(layout.container, "Img_Banner", {0, 400}, {860, 240})->AddComponent<engine::ui::Image>();
    popup->_titleTMP = AddLabel(layout.container, "Txt_Title", {0, 240}, {800, 70});
    popup->_boxContent = AddPanel(layout.container, "Content", {0, -80}, {820, 560});
    // The handler is bound to the raw root pointer while layout still owns it; ownership leaves
    // with the return below.
    popup->_purchaseBtn = AddButton(layout.container, "Btn_Purchase", {0, -470}, "",
                                    OnPopup(layout.root.get(), &Popup_IAPPurchase_Customize::OnPurchase));
    // The price is written into the button's own label, which is created empty for that purpose.
    popup->_priceTMP = popup->_purchaseBtn->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
    AddButton(layout.container, "Btn_Close", {400, 500}, "Close", OnPopup(layout.root.get(), &Popup_IAPPurchase_Customize::OnHide));
    return std::move(layout.root);
  });
}
