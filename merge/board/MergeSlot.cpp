/*
 * Keeps one slot's item, state, paper and order marker in step, and decides what a dropped item
 * does. HandleItemMovedToSlot is the entry for a drop: it binds, or goes through TryMerge to
 * merge, swap or send back, and then saves the board. The dragged item's origin slot is already
 * empty by then, but the item still points to it. Bindings go through BindMergeItem, which sets
 * both sides of the link.
 */
#include "merge/board/MergeSlot.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "merge/MergeEventManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardListener.h"
#include "merge/board/MergeItem.h"
#include "missions/TutorialManager.h"

namespace {

void RaiseItemChanged() { ObserverManager::Raise(Managers::Observer().eMergeItemChanged); }

}  // namespace

void MergeSlot::InitState() {
  // This hides the paper but keeps it made, so a later packed item can show it again.
  ShowWrappingPaper(false);
  _state = MergeSlotState::Empty;
  _missionItem = false;
  if (_ownedItem) {
    _ownedItem->CurrentSlot = nullptr;
    _ownedItem->Disable();
    _ownedItem = nullptr;
  }
}

void MergeSlot::CheckCondition() {
  const bool before = _missionItem;
  _missionItem = false;
  // Orders match by item name, and packed items and rerolled orders never set the marker.
  if (!Managers::Tutorial().IsTutorial && _ownedItem && _state != MergeSlotState::Packed) {
    const std::string_view name = MergeItemTypeName(_ownedItem->Type());
    for (const auto& order : _mergeBoard.Missions())
      if (order && !order->IsReroll && (order->Item_01 == name || order->Item_02 == name)) {
        _missionItem = true;
        break;
      }
  }
  if (before != _missionItem)
    if (MergeBoardListener* l = _mergeBoard.Listener()) l->OnMarkerChanged(*this);
}

void MergeSlot::BindMergeItem(MergeItem& item, bool moveAnimation) {
  // A previous item is overwritten without being released, so callers must first disable it or
  // move it elsewhere.
  _ownedItem = &item;
  _state = MergeSlotState::Owned;
  item.CurrentSlot = this;
  if (!item.IsActivated) item.Enable();
  if (moveAnimation) item.MoveToCenter();
  else item.SetMoving(false);
  CheckCondition();
  if (MergeBoardListener* l = _mergeBoard.Listener()) l->OnItemBound(*this, item, moveAnimation);
}

void MergeSlot::BindMergeItemWithPacked(MergeItem& item) {
  BindMergeItem(item, false);
  // This has to follow the bind, which sets Owned; the second CheckCondition then removes a marker
  // that the bind may have set.
  _state = MergeSlotState::Packed;
  ShowWrappingPaper(true);
  CheckCondition();
}

void MergeSlot::UnbindMergeItemWithInventory(MergeItem& item) {
  // Checked before anything changes, so a full inventory sends the item back to this slot instead
  // of losing it.
  if (!_mergeBoard.FindInventoryEmpty()) {
    BindMergeItem(item, true);
    return;
  }
  item.Disable();
  BindMergeInventory(MergeItemTypeName(item.Type()));
  item.CurrentSlot = nullptr;
  // The slot is emptied before Save, or the stored board would still hold the item now in the
  // inventory.
  _state = MergeSlotState::Empty;
  _ownedItem = nullptr;
  CheckCondition();
  RaiseItemChanged();
  _mergeBoard.Save();
  _mergeBoard.UpdateMergeInventory();
}

bool MergeSlot::BindMergeInventory(std::string_view name) {
  auto row = _mergeBoard.FindInventoryEmpty();
  if (!row) return false;
  row->ItemName = std::string(name);
  if (_mergeBoard.BoardType() == MergeBoardType::Normal)
    Managers::Data().Save(StorableDataType::MergeInventory, false);
  else
    Managers::MergeEvent().Save_MergeInventory(_mergeBoard.BoardCode());
  return true;
}

void MergeSlot::HandleItemMovedToSlot(MergeItem& mergeItem) {
  if (_isLocked || IsLockedFromTutorial) {
    Cancel(mergeItem);
    return;
  }
  // An item dropped on its own origin slot lands here too, since the drag emptied that slot.
  if (_state == MergeSlotState::Empty) {
    BindMergeItem(mergeItem, true);
    Selected();
  } else {
    TryMerge(mergeItem);
  }
  _mergeBoard.Save();
}

void MergeSlot::TryMerge(MergeItem& mergeItem) {
  // Equal types are tested before the packed state, so a packed item can be merged but not
  // swapped.
  if (_ownedItem && _ownedItem->Type() == mergeItem.Type()) {
    Merge(mergeItem);
    Selected();
  } else if (_state == MergeSlotState::Packed) {
    Cancel(mergeItem);
  } else {
    Swap(mergeItem);
    Selected();
  }
}

void MergeSlot::Merge(MergeItem& other) {
  if (!_ownedItem) return;
  // Null means the top of the line; nothing has been consumed yet, so the dropped item can still
  // swap or go back.
  MergeItem* next = _mergeBoard.GetNextMergeItem(*_ownedItem);
  if (!next) {
    if (_state == MergeSlotState::Packed) Cancel(other);
    else Swap(other);
    return;
  }
  // Experience comes from the level of the consumed items, not of the result: two level 3 items
  // give the level 3 amount.
  _mergeBoard.GainExp(DataFinder::Merge().GetMergeItemExp(_ownedItem->MergeLevel()));
  // Kept for the animation, because binding the next item replaces _ownedItem.
  const MergeItemType merged = _ownedItem->Type();
  for (MergeItem* gone : {_ownedItem, &other}) {
    gone->Disable();
    gone->CurrentSlot = nullptr;
  }
  BindMergeItem(*next, false);
  RemoveWrappingPaper();
  // The result is already bound and can be saved, but stays hidden until the animation's callback
  // shows it.
  next->Hide();
  TutorialManager& tutorial = Managers::Tutorial();
  // The merge lesson goes on once the merged item shows.
  const bool lesson = tutorial.ContainsKey(TutorialKey::ItemMerge);
  if (lesson) tutorial.DeleteKey(TutorialKey::ItemMerge);
  _mergeBoard.PlayMergeAnimation(*this, merged, [next, lesson] {
    next->Show();
    if (lesson) Managers::Tutorial().NextTutorial(false);
  });
  RaiseItemChanged();
  // Neither a currency result nor a merge during a tutorial can bring a bonus item.
  if (IsCurrencyMergeItem(next->Type()) || tutorial.IsTutorial) return;
  if (_mergeBoard.AdditionalMergeItem()) {
    _mergeBoard.Save();
    RaiseItemChanged();
  }
}

void MergeSlot::Swap(MergeItem& other) {
  MergeItem* mine = _ownedItem;
  // Read first, because binding the other item changes its CurrentSlot. When B from slot 7 drops
  // on A in slot 3, A goes to slot 7 and then B to slot 3.
  MergeSlot* origin = other.CurrentSlot;
  if (mine && origin) origin->BindMergeItem(*mine, true);
  BindMergeItem(other, true);
}

void MergeSlot::Cancel(MergeItem& target) {
  if (target.CurrentSlot) target.CurrentSlot->BindMergeItem(target, true);
}

void MergeSlot::Selected() { _mergeBoard.SelectSlot(*this); }

void MergeSlot::RemoveWrappingPaper() {
  if (_hasWrappingPaper) ShowWrappingPaper(false);
}

// Clears the slot's side only; the item's CurrentSlot and the order marker stay as they were,
// unlike in UnbindMergeItemForEmpty.
void MergeSlot::UnbindMergeItem() {
  _ownedItem = nullptr;
  _state = MergeSlotState::Empty;
}

void MergeSlot::UnbindMergeItemForEmpty() {
  if (_ownedItem) _ownedItem->CurrentSlot = nullptr;
  UnbindMergeItem();
  CheckCondition();
}

bool MergeSlot::IsAdditionalItem() const { return _ownedItem && IsCurrencyMergeItem(_ownedItem->Type()); }

void MergeSlot::CreateWrappingPaper() {
  if (_hasWrappingPaper) return;
  _hasWrappingPaper = true;
  if (MergeBoardListener* l = _mergeBoard.Listener()) l->OnPaperChanged(*this);
}

void MergeSlot::ShowWrappingPaper(bool shown) {
  // Without a paper made by CreateWrappingPaper this does nothing, even for a packed item.
  if (!_hasWrappingPaper || _paperShown == shown) return;
  _paperShown = shown;
  if (MergeBoardListener* l = _mergeBoard.Listener()) l->OnPaperChanged(*this);
}

void MergeSlot::SetEmptyForDrag() {
  // The item's CurrentSlot is left alone on purpose: Cancel and Swap find the way back through it.
  _ownedItem = nullptr;
  _state = MergeSlotState::Empty;
  CheckCondition();
}
