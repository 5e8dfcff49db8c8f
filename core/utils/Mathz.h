#pragma once
// Small number helpers shared by the screens and the grid (single precision unless said).
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace Murkhollow::Mathz {

class Math {
 public:
  // 0 when max or current is 0, else current / max.
  static float Percent(float current, float max);
  // value x (1 + percent / 100), in double precision.
  static double ApplyPercentageIncrease(double value, double percent);
  // 0 when either is 0, else percent x 100 x total / 100.
  static float Specific(float percent, float total);
  // (sqrt|x| + sqrt|y|) x 0.5.
  static float TrigonometryDistance(float x, float y);
  // (|value| - min) / (max - min).
  static float Difference(float min, float max, float value);
  static float Difference_01(float value1, float value2);
  // |(|value1| - |value2|)|.
  static float Difference_02(float value1, float value2);
  // The z angle in [0, 360) that turns the up vector onto to - from.
  static float CalculateAngle(engine::Vector3 from, engine::Vector3 to);
  // The midpoint of two objects' world x and y, z 0.
  static engine::Vector3 CenterPosition(const engine::Transform& a, const engine::Transform& b);
};

}  // namespace Murkhollow::Mathz
