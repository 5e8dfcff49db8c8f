#pragma once
// The quests of the selected day: box i shows quest i of the day's list (shared with the manager).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "events/EventDailyMissionManager.h"

class Box_EventDailyMission;
class IPopup;

class Panel_EventDailyMission : public engine::Component {
 public:
  std::vector<Box_EventDailyMission*> _missionList;
  engine::GameObject* _content = nullptr;

  static Panel_EventDailyMission* Make(engine::GameObject* parent, int boxes);

  void SelectDay(int idx, const std::string& eventCode, int num, std::vector<EventDailyMission_Quest>* questList,
                 IPopup* popup);
  void UpdateCount();
  // The day's claimed quests other than the clear quest.
  double GetCompleteDailyCount() const;
  void PopupHide();

  int Index() const { return _index; }
  const std::string& EventCode() const { return _eventCode; }
  int DailyNum() const { return _dailyNum; }

 private:
  int _index = 0;
  std::string _eventCode;
  int _dailyNum = 0;
  std::vector<EventDailyMission_Quest>* _questList = nullptr;
  IPopup* _popup = nullptr;
};
