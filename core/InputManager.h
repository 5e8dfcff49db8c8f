#pragma once
// Touch input: the three handler channels. Turning raw touches into events comes with the screen
// step; until then OnUpdate does nothing.
#include "core/TouchEvtType.h"
#include "engine/event/Event.h"

class InputManager {
 public:
  engine::Event<TouchEvtType> OnTouchAction;
  engine::Event<TouchEvtType> OnIgnoreUITouchAction;
  engine::Event<TouchEvtType> DragWithScrollViewAction;

  void OnUpdate();
  // Empties the main and the ignore-UI channels; the scroll-view channel keeps its handlers.
  void Clear();
};
