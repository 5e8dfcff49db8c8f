#pragma once
// The guide-mission panel of the main screen (registered as UIManager::GuideMission): one goal of
// the chain at a time, its title and progress "title\n(n/target)", its reward, and a pointing hand
// once the goal is reached. A tap on an unfinished goal starts the go-to guidance for its key; on
// a reached one it grants the reward ("Reward_GuideMission"), sends "GuideMission_{Index}" (and
// the goal's milestone) and shows the next goal. A diamond reward changes the goal only on the
// server's answer; while that answer is awaited further taps are refused (the goal stays
// claimable). With every goal rewarded the panel stays hidden.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/widgets/UI_Button.h"
#include "data/model/Json_Model_GuideMission.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "state/records/Json_Client_GuideMission.h"

class UI_GuideMission : public UI_Button {
 public:
  engine::Handle<engine::GameObject> _guideHand;
  engine::Handle<engine::ui::Text> _guideTMP;
  engine::Handle<engine::ui::Image> _guideReward;
  engine::Handle<engine::ui::Text> _guideRewardTMP;
  engine::Handle<engine::GameObject> _completableObject;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_guideHand", _guideHand);
    v("_guideTMP", _guideTMP);
    v("_guideReward", _guideReward);
    v("_guideRewardTMP", _guideRewardTMP);
    v("_completableObject", _completableObject);
  }

  void Awake() override;
  // Shown unless a tutorial runs or every goal is rewarded.
  void Start() override;
  void OnDestroy() override;

  // Chooses the current goal (the shown one, else the first waiting one), marks it shown and draws
  // it; hides the panel when none is left.
  void CheckMission();
  bool CheckAllClear() const;
  void UpdateUIText();
  void UpdateMissionCount(std::string_view questName, int32_t count);
  void UpdateAccumulationMissionCount(std::string_view missionName, int32_t value, bool isDirectAssignment);
  // The panel's tap: the reward of a reached goal, else the go-to guidance.
  void Complete();
  void Enable() override;
  void Disable() override;

  bool IsCompletable() const { return _isCompletable; }
  bool IsEarning() const { return _isEarning; }
  const Json_Client_GuideMission* CurrentGoal() const { return _curClientMission.get(); }

 private:
  void CheckReward();
  void CheckOtherMissionCount();
  void Completable();
  void OnStartMentoring();
  void GetReward();
  void EarnComplete();
  void SetHand(bool on);

  std::shared_ptr<Json_Client_GuideMission> _curClientMission;
  Json_Model_GuideMission _curModelMission;
  int32_t _rewardType = 0;
  int32_t _rewardValue = 0;
  bool _isCompletable = false;
  bool _isEarning = false;
};
