/*
 * Stateless arithmetic on floats, vectors and transforms: ratios, differences, an angle and a
 * midpoint. Nothing is kept between calls, so their order does not matter.
 */
#include "core/utils/Mathz.h"

#include <cmath>
#include <numbers>

namespace Murkhollow::Mathz {

float Math::Percent(float current, float max) { return max == 0 || current == 0 ? 0.0f : current / max; }

double Math::ApplyPercentageIncrease(double value, double percent) { return value * (1.0 + percent / 100.0); }

float Math::Specific(float percent, float total) {
  if (percent == 0 || total == 0) return 0.0f;
  // Here percent acts as a fraction: 0.25 of 8 goes 25, 200, 2.
  const float hundredths = percent * 100.0f;
  const float product = hundredths * total;
  return product / 100.0f;
}

float Math::TrigonometryDistance(float x, float y) { return (std::sqrt(std::fabs(x)) + std::sqrt(std::fabs(y))) * 0.5f; }

// The result is not clamped: with min 10 and max 20, -15 gives 0.5 and 25 gives 1.5.
float Math::Difference(float min, float max, float value) { return (std::fabs(value) - min) / (max - min); }

float Math::Difference_01(float value1, float value2) { return std::fabs(value1 - value2); }

float Math::Difference_02(float value1, float value2) { return std::fabs(std::fabs(value1) - std::fabs(value2)); }

float Math::CalculateAngle(engine::Vector3 from, engine::Vector3 to) {
  const engine::Vector3 d = to - from;
  // Turning (0, 1) counter-clockwise by a gives (-sin a, cos a).
  double degrees = std::atan2(-static_cast<double>(d.x), static_cast<double>(d.y)) * 180.0 / std::numbers::pi;
  // atan2 yields negative angles for targets to the right: d = (1, 0) gives -90, which becomes
  // 270.
  if (degrees < 0) degrees += 360.0;
  float result = static_cast<float>(degrees);
  // A tiny negative angle plus 360 can round up to 360.0f in the cast; folding it to 0 keeps the
  // range half-open.
  if (result >= 360.0f) result = 0.0f;
  return result;
}

engine::Vector3 Math::CenterPosition(const engine::Transform& a, const engine::Transform& b) {
  const engine::Vector3 pa = a.position(), pb = b.position();
  return {(pa.x + pb.x) * 0.5f, (pa.y + pb.y) * 0.5f, 0};
}

}  // namespace Murkhollow::Mathz
