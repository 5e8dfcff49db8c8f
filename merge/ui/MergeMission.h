#pragma once
// One order card of the cafe screen: a visiting character wants one or two items. While every
// wanted item is on the board the complete button shows; completing pays the reward (coffee beans,
// or the event's tokens on an event board), takes the items off the board and draws a new order at
// once. A reroll draws a new order behind a 900 s wait (the saved timer "MergeMission_{Index}" or
// "EventMergeMission_{Index}", counted across a closed game too); an advert skips the wait.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"
#include "merge/board/MergeBoardType.h"
#include "merge/board/MergeItemCategory.h"
#include "merge/board/MergeItemType.h"

namespace engine::ui {
class Image;
class Text;
}
struct Json_Client_MergeMission;
class MergeBoardView;
class MergeMissionItem;
class MergeMissionView;
class TimeKeeper;

class MergeMission : public engine::Component {
 public:
  static constexpr int32_t kRerollTime = 900;
  static constexpr float kSpecialChance = 0.33f;
  static constexpr float kSpawnSeconds = 0.3f;

  // The givers, in order.
  static constexpr std::array<const char*, 32> MissionGiver = {
      "Celeb_001",     "Celeb_002",     "Celeb_003",     "Celeb_004",     "Celeb_005",     "Celeb_006",
      "Celeb_007",     "Enemy_001",     "Enemy_002",     "NPC_002",       "NPC_003",       "NPC_004",
      "NPC_005",       "NPC_006",       "NPC_007",       "Purchaser_001", "Purchaser_002", "Purchaser_003",
      "Purchaser_004", "Purchaser_005", "Resident_001",  "Resident_002",  "Resident_003",  "Resident_004",
      "Resident_005",  "Resident_006",  "Resident_009",  "Resident_010",  "Salesman_001",  "Salesman_002",
      "Salesman_003",  "Salesman_004"};

  engine::Handle<engine::GameObject> _missionPanel;
  engine::Handle<engine::GameObject> _rerollPanel;
  engine::Handle<engine::ui::Image> _profileImage;
  engine::Handle<engine::GameObject> _completeBtn;
  engine::Handle<engine::ui::Text> _rewardValueTMP;
  engine::Handle<engine::ui::Image> _boxBg, _outLine, _charPanel;
  engine::Handle<engine::ui::Text> _timeTMP;
  engine::Handle<engine::GameObject> Content;
  engine::Handle<MergeBoardView> _mergeBoard;
  engine::Handle<TimeKeeper> _timeKeeper;

  void Awake() override;
  void OnDestroy() override;

  void Init(MergeMissionView* mergeMissionView, std::shared_ptr<Json_Client_MergeMission> data, std::string eventCode,
            MergeBoardType boardType);
  void SetMission();
  void LoadMission(const Json_Client_MergeMission& data);
  void CheckCondition();
  void OnCompleteButtonClicked();
  void OnRerollButtonClicked();
  void OnShowAdsButtonClicked();
  void StartReroll();
  void ReduceRerollTime();
  void TimeCompleted();
  void UpdateTimeText();
  void CheckBoardSlotCondition();
  // The lesson's order: one Brown_03, whatever the saved order wants (nothing is saved).
  void SetTutorial();

  bool IsCompletable() const { return _isCompletable; }
  int32_t RewardValue() const { return _rewardValue; }
  const std::shared_ptr<Json_Client_MergeMission>& Data() const { return _data; }
  // The saved timer of the card's reroll wait.
  std::string TimerName() const;
  const std::vector<MergeMissionItem*>& Items() const { return _mergeMissionItemList; }
  engine::GameObject* CompleteBtn() const { return _completeBtn.Get(); }

  // A pooled card under parent.
  static MergeMission* Make(engine::GameObject* parent, MergeBoardView* board);

 private:
  void SetTimeKeeper();
  void PerformRerollPanel();
  void PerformMissionPanel();
  void ClearItems();
  void AddRandomItem(MergeItemCategory excluded);
  void AddMergeMissionItem(MergeItemType type);
  void SetRandomMissionGiver();
  // The giver kept in the order's row, or a fresh one when it keeps none.
  void SetSavedMissionGiver();
  void ShowGiver();
  void SetReward();
  void SetPanelColor();
  void Save();
  int32_t BoardLevel() const;

  MergeMissionView* _mergeMissionView = nullptr;
  std::shared_ptr<Json_Client_MergeMission> _data;
  std::string _eventCode = "Normal";
  MergeBoardType _boardType = MergeBoardType::Normal;
  std::vector<MergeMissionItem*> _mergeMissionItemList;
  int32_t _rewardValue = 0;
  bool _isCompletable = false;
  engine::tween::TweenPtr _spawnTween;
};
