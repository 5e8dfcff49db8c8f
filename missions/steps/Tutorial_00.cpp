/*
 * Opens the lesson by clearing the screen, moving the camera to the bus stop and then sending in
 * the bus.
 */
#include "missions/steps/Tutorial_00.h"

#include "missions/steps/TutorialBlocks.h"

using namespace tutorial_blocks;

void Tutorial_00::Init(bool) {}

bool Tutorial_00::Condition() { return true; }

void Tutorial_00::Sequence_00() {
  HideMainScreen();
  StopPair();
  LockCamera();
  FocusOn({-43, 29, 0}, 0.75f, 12);
  engine::Handle<IncomingBus> bus = _bus;
  // One second leaves the 0.75 s camera move time to finish first. The lambda holds the handle and
  // not the step, and checks that the bus still exists.
  After(1, [bus] {
    if (IncomingBus* b = bus.Get()) b->TutorialSpawn();
  });
}
