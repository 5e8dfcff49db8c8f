#pragma once
// The gift box of a reward reveal: StartOpen plays its opening (a 0.5 s squash of the box), then
// runs the callback.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class GachaBox : public engine::Component {
 public:
  static constexpr float kOpenSeconds = 0.5f;

  void StartOpen(std::function<void()> callback);
  void OnDestroy() override;

 private:
  engine::tween::TweenPtr _openTween;
};
