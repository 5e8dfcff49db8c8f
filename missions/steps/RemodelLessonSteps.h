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

// How far the lesson has come, kept across restarts: the step last started (25 to 28), kEnded once
// step 28 has made its offer, 0 before the lesson.
constexpr int kEnded = 29;
int Reached();
// Step step (25 to 28) has started.
void Reach(int step);
// A start finds the lesson stopped where step goes on with it, so the step is due: in step 25's
// dialogue before its remodel (step 25), after the fever's reward was credited, in step 26 or 27
// (step 27), or in step 28 before its offer (step 28). With the remodel's reward pending no step
// is due: the return to the town leads into step 26's fever.
bool ResumesAt(int step);

// The camera to the remodeling keeper (0.5 s, size 12), then onArrival (at once without a keeper).
void FocusOnKeeper(std::function<void()> onArrival);

}  // namespace remodel_lesson

// Registers Tutorial_25 .. Tutorial_28 in the current host.
void RegisterRemodelLessonSteps();
