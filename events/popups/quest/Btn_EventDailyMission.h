#pragma once
// One day button of the event quests: the unselected and selected looks, the fully-claimed mark,
// the lock of a day not open yet and the red dot of a claimable quest (shown on locked days too).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Btn_EventDailyMission : public engine::Component {
 public:
  int _dailyNum = 0;  // day index 0..6
  engine::GameObject* _openPanel = nullptr;
  engine::GameObject* _selectPanel = nullptr;
  engine::GameObject* _complete = nullptr;
  engine::GameObject* _lock = nullptr;
  engine::GameObject* _notice = nullptr;

  static Btn_EventDailyMission* Make(engine::GameObject* parent, int dailyNum);

  // day: the last open day index (CurToday - 1).
  void CheckUnlockDay(const std::string& eventCode, int day);
  void CheckComplete();
  void CheckNotice(const std::string& eventCode);
  void Selected();
  void Deselected();
  void OnSelect();

 private:
  std::string _eventCode;
};
