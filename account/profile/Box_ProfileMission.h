#pragma once
// One level-up mission on the profile page. A box without a mission is locked and shows its
// layout level. An unlocked box shows the mission's name and "count/target"; a reached mission
// shows the complete button, a stamped one the clear mark. The box shows the manager's own
// mission object (by position), so a stamp made here is the manager's change.
//
// Stamping (OnComplete) runs one sequence: the stamp drops in (0.3 s), seals (sound, clear mark,
// effect), shakes (0.5 s) and lifts (0.3 s), 1.1 s in all; then Completed marks the mission,
// writes the "PlayTime" audit line, sends "level_{L}_mission{n}" at levels 1 to 4 and leaves the
// package check for the popup's close. While the stamp shows, CheckComplete leaves the box alone.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"

struct LevelUpMissionData;
namespace engine::ui {
class Text;
}
namespace engine {
class ParticleSystem;
}

class Box_ProfileMission : public engine::Component {
 public:
  int32_t _requireLv = 0;
  engine::Handle<engine::GameObject> _lockPanel;
  engine::Handle<engine::ui::Text> _lockLvTMP;
  engine::Handle<engine::GameObject> _unlockPanel;
  engine::Handle<engine::ui::Text> _nameTMP;
  engine::Handle<engine::ui::Text> _progressCountTMP;
  engine::Handle<engine::GameObject> _btnComplete;
  engine::Handle<engine::GameObject> _clearMark;
  engine::Handle<engine::ParticleSystem> _clearEffect;
  engine::Handle<engine::GameObject> _clearStamp;
  LevelUpMissionData* _missionData = nullptr;
  engine::tween::SequencePtr _clearSeq;
  bool _isLock = true;
  int32_t _missionNum = -1;

  void OnDestroy() override;

  void Init(LevelUpMissionData* mission, int num);
  void CheckOtherMissionCount();
  void UpdateProgress();
  void CheckComplete();
  void OnComplete();
  void CompleteAnim();
  void StampSeal();
  void Completed();
  void CheckSendEvent();
  void CheckPackageOpen();

  bool IsStampActivated() const;
};
