#pragma once
// One inventory cell: an open slot shows its item (or nothing), the slot after the last open one
// on the normal board shows its diamond price, every other closed slot its lock. A tap on the price
// opens "MergeInventoryPurchase" for the slot; a tap on an item takes it back onto the board (the
// toast "Toast_Item_Max" when the board has no empty slot), after which the emptied slot moves
// behind every slot that holds an item.
#include <memory>

#include "data/model/Json_Model_MergeInventory.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "merge/ui/MergeInventoryState.h"
#include "state/records/Json_Client_MergeInventory.h"

namespace engine::ui {
class Image;
class Text;
}
class MergeBoardView;

class Box_MergeInventory : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _openPanel, _purchasePanel, _lockPanel;
  engine::Handle<engine::ui::Image> _itemIcon;
  engine::Handle<engine::ui::Text> _priceTMP;
  std::shared_ptr<Json_Client_MergeInventory> _clientData;
  Json_Model_MergeInventory _modelData;
  MergeInventoryState _state = MergeInventoryState::Lock;
  engine::Handle<MergeBoardView> _mergeBoard;

  void Init(MergeBoardView* board, std::shared_ptr<Json_Client_MergeInventory> clientData);
  void UpdateState();
  void OnClick();
  void PullMergeItem();
};
