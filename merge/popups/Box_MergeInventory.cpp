/*
 * Turns a stored inventory record into one of four cell states and routes a tap by that state.
 * Init binds the record and its model row, UpdateState derives the visible panel and _state from
 * them, and OnClick acts on the stored _state without testing the record again, so a changed
 * record needs UpdateState before the next tap. PullMergeItem puts the item on the board first,
 * then updates the stored inventory, and last redraws the cell, the open popup and the board.
 */
#include "merge/popups/Box_MergeInventory.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/MergeDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "merge/MergeEventManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/popups/Popup_MergeInventory.h"
#include "merge/popups/Popup_MergeInventoryPurchase.h"
#include "merge/ui/MergeBoardView.h"
#include "state/GameManager.h"

namespace {

void SetActive(const engine::Handle<engine::GameObject>& go, bool active) {
  if (engine::GameObject* o = go.Get()) o->SetActive(active);
}

// An item is recognised by an underscore in its name: "Cup_3" counts as held, while an empty name
// or "Cup" counts as none.
bool HoldsItem(const Json_Client_MergeInventory& row) { return row.ItemName.find('_') != std::string::npos; }

}  // namespace

// A null record is allowed: the model falls back to its defaults and UpdateState shows the lock.
void Box_MergeInventory::Init(MergeBoardView* board, std::shared_ptr<Json_Client_MergeInventory> clientData) {
  _mergeBoard = board;
  _clientData = std::move(clientData);
  _modelData = _clientData ? DataFinder::Merge().FindModelMergeInventoryBy(_clientData->Index) : Json_Model_MergeInventory{};
  UpdateState();
}

void Box_MergeInventory::UpdateState() {
  SetActive(_openPanel, false);
  SetActive(_purchasePanel, false);
  SetActive(_lockPanel, false);
  if (engine::ui::Text* price = _priceTMP.Get()) price->SetText("");
  if (!_clientData) {
    SetActive(_lockPanel, true);
    _state = MergeInventoryState::Lock;
    return;
  }
  MergeBoardView* view = _mergeBoard.Get();
  const MergeBoard* board = view ? view->Board() : nullptr;
  // A missing view or board counts as normal, so the price can still be offered then; an event
  // board goes on to the lock.
  const bool normal = !board || board->BoardType() == MergeBoardType::Normal;
  if (_clientData->Open) {
    SetActive(_openPanel, true);
    engine::ui::Image* icon = _itemIcon.Get();
    if (HoldsItem(*_clientData)) {
      if (icon) {
        icon->sprite = _clientData->ItemName;
        icon->gameObject()->SetActive(true);
      }
      _state = MergeInventoryState::Owned;
    } else {
      if (icon) {
        icon->sprite.clear();
        icon->gameObject()->SetActive(false);
      }
      _state = MergeInventoryState::Empty;
    }
    return;
  }
  // Slots open in order of Index: closed slot 5 shows its price when row 4 exists and is open,
  // while slot 6 stays locked until 5 is open.
  const auto before = DataFinder::Merge().FindClientMergeInventoryBy(_clientData->Index - 1);
  if (normal && before && before->Open) {
    SetActive(_purchasePanel, true);
    if (engine::ui::Text* price = _priceTMP.Get()) price->SetText("<sprite=1>" + engine::text::FormatInt(_modelData.Price));
    _state = MergeInventoryState::Purchase;
    return;
  }
  SetActive(_lockPanel, true);
  _state = MergeInventoryState::Lock;
}

void Box_MergeInventory::OnClick() {
  switch (_state) {
    case MergeInventoryState::Purchase: {
      // The popup callback holds the record itself, so it does not depend on this cell still
      // existing when the popup appears.
      std::shared_ptr<Json_Client_MergeInventory> row = _clientData;
      Managers::UI().ShowPopupThen<Popup_MergeInventoryPurchase>(
          "MergeInventoryPurchase", [row](Popup_MergeInventoryPurchase& purchase) { purchase.Init(row); });
      break;
    }
    case MergeInventoryState::Owned:
      PullMergeItem();
      break;
    case MergeInventoryState::Empty:
    case MergeInventoryState::Lock:
      break;
  }
}

void Box_MergeInventory::PullMergeItem() {
  MergeBoard* board = MergeBoard::OnScreen();
  if (!board || !_clientData) return;
  if (!board->CheckEmptySlot()) {
    Managers::Game().SendMessage(TranslateHandler::ReadText("Toast_Item_Max"));
    return;
  }
  // Nothing is cleared until the board has taken the item; a refusal leaves the record and the
  // saved data as they were.
  if (!board->PullMergeItem(_clientData->ItemName)) return;
  board->Save();
  ObserverManager::Raise(Managers::Observer().eMergeItemChanged);
  if (board->BoardType() == MergeBoardType::Event) {
    Managers::MergeEvent().PullMergeItem(board->BoardCode(), *_clientData);
  } else {
    _clientData->ItemName.clear();
    auto& list = Managers::Data().Client_MergeInventoryList;
    // Moves rows with an empty name to the back and keeps the order within both groups: A_1,
    // empty, B_2 becomes A_1, B_2, empty. Null rows stay in the front group.
    std::stable_partition(list.begin(), list.end(), [](const auto& row) { return !row || !row->ItemName.empty(); });
    Managers::Data().Save(StorableDataType::MergeInventory, false);
  }
  UpdateState();
  if (Popup_MergeInventory* popup = Popup_MergeInventory::Current()) popup->UpdateBox();
  board->UpdateMergeInventory();
}
