#pragma once
// The countdown label of an event: when it starts it hides itself unless the event of _eventCode
// runs; while shown it counts the seconds left down by each frame's time and prints them as a
// duration text. It does not look at the window again while shown (past the end it counts below 0).
#include <string>

#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Text;
}

class EventTimer : public engine::Component, public ICustomUpdate {
 public:
  std::string _eventCode;
  engine::Handle<engine::ui::Text> _timeTMP;

  template <class V>
  void Visit(V& v) {
    v("_eventCode", _eventCode);
    v("_timeTMP", _timeTMP);
  }

  void Start() override;
  void OnEnable() override { Enable(); }
  void OnDisable() override { Disable(); }
  void OnDestroy() override { Disable(); }

  void Check_EventDay();
  void Enable();
  void Disable();
  void CustomUpdate() override;

  double CurTime() const { return _curTime; }

 private:
  void Print();

  double _curTime = 0;
};
