#pragma once
// Touch input for the game, once a frame after the per-frame updates: the raw touches become the
// game's touch events on three channels (the main channel stays silent over the UI; the second
// ignores the UI; the scroll-view channel follows the second), the idle timers are reset, a tap
// plays a small effect where it ends, and the back key closes the popup shown last or offers to
// quit. Only single-finger touches make events; a touch becomes a drag once it has moved more
// than 0.04 inch from where it went down.
#include "core/TouchEvtType.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"

class InputManager {
 public:
  // Movement, in inches, that turns a touch into a drag.
  static constexpr float kDragInches = 0.04f;

  engine::Event<TouchEvtType> OnTouchAction;
  engine::Event<TouchEvtType> OnIgnoreUITouchAction;
  engine::Event<TouchEvtType> DragWithScrollViewAction;

  void OnUpdate();
  // Whether a UI element under the pointer is on layer 5 or 11.
  static bool IsPointerOverUIObject();
  // Empties the main and the ignore-UI channels; the scroll-view channel keeps its handlers.
  void Clear();
  // The screen's dots per inch times 0.04, in pixels.
  static float _dragThreshold();

  bool IsPressed() const { return _isPressed; }
  bool IsDragging() const { return _isDragging; }
  engine::Vector2 StartTouchPosition() const { return _startTouchPosition; }

 private:
  void MainChannel();
  void IgnoreUIChannel();
  void TapEffect();
  void BackKey();

  bool _isPressed = false;
  bool _isDragging = false;
  bool _isIgnoreUIPressed = false;
  bool _isIgnoreUIDragging = false;
  engine::Vector2 _startTouchPosition;
  engine::Vector2 _effectStartTouchPosition;
  bool _effectPressed = false;
};
