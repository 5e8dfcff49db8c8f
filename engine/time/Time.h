#pragma once
// Frame time: scaled and unscaled deltas, the fixed step, the time scale and the frame count.
#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;               // scaled seconds since start, as of this frame
  double unscaledTime = 0;
  double deltaTime = 0;
  double unscaledDeltaTime = 0;
  double fixedDeltaTime = 0.02;
  double fixedTime = 0;
  double timeScale = 1;
  double maximumDeltaTime = 1.0 / 3.0;
  double fixedAccumulator = 0;
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  bool inFixedStep = false;
  bool inFrame = false;  // inside Host::Step
};

class Time {
 public:
  // Inside a fixed step these give the fixed step's values, as the engine does.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static double realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();
  static int64_t fixedStepCount();
};

}  // namespace engine
