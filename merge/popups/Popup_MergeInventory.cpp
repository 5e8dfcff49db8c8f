/*
 * Shows the merge board's inventory as a grid of cells and keeps it in step with the board. Init
 * reads the rows and gives each one a cell, taking hidden cells from an earlier opening before
 * making new ones. UpdateBox later refreshes the same cells in place. While the popup is open, the
 * cafe's info panel shows the diamond display, which both ways of hiding turn off again.
 */
#include "merge/popups/Popup_MergeInventory.h"

#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "merge/board/MergeBoard.h"
#include "merge/popups/Box_MergeInventory.h"
#include "merge/ui/MergeBoardView.h"
#include "merge/ui/MergeItemInfoPanel.h"
#include "merge/ui/Popup_DessertCafe.h"

namespace {

using namespace popup_layout;

// The popup initialised last. Being a handle, it reads as null once that popup is destroyed.
engine::Handle<Popup_MergeInventory> g_current;

constexpr int kColumns = 4;
constexpr float kCell = 170;

}  // namespace

Popup_MergeInventory* Popup_MergeInventory::Current() {
  Popup_MergeInventory* popup = g_current.Get();
  // A popup that is inactive or on its way out does not count as current, so callers must expect
  // null.
  return popup && popup->gameObject()->activeInHierarchy() && !popup->IsHiding() ? popup : nullptr;
}

void Popup_MergeInventory::Init(MergeBoardView* board) {
  g_current = this;
  _mergeBoard = board;
  // The rows must be loaded before the cells are handed out below.
  UpdateInventoryData();
  Popup_DessertCafe* cafe = Popup_DessertCafe::Current();
  _infoPanel = cafe ? cafe->_itemInfoPanel.Get() : nullptr;
  if (MergeItemInfoPanel* info = _infoPanel.Get()) info->Show_UIDiamond(true);
  // Cells of an earlier opening wait to be used again.
  for (const auto& box : _boxList)
    if (Box_MergeInventory* b = box.Get()) b->gameObject()->SetActive(false);
  // An inactive cell counts as free, which is why all of them were switched off first. With 6 old
  // cells and 8 rows, 6 are reused and 2 are made. Taking the first free cell keeps cells and rows
  // in the same order.
  for (const auto& row : _mergeInventoryList) {
    Box_MergeInventory* cell = nullptr;
    for (const auto& box : _boxList)
      if (Box_MergeInventory* b = box.Get(); b && !b->gameObject()->activeSelf()) {
        cell = b;
        break;
      }
    if (!cell) cell = MakeBox();
    // MakeBox fails when the content object is gone, and then no further row could get a cell
    // either.
    if (!cell) return;
    // Also marks the cell as taken for the next row's search.
    cell->gameObject()->SetActive(true);
    cell->Init(board, row);
  }
}

void Popup_MergeInventory::UpdateInventoryData() {
  MergeBoardView* view = _mergeBoard.Get();
  MergeBoard* board = view ? view->Board() : nullptr;
  // With no view or no board the list is empty and no cell is shown.
  _mergeInventoryList = board ? board->InventoryList() : RecordList<Json_Client_MergeInventory>{};
}

void Popup_MergeInventory::UpdateBox() {
  UpdateInventoryData();
  // Active cells are collected in list order, the order in which Init dealt out the rows, so equal
  // indexes belong together.
  std::vector<Box_MergeInventory*> cells;
  for (const auto& box : _boxList)
    if (Box_MergeInventory* b = box.Get(); b && b->gameObject()->activeSelf()) cells.push_back(b);
  // With different counts the pairing by index would not hold, so the cells keep their old
  // content.
  if (cells.size() != _mergeInventoryList.size()) {
    engine::Debug::Log("[MergeInventory] Not Matching Count");
    return;
  }
  for (size_t i = 0; i < cells.size(); ++i) cells[i]->Init(_mergeBoard.Get(), _mergeInventoryList[i]);
}

Box_MergeInventory* Popup_MergeInventory::MakeBox() {
  engine::GameObject* content = _boxContent.Get();
  if (!content) return nullptr;
  const int n = static_cast<int>(_boxList.size());
  // Columns are centred on 0 and rows go down from 120. The sixth cell has n = 5, so column 1 and
  // row 1: x = (1 - 1.5) * 170 = -85 and y = 120 - 170 = -50.
  const float x = (static_cast<float>(n % kColumns) - (kColumns - 1) / 2.0f) * kCell;
  const float y = 120 - static_cast<float>(n / kColumns) * kCell;
  // Cells are 14 smaller than the grid step, which leaves a gap between neighbours.
  engine::ui::Image* bg = AddImage(content, "Box_" + engine::text::FormatInt(n + 1), {x, y}, {kCell - 14, kCell - 14},
                                   "Merge_Slot", true);
  engine::GameObject* go = bg->gameObject();
  auto* box = go->AddComponent<Box_MergeInventory>();
  engine::Handle<Box_MergeInventory> self(box);
  go->AddComponent<engine::ui::Button>()->onClick.Add(box, [self] {
    if (Box_MergeInventory* b = self.Get()) b->OnClick();
  });
  engine::GameObject* open = AddPanel(go, "OpenPanel", {0, 0}, {kCell - 14, kCell - 14});
  box->_openPanel = open;
  box->_itemIcon = AddImage(open, "Img_Item", {0, 0}, {120, 120}, "");
  engine::GameObject* purchase = AddPanel(go, "PurchasePanel", {0, 0}, {kCell - 14, kCell - 14});
  box->_purchasePanel = purchase;
  AddImage(purchase, "Icon_Plus", {0, 20}, {70, 70}, "Merge_InventoryPlus");
  box->_priceTMP = AddLabel(purchase, "Txt_Price", {0, -45}, {150, 50});
  engine::GameObject* lock = AddImage(go, "LockPanel", {0, 0}, {kCell - 14, kCell - 14}, "Merge_Lock")->gameObject();
  box->_lockPanel = lock;
  // The three panels overlap, so all start hidden and none shows by default.
  for (engine::GameObject* part : {open, purchase, lock}) part->SetActive(false);
  // The list size gives the next cell its place and name, so each new cell has to be added.
  _boxList.emplace_back(box);
  return box;
}

void Popup_MergeInventory::HideDiamond() {
  // The info panel is part of the cafe screen and can outlast this popup, so its display has to be
  // switched back.
  if (MergeItemInfoPanel* info = _infoPanel.Get()) info->Show_UIDiamond(false);
}

void Popup_MergeInventory::OnHideEffects() { HideDiamond(); }

void Popup_MergeInventory::ForcedHide() {
  // A forced hide turns the diamond display off itself, before the base class hides the popup.
  HideDiamond();
  SystemPopup::ForcedHide();
}

void Popup_MergeInventory::Register() {
  PopupFacility::RegisterFactory("Popup_MergeInventory", [] {
    PopupLayout layout = MakePopup("MergeInventory", {800, 700});
    auto* popup = layout.root->AddComponent<Popup_MergeInventory>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Title", {0, 280}, {600, 80}, "MergeInventory_Title");
    AddCodeLabel(layout.container, "Txt_Doc", {0, 200}, {700, 60}, "MergeInventory_Doc");
    // MakeBox puts the cells in here; without it none can be made.
    popup->_boxContent = AddPanel(layout.container, "Content", {0, -60}, {720, 400});
    AddButton(layout.container, "Btn_Close", {340, 300}, "Close", OnPopup(root, &Popup_MergeInventory::OnClose));
    return std::move(layout.root);
  });
}
