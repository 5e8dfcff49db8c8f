#pragma once
// The visit button of the town: locked below level 6; from level 6 the travel icon, and after
// today's visit reward the button greys out (not interactable) with a countdown to the daily
// reset; while the button is enabled it checks again and refreshes the countdown every 0.5 s.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class TravelButtonController : public engine::Component {
 public:
  static constexpr int kRequiredLevel = 6;
  static constexpr float kTimerSeconds = 0.5f;

  engine::Handle<engine::GameObject> _travelIcon;
  engine::Handle<engine::GameObject> _lockIcon;
  engine::Handle<engine::GameObject> _timerObj;
  engine::Handle<engine::ui::Text> _timerTMP;
  engine::Handle<engine::ui::Button> _button;

  template <class V>
  void Visit(V& v) {
    v("_travelIcon", _travelIcon);
    v("_lockIcon", _lockIcon);
    v("_timerObj", _timerObj);
    v("_timerTMP", _timerTMP);
    v("_button", _button);
  }

  void OnEnable() override;
  void OnDisable() override;
  void StartCount();
  void StopCount();
  void Check();

 private:
  engine::Routine TimerRoutine();
  engine::RoutineHandle _timerRoutine;
};
