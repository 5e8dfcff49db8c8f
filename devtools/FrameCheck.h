#pragma once
// An on-screen frame counter: every frame its label reads the frame rate (1 / the frame's
// duration, whole, at most 60), a line break and "Draw Calls : " with the last draw-call count.
#include <cstdint>

#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Text;
}

class FrameCheck : public engine::Component, public ICustomUpdate {
 public:
  static constexpr int kMaxShown = 60;

  engine::Handle<engine::ui::Text> text;
  int64_t drawCallsRecorder = 0;

  void Awake() override;
  void OnDestroy() override;
  void CustomUpdate() override;

  // The shown rate for a frame of that many seconds.
  static int FrameRate(double frameSeconds);
};
