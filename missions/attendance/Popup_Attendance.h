#pragma once
// The daily attendance popup ("Attendance"): one box a day of the cycle, today's box claimable
// until the player has attended today. Its button (and the back key) claims today's reward, or
// closes the popup once it is claimed; closing goes on with the return popups. A day without a
// player row, or no day to point at, offers nothing to claim.
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Text;
}
class Box_Attendance;

class Popup_Attendance : public SystemPopup {
 public:
  Popup_Attendance() : SystemPopup("Attendance") {}

  engine::ui::Text* _btnTMP = nullptr;
  engine::GameObject* _boxContent = nullptr;

  // Drawn on every show (the popup object is kept between openings).
  void OnEnable() override;
  void Init();
  void SetTexts();
  // Today's position: the last claimed day once attended today, else the first unclaimed day
  // (-1 when there is none).
  void CheckToday();
  void SetBox();
  Box_Attendance* CreateBox();
  void OnReward();
  void OnTryRewardOnly();
  void GrantReward();
  void Hide() override;
  void ForcedHide() override;

  int TodayNum() const { return _todayNum; }
  const std::vector<Box_Attendance*>& Boxes() const { return _boxLists; }

  static void Register();

 protected:
  void OnHide() override { OnReward(); }

 private:
  std::vector<Box_Attendance*> _boxLists;
  int _todayNum = -1;
};
