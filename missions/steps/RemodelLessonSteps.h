#pragma once
// The remodeling lesson's steps 25 to 28: their registration, and the camera move every one of them
// opens with.
#include <functional>

namespace remodel_lesson {

constexpr float kKeeperFocusTime = 0.5f;
constexpr float kKeeperFocusSize = 12.0f;

// Marks every line of steps 25 to 28 clear and saves them locally, sending nothing: the town's
// start-up check after the lesson's own remodel set step 25's lines back, and a lesson left
// with a line not clear would run again from step 26 at a restart with a reward pending.
void MarkLessonClear();

// The camera to the remodeling keeper (0.5 s, size 12), then onArrival (at once without a keeper).
void FocusOnKeeper(std::function<void()> onArrival);

}  // namespace remodel_lesson

// Registers Tutorial_25 .. Tutorial_28 in the current host.
void RegisterRemodelLessonSteps();
