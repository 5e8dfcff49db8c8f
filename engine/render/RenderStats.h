#pragma once
// The render counters a host reports for the last drawn frame. The headless host draws nothing and
// reports no draw calls; a drawing host (or a test) sets the count each frame.
#include <cstdint>

namespace engine {

class RenderStats {
 public:
  static int64_t DrawCalls() { return drawCalls_; }
  static void SetDrawCalls(int64_t count) { drawCalls_ = count; }

 private:
  static inline int64_t drawCalls_ = 0;
};

}  // namespace engine
