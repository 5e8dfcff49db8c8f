/*
 * Builds one inventory cell and fills it from the player's record of an item. Make lays out the
 * objects and wires the tap; Init then looks up the table row and the client record by code name,
 * and the notice dot, the amount and the tap all work from those two stored pointers. Init can be
 * called again with another item, which is how a cell gets reused.
 */
#include "shop/inventory/Box_InventoryItem.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_PlayerInventory.h"

void Box_InventoryItem::Init(const std::string& itemName) {
  _itemName = itemName;
  _model = DataFinder::General().FindModelPlayerInventoryCodeNameBy(itemName);
  _client = DataFinder::General().FindClientPlayerInventoryCodeNameBy(itemName);
  if (_image) _image->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, itemName));
  // Without a table row the type counts as 0, which picks background 0; type 3 picks background 1.
  const int32_t type = _model ? _model->type : 0;
  if (_background) _background->sprite = _bgSprites[type == 3 || type == 4 ? 1 : 0];
  CheckNotice();
  CheckQuantity();
  // Has to come after CheckQuantity, which switches the box on whatever the amount; in the other
  // order an item held 0 would stay visible.
  if (HeldQty() <= 0) gameObject()->SetActive(false);
}

int64_t Box_InventoryItem::HeldQty() const {
  if (!_client) return 0;
  const auto value = engine::BigNumber::Parse(_client->value);
  // Text that does not parse counts as 0 held, like a missing record, and the cast drops any
  // fraction.
  return value ? static_cast<int64_t>(value->ToDouble()) : 0;
}

void Box_InventoryItem::CheckNotice() {
  if (_notice) _notice->SetActive(_client && _client->notice);
}

void Box_InventoryItem::CheckQuantity() {
  const int64_t held = HeldQty();
  if (_QtyTMP) {
    _QtyTMP->SetText(fmt::format("{0}", held));
    // The cap itself already turns the text red, since the comparison includes equality.
    _QtyTMP->color = held >= GameManager::kMaxItemQuantity ? engine::Color{1, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
  }
  gameObject()->SetActive(true);
}

void Box_InventoryItem::Select() {
  if (!_model) return;
  const std::string index = std::to_string(_model->Index);
  Managers::UI().ShowPopupWith("InvenInfo", std::string("Item"), index);
}

Box_InventoryItem* Box_InventoryItem::Make(engine::GameObject* parent, const std::string& name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, name, {0, 0}, {180, 200});
  auto* box = go->AddComponent<Box_InventoryItem>();
  box->_bgSprites = {"Inventory_Box_Gift", "Inventory_Box_Item"};
  box->_background = go->AddComponent<engine::ui::Image>();
  box->_background->sprite = box->_bgSprites[0];
  // The tap goes through a handle, so a touch arriving after the box is destroyed finds null and
  // does nothing.
  engine::Handle<Box_InventoryItem> self(box);
  AddTouchArea(go, "Btn_Select", {0, 0}, {180, 200}, [self] {
    if (Box_InventoryItem* b = self.Get()) b->Select();
  });
  box->_image = AddPanel(go, "Img_Icon", {0, 20}, {140, 140})->AddComponent<engine::ui::Image>();
  // The icon covers much of the touch area added before it, so it must not catch the taps itself.
  box->_image->raycastTarget = false;
  box->_QtyTMP = AddLabel(go, "Txt_Qty", {0, -70}, {170, 44});
  box->_notice = AddPanel(go, "Notice", {70, 80}, {36, 36});
  box->_notice->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
  box->_notice->SetActive(false);
  return box;
}
