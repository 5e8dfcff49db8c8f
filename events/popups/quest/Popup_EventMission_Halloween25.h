#pragma once
// The Halloween event quests ("EventMission_Halloween25"): seven day buttons (days not open yet
// locked), the selected day's quests and the completion area that counts fully claimed days up to
// seven and then pays a celebrity (a second copy raises its level).
#include <map>
#include <string>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Btn_EventDailyMission;
class Panel_EventDailyMission;
struct EventDailyMissionData;

class Popup_EventMission_Halloween25 : public SystemPopup {
 public:
  static constexpr const char* kName = "EventMission_Halloween25";
  static constexpr const char* kEventCode = "Event_Halloween25";
  static constexpr int kQuestBoxes = 4;

  Popup_EventMission_Halloween25() : SystemPopup(kName) {}

  std::map<int, Btn_EventDailyMission*> _btnSelectDayList;
  Panel_EventDailyMission* _panelEventDailyMission = nullptr;
  engine::ui::Text* _completeTMP = nullptr;
  engine::ui::Image* _completeFill = nullptr;
  engine::GameObject* _objProgress = nullptr;
  engine::GameObject* _btnReward = nullptr;
  engine::GameObject* _btnComplete = nullptr;

  void OnEnable() override;
  void Init();
  void SelectDay(int num);
  void CheckUnlockDay();
  void CheckCompleteReward();
  void CheckNotice();
  void OnCompleteReward();
  void OnHide() override;
  // The quest boxes redrawn after a save.
  void UpdateCount();

  int SelectedDay() const;

  static void Register();

 private:
  std::string _eventCode;
  const EventDailyMissionData* _eventDailyMissionData = nullptr;
  Btn_EventDailyMission* _selectedDay = nullptr;
};
