#pragma once
// The daily and weekly mission popup ("DaliyMission"): two tabs, the daily page and the weekly
// page, and a red dot on the weekly tab while a weekly mission is completable. Opening highlights
// the mission-board character and selects the daily tab; the first Hide plays the button sound,
// takes the highlight off and closes.
#include <string_view>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"

class DailyMissionPanel;
class WeeklyMissionPanel;
class RegularMissionPanel;
class InformationCategory;
class NPC_DailyMission;

class Popup_DailyMission : public SystemPopup {
 public:
  Popup_DailyMission() : SystemPopup("DaliyMission") {}

  RegularMissionPanel* _dailyMissionPanel = nullptr;
  RegularMissionPanel* _weeklyMissionPanel = nullptr;
  // The tab buttons: 0 daily, 1 weekly.
  std::vector<InformationCategory*> _CategoryList;
  engine::GameObject* _weeklyMissionNotice = nullptr;

  void Awake() override;
  void Start() override;

  void SelectCategory(std::string_view category);
  void CheckNotice();
  void EnableNotice();
  void DisableNotice();
  void SortMission();
  void Hide() override;

  static void Register();

 protected:
  void OnHide() override { Hide(); }

 private:
  engine::Handle<NPC_DailyMission> _boardNPC;
};
