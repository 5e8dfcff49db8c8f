#pragma once
// The column of order cards beside the cafe board: one card for a board level below 3, two up to
// 5, three up to 10, four from 11; rebuilt when the board loads and on every merge level-up. Cards
// and wanted items are pooled while the screen is open.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "state/records/Json_Client_MergeMission.h"
#include "state/records/RecordList.h"

class MergeBoardView;
class MergeMission;
class MergeMissionItem;

class MergeMissionView : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _mergeMissionContent;
  engine::Handle<MergeBoardView> _mergeBoard;

  void Awake() override;
  void OnDestroy() override;

  void Init();
  void Init_NormalMission();
  void Init_EventMission();
  void Init_Mission();
  int32_t GetMergeMissionQty() const;
  static int32_t MissionQtyForLevel(int32_t level);
  MergeMission* CreateMissionBox();
  MergeMissionItem* GetMergeMissionItem(MergeMission& mission);
  void Show();
  void Hide();
  // Moves a card to the end of the column.
  void MoveToEnd(MergeMission& mission);
  // Places the shown cards one under the other in column order.
  void Layout();

  // The first card (the tutorial's and the go-to guidance's target); null before the board loads.
  MergeMission* TutorialMission() const { return _missionList.empty() ? nullptr : _missionList.front(); }
  // The cards shown, in column order.
  std::vector<MergeMission*> ActiveMissions() const;
  const std::vector<MergeMission*>& Missions() const { return _missionList; }

 private:
  std::vector<MergeMission*> _missionList;
  std::vector<MergeMissionItem*> _missionItemList;
  RecordList<Json_Client_MergeMission> _currentMergeMissionList;
};
