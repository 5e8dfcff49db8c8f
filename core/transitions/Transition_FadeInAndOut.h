#pragma once
// The fade: the full-screen image of its own object goes opaque, then clear again.
#include "core/transitions/TransitionBase.h"
#include "engine/ui/Graphic.h"

class Transition_FadeInAndOut : public TransitionBase {
 public:
  static constexpr float kCloseSeconds = 2.0f;
  static constexpr float kHoldSeconds = 0.2f;
  static constexpr float kOpenSeconds = 1.5f;

  void EndDirecting() override;
  engine::ui::Image* Image() const { return _image.Get(); }

 protected:
  void BuildSequences() override;

 private:
  engine::Handle<engine::ui::Image> _image;
};
