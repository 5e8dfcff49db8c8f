/*
 * Moves a value toward a target with a damped spring step, one call per time step. The scalar form
 * runs the vector form on the x axis, so both share one formula. The caller keeps the velocity
 * between calls and passes the same variable back each time.
 */
#include "engine/math/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The exponential decay of a critically damped spring, by its usual polynomial approximation.
float Decay(float x) { return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x); }

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  Vector3 v{velocity, 0, 0};
  const float result = SmoothDamp(Vector3{current, 0, 0}, Vector3{target, 0, 0}, v, smoothTime, maxSpeed, deltaTime).x;
  velocity = v.x;
  return result;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  // The floor keeps the division for omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = Decay(x);
  Vector3 change = current - target;
  // Kept because target is replaced below by a nearer one when the distance is capped; the
  // overshoot test needs the real one.
  const Vector3 originalTarget = target;
  // The distance covered is held to maxSpeed for smoothTime.
  const float maxChange = maxSpeed * smoothTime;
  const float length = change.Magnitude();
  // An infinite limit such as kNoSpeedLimit skips the cap. With maxSpeed 10 and smoothTime 0.5, a
  // target 20 away is treated as 5 away.
  if (std::isfinite(maxChange) && length > maxChange && length > 0) change = change * (maxChange / length);
  target = current - change;
  const Vector3 temp = (velocity + change * omega) * deltaTime;
  // From rest at 0 toward 10 with smoothTime 0.5 and deltaTime 0.1, omega is 4 and the decay about
  // 0.67, so this step ends near 0.62 with velocity about 10.7.
  velocity = (velocity - temp * omega) * exp;
  Vector3 output = target + (change + temp) * exp;
  // Never past the target.
  const Vector3 toTarget = originalTarget - current;
  const Vector3 toOutput = output - originalTarget;
  // A positive dot product means the output lies beyond the real target, seen from current.
  if (toTarget.x * toOutput.x + toTarget.y * toOutput.y + toTarget.z * toOutput.z > 0) {
    output = originalTarget;
    velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : Vector3::Zero();
  }
  return output;
}

}  // namespace engine
