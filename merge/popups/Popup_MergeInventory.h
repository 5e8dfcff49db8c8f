#pragma once
// "MergeInventory": one cell per inventory slot of the board it was opened for, in list order (the
// event's slots on an event board). While it shows, the item panel's diamond counter shows too.
// UpdateBox sets every cell up again from the list as it is now (after a take-back reordered it or
// a slot was bought); when the cells and rows differ in number it only logs.
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"
#include "state/records/Json_Client_MergeInventory.h"
#include "state/records/RecordList.h"

class Box_MergeInventory;
class MergeBoardView;
class MergeItemInfoPanel;

class Popup_MergeInventory : public SystemPopup {
 public:
  Popup_MergeInventory() : SystemPopup("MergeInventory") {}

  engine::Handle<engine::GameObject> _boxContent;
  std::vector<engine::Handle<Box_MergeInventory>> _boxList;
  engine::Handle<MergeItemInfoPanel> _infoPanel;
  engine::Handle<MergeBoardView> _mergeBoard;
  RecordList<Json_Client_MergeInventory> _mergeInventoryList;

  void Init(MergeBoardView* board);
  void UpdateInventoryData();
  void UpdateBox();
  void ForcedHide() override;
  // The close button: the button sound and Hide.
  void OnClose() { OnHide(); }

  // The open inventory popup, or null.
  static Popup_MergeInventory* Current();
  static void Register();

 protected:
  void OnHideEffects() override;

 private:
  // A new cell from the template under _boxContent.
  Box_MergeInventory* MakeBox();
  void HideDiamond();
};
