#pragma once
// The inventory button beside the cafe board: its gauge is the share of the board's open inventory
// slots that hold an item (0 when no slot is open), its tap opens "MergeInventory" for the board,
// and an item dropped on it is stored (the board view's drop test). It bounces and recounts after
// an item was stored or taken back, a slot bought, or the board switched.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "state/records/Json_Client_MergeInventory.h"
#include "state/records/RecordList.h"

namespace engine::ui {
class Image;
}
class MergeBoardView;

class UI_MergeInventory : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _icon;
  engine::Handle<engine::ui::Image> _fill;
  engine::Handle<MergeBoardView> _mergeBoard;
  // The open slots of the last count.
  RecordList<Json_Client_MergeInventory> openList;

  void UpdateInventory();
  void InventoyAnimation();
  void UpdateCountFill();
  void OnShowPopup();

  // Rows holding an item ("_" in the name) over open rows; 0 with no open row.
  static float FillOf(const RecordList<Json_Client_MergeInventory>& rows);
};
