#pragma once
// A button that repeats its action while held: a press shorter than kSlowThreshold gives one
// _onClicked on release; a press held past kSlowThreshold runs _onHolded about every kSlowSpeed
// seconds, and from kFastThreshold on about every kFastSpeed seconds (at most once a frame), and its
// release gives no click. Timed by the frames' game time through the per-frame dispatch, while
// enabled. The press and release reach it as the button's pointer events (or by name).
#include <vector>

#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

class ButtonHoldHandler : public engine::Component,
                          public ICustomUpdate,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler {
 public:
  static constexpr float kSlowThreshold = 0.5f;
  static constexpr float kFastThreshold = 2.25f;
  static constexpr float kSlowSpeed = 0.4f;
  static constexpr float kFastSpeed = 0.05f;

  std::vector<engine::ui::PersistentCall> _onHolded;
  std::vector<engine::ui::PersistentCall> _onClicked;

  template <class V>
  void Visit(V& v) {
    v("_onHolded", _onHolded);
    v("_onClicked", _onClicked);
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void CustomUpdate() override;

  void OnPointerDown();
  void OnPointerUp();
  void OnPointerDown(engine::ui::PointerEventData&) override { OnPointerDown(); }
  void OnPointerUp(engine::ui::PointerEventData&) override { OnPointerUp(); }

  bool IsPressed() const { return _isPress; }
  bool IsHolding() const { return _isHolding; }

 private:
  void ClearTimers();
  static void Run(const std::vector<engine::ui::PersistentCall>& calls);

  bool _isPress = false;
  bool _isHolding = false;
  float _slowThresholdTime = 0;
  float _fastThresholdTime = 0;
  float _slowInvokeTime = 0;
  float _fastInvokeTime = 0;
};
