#pragma once
// The frame counter driven by the object's own per-frame call: writes its label only while the last
// draw-call count is above 0.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class Test_FrameCheck : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> text;
  int64_t drawCallsRecorder = 0;

  void Awake() override;
  void Update() override;
};
