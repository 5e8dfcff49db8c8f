#pragma once
// One slot of a merge board (the model): at most one item, its state (Empty, Owned, Packed), its
// wrapping paper, its order marker and its two lock flags (a locked group's, the tutorial's).
//
// A drop on the slot: refused by either lock (the item goes back, nothing saved); on an empty slot
// the item moves in; on an equal item it merges into the next item of the line (a packed slot is
// unwrapped), gives the board experience and may add the 5% bonus item; on a different item an
// owned slot swaps and a packed one sends the item back; at the top of a line it swaps (packed:
// back). Every accepted drop saves the board.
#include <cstdint>
#include <string_view>

#include "merge/board/MergeBoardType.h"

class MergeBoard;
class MergeItem;

class MergeSlot {
 public:
  MergeSlot(MergeBoard& board, int32_t index) : _mergeBoard(board), _index(index) {}

  int32_t Index() const { return _index; }
  MergeItem* OwnedItem() const { return _ownedItem; }
  MergeSlotState State() const { return _state; }
  bool IsLocked() const { return _isLocked; }
  bool IsMissionMarkerShown() const { return _missionItem; }
  bool HasWrappingPaper() const { return _hasWrappingPaper; }
  bool IsWrappingPaperShown() const { return _paperShown; }

  void InitState();
  void CheckCondition();
  void BindMergeItem(MergeItem& item, bool moveAnimation);
  void BindMergeItemWithPacked(MergeItem& item);
  void UnbindMergeItemWithInventory(MergeItem& item);
  // Writes the item name into the board's free inventory row and saves; false when none is free.
  bool BindMergeInventory(std::string_view name);
  void HandleItemMovedToSlot(MergeItem& mergeItem);
  void TryMerge(MergeItem& mergeItem);
  void Merge(MergeItem& other);
  void Swap(MergeItem& other);
  void Cancel(MergeItem& target);
  void Selected();
  void RemoveWrappingPaper();
  void Lock() { _isLocked = true; }
  void Unlock() { _isLocked = false; }
  void UnbindMergeItem();
  void UnbindMergeItemForEmpty();
  bool IsAdditionalItem() const;

  // Paper: made the first time the slot holds a packed item and kept; shown over a packed item.
  void CreateWrappingPaper();
  void ShowWrappingPaper(bool shown);

  bool IsLockedFromTutorial = false;

 private:
  friend class MergeItem;
  void SetEmptyForDrag();

  MergeBoard& _mergeBoard;
  int32_t _index;
  MergeItem* _ownedItem = nullptr;
  MergeSlotState _state = MergeSlotState::Empty;
  bool _missionItem = false;
  bool _hasWrappingPaper = false;
  bool _paperShown = false;
  bool _isLocked = false;
};
