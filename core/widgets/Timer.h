#pragma once
// A clock-face widget: two hands turned to random angles that keep turning until stopped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"

class Timer : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;
  void Start_Timer();
  void Stop_Timer();
  bool IsRunning() const;
  template <class V>
  void Visit(V& v) {
    v("_clockHands", _clockHands);
  }

  std::vector<engine::Handle<engine::GameObject>> _clockHands;
  // One turn of the first hand and of the second hand, in seconds.
  static constexpr float kFirstHandTurn = 12.0f;
  static constexpr float kSecondHandTurn = 1.0f;

 private:
  std::vector<engine::tween::TweenPtr> tweens_;
};
