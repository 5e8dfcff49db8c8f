/*
 * Lists the player's items in a grid of reusable boxes. Each time the popup is enabled it sets a
 * flag, and the next Update fills the boxes, decides on the empty notice and sets up the fonts, in
 * that order. Closing clears the new-item flags and refreshes the main-screen button before the
 * popup goes.
 */
#include "shop/inventory/Popup_Inventory.h"

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "shop/inventory/Box_InventoryItem.h"
#include "shop/inventory/UI_Inventory.h"
#include "state/GameManager.h"

void Popup_Inventory::OnEnable() {
  SystemPopup::OnEnable();
  _starting = true;
}

void Popup_Inventory::Update() {
  if (!_starting) return;
  // Cleared first, so the list is built once for each enabling and later frames return at once.
  _starting = false;
  CreateItemBox();
  // Needs the boxes already filled, because it judges by their active state and held amounts.
  CheckEmpty();
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_Inventory::CreateItemBox() {
  // The popup is kept between openings: its boxes are made once and filled again.
  std::size_t next = 0;
  for (const auto& row : Managers::Data().Model_PlayerInventoryList) {
    if (!row || row->type == 0 || row->type == 4) continue;
    // A new box is made only when the rows outnumber the boxes so far; it is filled by the same
    // Init as a reused one.
    if (next == _boxList.size()) {
      Box_InventoryItem* box = Box_InventoryItem::Make(_content ? _content : gameObject(), "Box_" + row->CodeName);
      _boxList.push_back(box);
    }
    // A reused box may have stood for another item, so its object is renamed along with its
    // contents.
    _boxList[next]->gameObject()->SetName("Box_" + row->CodeName);
    _boxList[next]->Init(row->CodeName);
    ++next;
  }
  // Boxes beyond the last row are hidden, not destroyed: with 12 boxes and 10 rows, next ends at
  // 10 and boxes 10 and 11 go dark.
  for (std::size_t i = next; i < _boxList.size(); ++i) _boxList[i]->gameObject()->SetActive(false);
}

void Popup_Inventory::CheckEmpty() {
  bool held = false;
  // The active check matters for those leftover boxes, which still hold the record of their former
  // item and could report an amount.
  for (const Box_InventoryItem* box : _boxList)
    if (box && box->gameObject()->activeSelf() && box->HeldQty() > 0) held = true;
  if (_emptyNotice) _emptyNotice->SetActive(!held);
}

void Popup_Inventory::Hide() {
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Managers::Game().OffNoticePlayerInventory();
  // Must follow the clearing of the flags, since the button reads them anew to decide on its dot.
  if (UI_Inventory* button = Managers::UI().InventoryUI.Get()) button->CheckNotice();
  SystemPopup::Hide();
  Managers::UI().ShowCameraUI();
}

void Popup_Inventory::Register() {
  engine::ComponentRegistry::Register<Popup_Inventory>("Popup_Inventory");
  PopupFacility::RegisterFactory("Popup_Inventory", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Inventory", {1000, 1400});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_Inventory>();
    engine::GameObject* c = layout.container;
    AddCodeLabel(c, "Txt_Title", {0, 630}, {700, 80}, "Inventory_Title");
    popup->_panel = AddPanel(c, "Panel", {0, -40}, {940, 1160});
    popup->_content = AddPanel(popup->_panel, "Content", {0, 0}, {940, 1160});
    auto* grid = popup->_content->AddComponent<engine::ui::GridLayoutGroup>();
    // Five cells of 180 with four gaps of 10 make exactly the content's 940; five rows take 1040
    // of its 1160 in height.
    grid->cellSize = {180, 200};
    grid->spacing = {10, 10};
    // Five boxes to a row fill the panel's width; the rows run down it.
    grid->constraintCount = 5;
    popup->_emptyNotice = AddCodeLabel(c, "Txt_Empty", {0, 0}, {700, 80}, "Inventory_Empty")->gameObject();
    AddButton(c, "Btn_Close", {440, 630}, "Close", OnPopup(root, &Popup_Inventory::Hide));
    return std::move(layout.root);
  });
}
