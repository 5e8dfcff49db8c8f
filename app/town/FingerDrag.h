#pragma once
// One finger dragged across the screen as a player drags it: down at the start, one move a frame
// to the end, and up there a frame later.
#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace town {

class FingerDrag {
 public:
  // Starts a drag from one screen point to another over seconds of frames of delta seconds; the
  // finger goes down at once.
  void Start(engine::Vector2 from, engine::Vector2 to, double seconds, double delta) {
    from_ = from;
    to_ = to;
    moves_ = std::max(1, static_cast<int>(std::ceil(seconds / (delta > 0 ? delta : 1.0 / 60.0) - 1e-9)));
    frame_ = 0;
    Frame();
  }
  bool Running() const { return frame_ >= 0; }
  // The next frame of the drag under way.
  void Frame() {
    if (frame_ < 0) return;
    if (frame_ == 0) {
      engine::TouchInjector::Down(0, from_);
    } else if (frame_ <= moves_) {
      const float t = static_cast<float>(frame_) / static_cast<float>(moves_);
      engine::TouchInjector::Move(0, {from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t});
    } else {
      engine::TouchInjector::Up(0, to_);
      frame_ = -1;
      return;
    }
    ++frame_;
  }
  engine::Vector2 from() const { return from_; }
  engine::Vector2 to() const { return to_; }

 private:
  engine::Vector2 from_, to_;
  int moves_ = 0;
  int frame_ = -1;  // -1: none under way
};

}  // namespace town
