#pragma once
// The remodeling lesson's steps 25 to 28: their registration, and the camera move every one of them
// opens with.
#include <functional>

namespace remodel_lesson {

constexpr float kKeeperFocusTime = 0.5f;
constexpr float kKeeperFocusSize = 12.0f;

// The camera to the remodeling keeper (0.5 s, size 12), then onArrival (at once without a keeper).
void FocusOnKeeper(std::function<void()> onArrival);

}  // namespace remodel_lesson

// Registers Tutorial_25 .. Tutorial_28 in the current host.
void RegisterRemodelLessonSteps();
