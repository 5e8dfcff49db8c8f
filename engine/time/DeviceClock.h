#pragma once
// The device's wall clock (local and UTC). It follows the frame time unless a test freezes it,
// and tests set and move it independently of frames (pauses, offline time, day changes).
#include "engine/time/DateTime.h"

namespace engine {

class DeviceClock {
 public:
  DeviceClock();
  DateTime Now() const { return utc_ + offset_; }
  DateTime UtcNow() const { return utc_; }
  TimeSpan UtcOffset() const { return offset_; }
  void SetUtcOffset(TimeSpan offset) { offset_ = offset; }
  void SetNow(DateTime local) { utc_ = local - offset_; }
  void SetUtcNow(DateTime utc) { utc_ = utc; }
  void Advance(TimeSpan span) { utc_ = utc_ + span; }
  void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
  bool FollowsFrames() const { return followsFrames_; }
  void SetFollowsFrames(bool follow) { followsFrames_ = follow; }

  // Called by the host each frame with the unscaled delta.
  void OnFrame(double unscaledDelta);

 private:
  DateTime utc_;
  TimeSpan offset_{};
  bool followsFrames_ = true;
  double pending_ = 0;  // fraction of a tick not yet applied
};

}  // namespace engine
