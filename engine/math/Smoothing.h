#pragma once
// Critically damped smoothing toward a moving target: the value approaches the target in about
// smoothTime seconds without overshooting, carrying its velocity from call to call.
//   pos = engine::SmoothDamp(pos, target, velocity, 0.075f, engine::kNoSpeedLimit, dt);
#include <limits>

#include "engine/math/Vector.h"

namespace engine {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

}  // namespace engine
