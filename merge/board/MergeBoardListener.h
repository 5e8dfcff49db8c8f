#pragma once
// What a merge board's screen hears from the model: each call is a moment to show (a move, a
// paper, the selection frame, an animation, a star effect, the hint). Every call defaults to
// nothing, so the model runs without a screen.
class MergeSlot;
class MergeItem;
class MergeLockedGroup;
struct MergeAnimationState;

class MergeBoardListener {
 public:
  virtual ~MergeBoardListener() = default;
  // The item went into the slot: moving there (the screen clears MergeItem::SetMoving when the
  // move ends) or placed at once.
  virtual void OnItemBound(MergeSlot&, MergeItem&, bool /*moveAnimation*/) {}
  // The picture showed again (it grows in over 0.22 s).
  virtual void OnItemShown(MergeItem&) {}
  // The slot's paper was made, shown or hidden.
  virtual void OnPaperChanged(MergeSlot&) {}
  // The slot's order marker changed.
  virtual void OnMarkerChanged(MergeSlot&) {}
  // The selection: the information panel shows the slot and the frame moves onto it; or both hide.
  virtual void OnSlotSelected(MergeSlot&) {}
  virtual void OnSlotDeselected() {}
  // A double tap on a currency item: the information panel uses it.
  virtual void OnUseItem(MergeItem&) {}
  // The two halves of a merge start moving in; they met (the star effect of size 2 plays there).
  virtual void OnMergeAnimationStarted(const MergeAnimationState&) {}
  virtual void OnMergeAnimationEnded(const MergeAnimationState&) {}
  // A locked group shut (its label shows the required level) or opened; Opened is the one with
  // the star effect of size 5.
  virtual void OnLockedGroupChanged(MergeLockedGroup&) {}
  virtual void OnLockedGroupOpened(MergeLockedGroup&) {}
  // The hint pulls the item toward the other one (twice, 0.3 s each); or its pull stops.
  virtual void OnMagnetStarted(MergeItem& /*item*/, MergeItem& /*toward*/) {}
  virtual void OnMagnetStopped(MergeItem&) {}
  // The inventory changed (the inventory button redraws).
  virtual void OnInventoryChanged() {}
  // Two frames after a load: the groups are set; the order view builds itself.
  virtual void OnBoardReady() {}
};
