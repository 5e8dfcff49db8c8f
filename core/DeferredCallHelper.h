#pragma once
// Runs routines that wait across frames for plain objects, delayed callbacks (optionally blocking
// every touch meanwhile) and frame skips, on a hidden object that lives from program load on and
// survives every scene change.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class DeferredCallHelper {
 public:
  // Program load: creates the hidden host object (again for a new host).
  static void OnProgramLoad();

  static engine::RoutineHandle StartRoutine(engine::Routine routine);
  static void StopRoutine(const engine::RoutineHandle& handle);
  // Calls callback once, delay seconds of scaled game time later.
  static void DelayCallBack(float delay, std::function<void()> callback, bool isTouchBlock = false);
  // Calls callback once, after skipNum frames.
  static void SkipFrame(std::function<void()> callback, int skipNum = 1);

  static bool IsDelaying() { return isDelaying_; }
  static engine::Component* Host();

 private:
  static engine::Routine DelayRoutine(float delay, std::function<void()> callback, bool isTouchBlock);
  static engine::Routine SkipRoutine(std::function<void()> callback, int skipNum);
  static bool isDelaying_;
};
