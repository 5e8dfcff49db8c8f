#pragma once
// The profile page ("UI/Profile/00_Profile"): name, customer-service id, first-access date, level,
// portrait and frame, the next level's missions as boxes with a progress bar, and the level-up
// button. While the page is active it is LevelUpMissionManager's Profile_LevelUp, refreshed by
// UpdateGUI. LevelUp raises the level by one once every mission is stamped: audit lines, analytics,
// the server value "PlayerLevel", the next level's missions, then the fanfare "LevelUpBonus" and
// the profile's close.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"

class Box_ProfileMission;
class SpineController;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Profile_Main : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> _playerNameTMP;
  engine::Handle<engine::ui::Text> _playerIDTMP;
  engine::Handle<engine::ui::Text> _playerDateTMP;
  engine::Handle<engine::ui::Text> _playerLvTMP;
  engine::Handle<engine::ui::Text> _requireProgressTMP;
  engine::Handle<engine::ui::Image> _completeBar;
  engine::Handle<engine::ui::Image> _completeableBar;
  std::vector<engine::Handle<engine::GameObject>> _segmentLists;
  engine::Handle<SpineController> _spineProfile;
  engine::Handle<engine::ui::Image> _imageProfile;
  engine::Handle<engine::ui::Image> _imageProfileFrame;
  engine::Handle<engine::GameObject> _profileNotice;
  std::string _boxPrefab;
  engine::Handle<engine::GameObject> _requireBoxPanel;
  std::vector<engine::Handle<Box_ProfileMission>> _missionLists;
  engine::Handle<engine::ui::Image> _btnLevelUp;
  std::vector<std::string> _btnSprites;
  engine::Handle<engine::GameObject> _lvIcon;
  engine::Handle<engine::GameObject> _burstingHeartEffect;
  engine::Handle<engine::GameObject> _btnAttendance;
  engine::Handle<engine::GameObject> _requirePanel;
  engine::Handle<engine::GameObject> _maxLevelPanel;
  bool _isLevelUpable = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init();
  void UpdateMissionProgress();
  void CheckLevelupable();
  void CheckNoticeProfileImage();
  void OnLevelUp();
  void LevelUp();
  void ForceLevelUp();
  void CheckSendEvent();
  void StopEffect();
  Box_ProfileMission* CreateBox();
  void OpenEditName();
  void OnAttendance();
  void OpenPorifleImage();
  engine::GameObject* GetTutorialBoxTransform() const;
  bool IsStampAnimationPlaying() const;
  void ChangeProfileImage();

  // Whether the level icon's loop plays.
  bool IsIconPlaying() const { return _lvTween != nullptr; }

 private:
  engine::tween::TweenPtr _lvTween;
};
