#pragma once
// The full-moon attendance ("EventAttend_Fullmoon25"): fourteen days shown as two weeks of six
// day boxes and one special box; the week shown is the one holding the next day to claim (the
// second once all are claimed). Each opening counts as the day's showing. Outside the event's
// window the popup closes itself; while open its countdown runs to the event's end and stays at
// zero once the end has passed. The per-frame registration ends when the popup is disabled.
#include <array>
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "core/ICustomUpdate.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Box_EventAttend_Normal_Fullmoon25;
struct AttendEventData;

class Popup_EventAttend_Fullmoon25 : public SystemPopup, public ICustomUpdate {
 public:
  static constexpr const char* kName = "EventAttend_Fullmoon25";

  Popup_EventAttend_Fullmoon25() : SystemPopup(kName) {}

  std::string _eventCode = "Event_Fullmoon25";
  std::array<engine::ui::Image*, 2> _tapWeek{};
  std::array<engine::ui::Text*, 2> _weekTMP{};
  // [0] the shown week's tab, [1] the other tab.
  std::array<std::string, 2> _weekUI{"EventAttend_Week_On", "EventAttend_Week_Off"};
  engine::GameObject* _weekLock = nullptr;
  engine::ui::Text* _timerTMP = nullptr;
  engine::GameObject* _normalContent = nullptr;
  engine::GameObject* _specialContent = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void UpdateBox();
  void CustomUpdate() override;
  void OnHide() override;

  int CurWeek() const { return _curWeek; }
  double CurTime() const { return _curTime; }
  const std::vector<Box_EventAttend_Normal_Fullmoon25*>& NormalBoxes() const { return _normalList; }
  const std::vector<Box_EventAttend_Normal_Fullmoon25*>& SpecialBoxes() const { return _specialList; }

  static void Register();

 private:
  void SetWeekText();
  bool CheckEvent();
  void SetBox();
  void BindBoxes();
  void Reopen();
  void CheckWeek();
  void PrintTimer();
  Box_EventAttend_Normal_Fullmoon25* CreateBox(bool special);

  const AttendEventData* _attendEventData = nullptr;
  std::vector<Box_EventAttend_Normal_Fullmoon25*> _normalList;
  std::vector<Box_EventAttend_Normal_Fullmoon25*> _specialList;
  double _curTime = 0;
  int _curWeek = 0;
  bool _registered = false;
};
