/*
 * Locks or opens a set of board slots by comparing the board's level with the required one. Init
 * decides the first state; after that each level-up event leads to CheckCondition while the group
 * is enabled. Opening disables the group and ends its subscription, so later level-ups no longer
 * reach it.
 */
#include "merge/board/MergeLockedGroup.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/text/Format.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardListener.h"

MergeLockedGroup::~MergeLockedGroup() {
  if (_listening && Managers::Instance()) Managers::Observer().eMergeLevelUp.Remove(this);
}

void MergeLockedGroup::Listen(bool on) {
  // Skipping an unchanged request keeps one subscription at most, however often Enable runs.
  if (on == _listening || !Managers::Instance()) return;
  _listening = on;
  if (on) Managers::Observer().eMergeLevelUp.Add(this, [this] { CheckCondition(); });
  else Managers::Observer().eMergeLevelUp.Remove(this);
}

void MergeLockedGroup::Init(MergeBoard& board) {
  _mergeBoard = &board;
  UpdateLevel();
  // Reaching the level is enough: with 5 required, 4 locks and 5 opens.
  if (_curLevel < _reqLevel) SetLock();
  else InitUnlock();
}

void MergeLockedGroup::UpdateLevel() {
  if (_mergeBoard) _curLevel = _mergeBoard->Level();
}

void MergeLockedGroup::CheckCondition() {
  if (!_active) return;
  UpdateLevel();
  if (_curLevel < _reqLevel) SetLock();
  else SetUnlock();
}

void MergeLockedGroup::SetLock() {
  // A group that is already locked keeps its label and slots, and the listener is not told again.
  if (_isLock) return;
  _isLock = true;
  _label = engine::text::FormatInt(_reqLevel);
  for (int32_t index : _targetSlots)
    if (MergeSlot* slot = _mergeBoard ? _mergeBoard->SlotAt(index) : nullptr) slot->Lock();
  Enable();
  if (_mergeBoard && _mergeBoard->Listener()) _mergeBoard->Listener()->OnLockedGroupChanged(*this);
}

void MergeLockedGroup::InitUnlock() {
  Listen(false);
  for (int32_t index : _targetSlots)
    if (MergeSlot* slot = _mergeBoard ? _mergeBoard->SlotAt(index) : nullptr) slot->Unlock();
  _isLock = false;
  Disable();
  if (_mergeBoard && _mergeBoard->Listener()) _mergeBoard->Listener()->OnLockedGroupChanged(*this);
}

void MergeLockedGroup::SetUnlock() {
  if (!_isLock) return;
  // The listener hears the opening while IsLock is still true; InitUnlock then clears the lock and
  // reports the change.
  if (_mergeBoard && _mergeBoard->Listener()) _mergeBoard->Listener()->OnLockedGroupOpened(*this);
  InitUnlock();
}

void MergeLockedGroup::Enable() {
  _active = true;
  Listen(true);
}

void MergeLockedGroup::Disable() {
  _active = false;
  Listen(false);
}
