#pragma once
// One item of a merge board (the model: no scene object). Made once by the board's pool, enabled
// when bound, disabled when merged, stored or reset, and reused for any type by Init.
//
// Pointer rules: a tap selects the item's slot; a second tap within _doubleClickThreshold seconds
// and _maxPositionDelta units (0 or less: any distance) of the first is a double tap, which uses a
// currency item. A drag lifts an owned (not packed) item out of its slot; the drop binds it, merges
// it, swaps it, stores it in the inventory or sends it back. Taps and drags are ignored while the
// item moves into a slot.
#include <cstdint>

#include "engine/math/Vector.h"
#include "merge/board/MergeItemCategory.h"
#include "merge/board/MergeItemType.h"

class MergeBoard;
class MergeSlot;

class MergeItem {
 public:
  enum class Tap { Ignored, First, Double };

  explicit MergeItem(MergeBoard& board) : _mergeBoard(board) {}

  void Init(MergeItemType type);
  void Enable() { IsActivated = true; }
  void Disable() { IsActivated = false; }
  void Show();
  void Hide() { _shown = false; }

  MergeItemType Type() const { return _type; }
  MergeItemCategory Category() const { return _category; }
  int32_t MergeLevel() const;
  bool IsShown() const { return _shown; }
  bool IsPressed() const { return _isPressed; }
  // The move into a slot: started by a bind with movement; the screen clears it when the move ends.
  bool IsMoving() const { return _isMoving; }
  void SetMoving(bool moving) { _isMoving = moving; }
  void MoveToCenter() { _isMoving = true; }
  // The hint's pull toward another item of its type, and its end; the screen draws both.
  void PlayMagnetAnimation(MergeItem& mergeItem);
  void StopMagnetAnimation();
  bool _isTouchable() const { return !_isMoving; }

  // ---- pointer events (times are unscaled seconds, positions screen units)
  Tap OnPointerDown(double now, engine::Vector2 position);
  // False when ignored (moving, or the slot is not Owned).
  bool OnBeginDrag();
  // The drop: the slot under the pointer (null for none) and whether the inventory button is.
  void OnEndDrag(MergeSlot* dropSlot, bool overInventory);

  MergeSlot* CurrentSlot = nullptr;
  bool IsActivated = false;
  float _doubleClickThreshold = 0.45f;
  float _maxPositionDelta = 60.0f;

 private:
  MergeBoard& _mergeBoard;
  MergeItemType _type = MergeItemType::None;
  MergeItemCategory _category = MergeItemCategory::None;
  bool _shown = true;
  bool _isPressed = false;
  bool _isMoving = false;
  double _lastClickTime = -1;
  engine::Vector2 _lastClickPosition{};
};
