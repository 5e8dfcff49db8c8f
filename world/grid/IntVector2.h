#pragma once
// A grid cell: two signed integers. A valid cell has an even x and an odd x/2 + y; its four
// neighbours along the isometric axes are (x +- 2, y +- 1). zero is what every grid search returns
// when it finds nothing.
#include <cstddef>
#include <functional>

#include "engine/math/Vector.h"

struct IntVector2 {
  int x = 0;
  int y = 0;

  constexpr IntVector2() = default;
  constexpr IntVector2(int x_, int y_) : x(x_), y(y_) {}
  constexpr bool operator==(const IntVector2&) const = default;
  constexpr IntVector2 operator+(IntVector2 o) const { return {x + o.x, y + o.y}; }
  constexpr operator engine::Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static constexpr IntVector2 zero() { return {0, 0}; }
  static constexpr IntVector2 one() { return {1, 1}; }
};

template <>
struct std::hash<IntVector2> {
  std::size_t operator()(const IntVector2& v) const noexcept {
    return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
  }
};
