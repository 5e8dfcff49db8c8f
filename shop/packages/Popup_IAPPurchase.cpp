/*
 * Turns a package row into a filled popup and hands its product id to the store purchase. Init and
 * InitEvent set the event flag and meet in Bind, which copies the row, fills the reward cells,
 * looks up the product id and its price label, and asks for the product check. The button is then
 * off until PurchaseEnable is called, and OnPurchase tests that same button state before buying.
 * Each reward cell resolves its own icon, frame, title and content line from the reward's kind.
 * Register must run before the popup can be opened by name, since it supplies the factory that
 * builds the widgets and wires the member pointers.
 */
#include "shop/packages/Popup_IAPPurchase.h"

#include <memory>
#include <utility>

#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "core/rewards/RewardList.h"
#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/IAPManager.h"
#include "server/InAppLogic.h"
#include "shop/packages/PackageRewards.h"

// ---- cell

Box_IAPList* Box_IAPList::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  // The cell is built at the origin; SetRewards moves it into its row afterwards.
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {700, 120});
  auto* box = go->AddComponent<Box_IAPList>();
  box->_boxImg = go->AddComponent<engine::ui::Image>();
  box->_boxImg->sprite = box->_boxSprites[0];
  box->_icon = AddPanel(go, "Img_Icon", {-280, 0}, {100, 100})->AddComponent<engine::ui::Image>();
  box->_title = AddLabel(go, "Txt_Title", {40, 25}, {520, 50});
  box->_content = AddLabel(go, "Txt_Content", {40, -25}, {520, 50});
  // The touch callback holds a handle instead of the raw pointer, so a press that arrives after
  // the cell is destroyed gets null from Get and does nothing.
  engine::Handle<Box_IAPList> self(box);
  AddTouchArea(go, "Btn_Info", {-280, 0}, {100, 100}, [self] {
    if (Box_IAPList* b = self.Get()) b->OnShowItemInfo();
  });
  return box;
}

// Fills the cell for one reward and may run many times on the same cell, as SetRewards reuses
// cells. The branches only choose values; the widgets are touched afterwards, so each kind has to
// set icon, titleCode, scale and frame as it needs. A frame left at -1 keeps the sprite the cell
// already shows.
void Box_IAPList::Init(const RewardData& reward) {
  _rewardData = reward;
  const RewardKind kind = reward.kind;
  std::string icon;
  std::string titleCode;
  float scale = 1;
  bool scaled = false;
  int frame = -1;
  if (kind == RewardKind::Furniture) {
    // The one code name serves as both icon name and title key. When the lookup finds no row, both
    // stay empty and no icon is applied.
    if (const auto row = DataFinder::Furniture().FindServerFurnitureBy(reward.rewardId)) icon = titleCode = row->CodeName;
    scale = 0.6f, scaled = true, frame = 1;
  } else if (kind == RewardKind::Customize) {
    if (const auto row = DataFinder::Customize().FindServerCustomizeBy(reward.rewardId)) icon = titleCode = row->CodeName;
    scale = 0.6f, scaled = true, frame = 1;
  } else if (kind == RewardKind::Profile || kind == RewardKind::ProfileImage) {
    icon = titleCode = reward.rewardId;
    scale = 0.6f, scaled = true;
  } else if (kind == RewardKind::Friend) {
    // An id that doesn't parse as a number is looked up as 0.
    const std::string code = DataFinder::Library().FindModelFriendBy(engine::text::ParseInt32(reward.rewardId).value_or(0)).CodeName;
    icon = "ProfileImage_" + code;
    titleCode = code;
    scale = 0.7f, scaled = true, frame = 1;
  } else if (kind == RewardKind::TokenEvent) {
    icon = titleCode = reward.rewardId;
    // Only the icon name is rewritten; titleCode keeps the reward id. An id "Halloween_Event"
    // would use the icon "Halloween_EventCurrency" and the title key "Halloween_Event".
    if (icon.find("Halloween") != std::string::npos) Murkhollow::Utils::StringUtility::ReplaceAll(icon, "Event", "EventCurrency");
    scaled = true;
  } else if (kind == RewardKind::Currency) {
    const int32_t idx = rewards::InventoryIndex(reward.rewardId).value_or(0);
    const auto row = rewards::InventoryRow(reward.rewardId);
    const std::string code = row ? row->CodeName : std::string();
    icon = rewards::InventoryIcon(code);
    // Inventory type 0 is drawn at full size and types 1 to 4 at 0.8. For other types, or with no
    // row, scaled stays false.
    if (row && row->type == 0) scale = 1, scaled = true;
    else if (row && row->type >= 1 && row->type <= 4) scale = 0.8f, scaled = true;
    // Two currencies have title keys that differ from their code; the others use their icon name
    // as the key.
    titleCode = code == "Diamond" ? "Dia" : code == "FishCoin" ? "FurnitureCoin" : rewards::InventoryIcon(code);
    // Currency indexes 500 to 599 get the second frame, so 499 and 600 both get the first. An id
    // without an index counts as 0 and also gets the first.
    frame = idx >= 500 && idx <= 599 ? 1 : 0;
  } else if (kind == RewardKind::CustomizeSlot) {
    icon = "CustomizeSlot";
    titleCode = reward.rewardId + "_CustomizeSlot";
    scaled = true;
  }
  if (!icon.empty() || kind == RewardKind::Profile || kind == RewardKind::ProfileImage)
    package_rewards::ApplyIcon(_icon, icon, scale, scaled);
  if (frame >= 0 && _boxImg) _boxImg->sprite = _boxSprites[frame];
  if (_title) _title->SetText(TranslateHandler::ReadText(titleCode == "CatJelly" ? "EventRelease_Currency" : titleCode));
  std::string content;
  // The match is on the whole code, so "FurnitureCoin" does not count as coins and falls through
  // to the plain reward value. The tests below look for a substring, and the first hit wins.
  if (titleCode == "Coin") {
    // The coins granted: an amount, or minutes ("30m") or hours of income.
    content = TranslateHandler::ConvertValue(rewards::CoinAmount(reward.rewardValue));
  } else if (titleCode.find("IAP") != std::string::npos) {
    content = TranslateHandler::ReadText(titleCode + "_Content");
  } else if (titleCode.find("NPC") != std::string::npos) {
    // Works on a copy because the title key keeps its underscores while the content key has none:
    // "NPC_Cat_01" reads "IAP_NPCCat01_Content".
    std::string bare = titleCode;
    Murkhollow::Utils::StringUtility::ReplaceAll(bare, "_", "");
    content = TranslateHandler::ReadText("IAP_" + bare + "_Content");
  } else if (titleCode.find("CustomizeSlot") != std::string::npos) {
    content = TranslateHandler::ReadText(titleCode + "_Content");
  } else {
    content = reward.rewardValue;
  }
  if (_content) _content->SetText(content);
}

// Event tokens open "InvenInfo" directly with their kind and id; the other kinds go through the
// shared package lookup.
void Box_IAPList::OnShowItemInfo() {
  if (_rewardData.kind == RewardKind::TokenEvent) {
    const std::string id = _rewardData.rewardId;
    Managers::UI().ShowPopupWith("InvenInfo", std::string("TokenEvent"), id);
    return;
  }
  package_rewards::ShowInfo(_rewardData);
}

// ---- popup

std::vector<RewardData> Popup_IAPPurchase::Rewards(const std::string& rewardText) { return rewards::ParseFlat(rewardText); }

// _isEvent must be set before this call, because it decides which product id lookup is used. The
// row is stored first since SetRewards reads it from _modelShop, and the price label needs the
// product id.
void Popup_IAPPurchase::Bind(const PackageTableRow& model, std::function<void()> callback) {
  _modelShop = model;
  _callback = std::move(callback);
  if (_titleTMP) _titleTMP->SetText(TranslateHandler::ReadText(model.CodeName));
  SetRewards();
  _productId = _isEvent ? IAPManager::GetEventProductId(model.Index) : IAPManager::GetProductId(model.Index);
  if (_priceTMP) _priceTMP->SetText(IAPManager::GetPackageLabel(_productId));
  // The button waits for the server's product check.
  if (_purchaseBtn) _purchaseBtn->interactable = false;
  // The button is switched off before the request goes out, so an answer can't be overwritten by
  // the reset. Without a product id no check is sent and the button stays off.
  if (!_productId.empty()) InAppLogic::CheckPurchaseable(_productId, nullptr);
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_IAPPurchase::Init(const PackageTableRow& model, std::function<void()> callback) {
  _isEvent = false;
  Bind(model, std::move(callback));
}

void Popup_IAPPurchase::InitEvent(const PackageTableRow& model, std::function<void()> callback) {
  _isEvent = true;
  Bind(model, std::move(callback));
}

// Treats _iapBoxList as a pool: cells are hidden, not destroyed, and an inactive cell counts as
// free. Opening a package with three rewards after one with five reuses three cells and leaves two
// hidden.
void Popup_IAPPurchase::SetRewards() {
  _rewardDataList = Rewards(_modelShop.Reward);
  for (Box_IAPList* cell : _iapBoxList)
    if (cell) cell->gameObject()->SetActive(false);
  std::size_t used = 0;
  for (const RewardData& reward : _rewardDataList) {
    Box_IAPList* cell = nullptr;
    for (Box_IAPList* c : _iapBoxList)
      if (c && !c->gameObject()->activeSelf()) {
        cell = c;
        break;
      }
    if (!cell) {
      cell = Box_IAPList::Make(_boxContent, "Box_IAPList_" + std::to_string(_iapBoxList.size()));
      _iapBoxList.push_back(cell);
    }
    // Activating the cell marks it as taken; otherwise the search for the next reward would return
    // the same one.
    cell->gameObject()->SetActive(true);
    // Rows run downwards 130 apart: y is 260, 130, 0 and so on, which leaves a gap of 10 between
    // cells 120 high.
    package_rewards::Place(cell->gameObject(), 0, 260 - 130 * static_cast<float>(used++));
    cell->Init(reward);
  }
}

void Popup_IAPPurchase::PurchaseEnable() {
  if (_purchaseBtn) _purchaseBtn->interactable = true;
}

bool Popup_IAPPurchase::PurchaseEnabled() const { return _purchaseBtn && _purchaseBtn->interactable; }

void Popup_IAPPurchase::OnPurchase() {
  // Repeats the button's own condition, so a direct call can't start a purchase before the check
  // has passed or without a product id.
  if (!PurchaseEnabled() || _productId.empty()) return;
  package_rewards::BuyFromStore(_productId, _rewardDataList, _callback);
}

void Popup_IAPPurchase::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_IAPPurchase>("Popup_IAPPurchase");
  ComponentRegistry::Register<Box_IAPList>("Box_IAPList");
  // The operation takes a single argument, so InitPacked receives row and callback as a tuple and
  // forwards them to Init. Opened this way, the popup uses the shop product id, not the event one.
  ComponentRegistry::RegisterOperation<Popup_IAPPurchase>("Init", &Popup_IAPPurchase::InitPacked);
  ComponentRegistry::RegisterOperation<Popup_IAPPurchase>("PurchaseEnable", &Popup_IAPPurchase::PurchaseEnable);
  PopupFacility::RegisterFactory("Popup_IAPPurchase", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("IAPPurchase", {900, 1000});
    auto* popup = layout.root->AddComponent<Popup_IAPPurchase>();
    popup->_titleTMP = AddLabel(layout.container, "Txt_Title", {0, 420}, {800, 80});
    popup->_boxContent = AddPanel(layout.container, "Content", {0, 0}, {800, 700});
    popup->_purchaseBtn = AddButton(layout.container, "Btn_Purchase", {0, -420}, "",
                                    OnPopup(layout.root.get(), &Popup_IAPPurchase::OnPurchase));
    // The button is made with an empty caption, and its label child then serves as the price text
    // that Bind fills.
    popup->_priceTMP = popup->_purchaseBtn->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
    AddButton(layout.container, "Btn_Close", {400, 450}, "Close", OnPopup(layout.root.get(), &Popup_IAPPurchase::OnHide));
    // The explicit move is needed because root is a member of a local, which a return statement
    // does not move by itself.
    return std::move(layout.root);
  });
}
