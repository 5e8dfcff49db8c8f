/*
 * Repeats a box's Selected call for as long as the box is held, with at most one loop running.
 */
#include "housing/residents/presents/PresentController.h"

#include "housing/residents/presents/Box_Present.h"

void PresentController::StartIncrease(Box_Present* box) {
  // Ends the former loop first; EndIncrease also clears _curBox, so the new box must be stored
  // after it.
  EndIncrease();
  _curBox = box;
  if (box) _increaseCoroutine = StartRoutine(Increase());
}

void PresentController::EndIncrease() {
  if (_increaseCoroutine.IsRunning()) StopRoutine(_increaseCoroutine);
  _curBox.Reset();
}

engine::Routine PresentController::Increase() {
  for (;;) {
    Box_Present* box = _curBox.Get();
    if (!box) co_return;
    box->Selected();
    co_await engine::WaitSeconds(_delay);
  }
}
