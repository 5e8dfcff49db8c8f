/*
 * Turns pointer events on an item into selection, double taps and drags, and passes display
 * moments to the board's listener. A drag empties the slot but leaves the item's CurrentSlot in
 * place, and the drop is then handled by the target slot, the inventory or that origin slot.
 * OnEndDrag acts only after a begin that was accepted.
 */
#include "merge/board/MergeItem.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/handlers/MergeDataHandler.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardListener.h"
#include "merge/board/MergeSlot.h"

void MergeItem::Init(MergeItemType type) {
  _category = MergeDataHandler::CategoryOf(type);
  _type = type;
  _shown = true;
  _isPressed = false;
  _isMoving = false;
  // A negative time means no first tap is remembered, so a reused item cannot finish a double tap
  // begun before Init.
  _lastClickTime = -1;
  _lastClickPosition = {};
}

void MergeItem::PlayMagnetAnimation(MergeItem& mergeItem) {
  if (MergeBoardListener* l = _mergeBoard.Listener()) l->OnMagnetStarted(*this, mergeItem);
}

void MergeItem::StopMagnetAnimation() {
  if (MergeBoardListener* l = _mergeBoard.Listener()) l->OnMagnetStopped(*this);
}

void MergeItem::Show() {
  _shown = true;
  if (MergeBoardListener* l = _mergeBoard.Listener()) l->OnItemShown(*this);
}

int32_t MergeItem::MergeLevel() const { return MergeDataHandler::LevelOf(_type); }

MergeItem::Tap MergeItem::OnPointerDown(double now, engine::Vector2 position) {
  if (_isMoving || _isPressed) return Tap::Ignored;
  if (CurrentSlot) CurrentSlot->Selected();
  // With the 0.45 s threshold, taps at 10.0 and 10.3 make a double; that clears the memory, so a
  // tap at 10.5 counts as a first one again.
  const bool second = _lastClickTime > 0 && now - _lastClickTime <= _doubleClickThreshold &&
                      (_maxPositionDelta <= 0 || engine::Vector2::Distance(_lastClickPosition, position) <= _maxPositionDelta);
  if (!second) {
    _lastClickTime = now;
    _lastClickPosition = position;
    return Tap::First;
  }
  _lastClickTime = -1;
  _lastClickPosition = {};
  _isPressed = false;
  const std::string_view name = MergeItemTypeName(_type);
  const bool currency = name.find("Diamond") != std::string_view::npos || name.find("FishCoin") != std::string_view::npos ||
                        name.find("Coin") != std::string_view::npos || name.find("Energy") != std::string_view::npos;
  if (currency)
    if (MergeBoardListener* l = _mergeBoard.Listener()) l->OnUseItem(*this);
  return Tap::Double;
}

bool MergeItem::OnBeginDrag() {
  if (_isMoving || !CurrentSlot || CurrentSlot->State() != MergeSlotState::Owned) return false;
  _isPressed = true;
  // Only the slot's side is cleared; CurrentSlot still names the origin, which a swap or a refused
  // drop needs.
  CurrentSlot->SetEmptyForDrag();
  ObserverManager::Raise(Managers::Observer().eMergeItemBeginDragged);
  return true;
}

void MergeItem::OnEndDrag(MergeSlot* dropSlot, bool overInventory) {
  if (!_isPressed) return;
  _isPressed = false;
  if (dropSlot) {
    dropSlot->HandleItemMovedToSlot(*this);
  } else if (overInventory && _mergeBoard.FindInventoryEmpty() && CurrentSlot) {
    CurrentSlot->UnbindMergeItemWithInventory(*this);
  } else if (CurrentSlot) {
    // Also reached over the inventory button when no inventory row is free.
    CurrentSlot->BindMergeItem(*this, true);
  }
  // Raised for every outcome of a drag, because the hint's count stays stopped until it comes.
  ObserverManager::Raise(Managers::Observer().eMergeItemEndDragged);
}
