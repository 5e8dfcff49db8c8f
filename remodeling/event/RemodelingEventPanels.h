#pragma once
// The two tabs of the remodel event: the attendance days of its attendance event, and the mission
// cards (made once per popup).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Box_EventAttend;
class Box_RemodelingEventMission;
struct AttendEventData;

class RemodelingEventAttendPanel : public engine::Component {
 public:
  std::string _eventCode = "Event_Remodel_Attend";
  engine::GameObject* _content = nullptr;

  // Each showing binds the days again (the day to claim moves with the daily reset).
  void OnEnable() override;
  void SetBox();
  Box_EventAttend* CreateBox();

  const std::vector<Box_EventAttend*>& Boxes() const { return _boxList; }

 private:
  const AttendEventData* _attendEventData = nullptr;
  std::vector<Box_EventAttend*> _boxList;
};

class RemodelingEventMissionPanel : public engine::Component {
 public:
  engine::GameObject* _content = nullptr;

  void Init();
  void SortBox() {}
  // A new showing re-reads the cards' records (a refused payout is claimable again).
  void OnEnable() override;

  const std::vector<Box_RemodelingEventMission*>& Boxes() const { return _boxList; }

 private:
  bool _isInit = false;
  std::vector<Box_RemodelingEventMission*> _boxList;
};
