#pragma once
// The state of a seat of a usable furniture.

enum class SeatState : int {
  Empty = 0,
  Using = 1,
  Reserved = 2,
};
