/*
 * Counts frame time toward the merge hint; when the interval is reached, it looks through the
 * board's owned items for two of one type and has each announce its pull to the board's listener.
 * Drag events from the observer hub stop and restart the count. The hub calls back into this
 * object, so the destructor removes both subscriptions.
 */
#include "merge/board/MergeHelper.h"

#include <map>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeItem.h"

MergeHelper::MergeHelper(MergeBoard& board) : _mergeBoard(board) {
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eMergeItemBeginDragged.Add(this, [this] {
    StopMagnetEffect();
    StopTimer();
  });
  hub.eMergeItemEndDragged.Add(this, [this] { StartTimer(); });
}

MergeHelper::~MergeHelper() {
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eMergeItemBeginDragged.Remove(this);
  hub.eMergeItemEndDragged.Remove(this);
}

void MergeHelper::Update(float deltaTime) {
  if (!_isCounting) return;
  _timer += deltaTime;
  if (_timer < _interval) return;
  // Any excess is dropped: 2.9 s plus a 0.2 s frame restarts at 0, not 0.1.
  _timer = 0;
  ExecuteAction();
}

void MergeHelper::StopTimer() {
  _isCounting = false;
  _timer = 0;
}

void MergeHelper::ExecuteAction() {
  std::map<MergeItemType, MergeItem*> seen;
  for (MergeItem* item : _mergeBoard.GetOwnedActiveMergeItems()) {
    auto [it, added] = seen.emplace(item->Type(), item);
    // A failed emplace marks the first repeated type, so A, B, B, A pairs the two Bs.
    if (!added) {
      PlayMagnetEffect(*it->second, *item);
      return;
    }
  }
}

void MergeHelper::PlayMagnetEffect(MergeItem& a, MergeItem& b) {
  a.PlayMagnetAnimation(b);
  b.PlayMagnetAnimation(a);
  _mergeItemA = &a;
  _mergeItemB = &b;
}

void MergeHelper::StopMagnetEffect() {
  for (MergeItem* item : {_mergeItemA, _mergeItemB})
    if (item) item->StopMagnetAnimation();
  _timer = 0;
}
