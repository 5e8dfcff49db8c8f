#pragma once
// The level-up mission toast: a panel that slides in from above (0.5 s to local y -200), shows a
// mission's name and "{0} / {1}" from its old count, fills to the new count over 1 s, waits 0.5 s
// and slides back to y 200 over 0.5 s; then the manager's queue runs again. A rise of the mission
// on screen continues the toast from the values shown. A "Deploy_Furniture" toast shows the
// decoration points as both the old and the new value. Registers itself as the level-up mission
// manager's toast widget; a widget made without its parts builds them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "missions/LevelUpMissionManager.h"

namespace engine::ui {
class Text;
class Image;
class CanvasGroup;
}  // namespace engine::ui

class UI_LevelUpMissionMessage : public engine::Component {
 public:
  static constexpr float kShownY = -200;
  static constexpr float kHiddenY = 200;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kFillSeconds = 1.0f;
  static constexpr float kPauseSeconds = 0.5f;

  engine::GameObject* _messagePanel = nullptr;
  engine::ui::Text* _contentTMP = nullptr;
  engine::ui::Text* _countTMP = nullptr;
  engine::ui::Image* _countFill = nullptr;
  engine::ui::CanvasGroup* _canvasGroup = nullptr;
  LevelUpMissionMessage _curMessage;
  bool _isMessage = false;
  bool _panelOn = false;

  void Awake() override;
  void OnDestroy() override;

  void Init(const LevelUpMissionMessage& message);
  void CheckOtherMissionCount();
  // Whether the toast on screen shows the same mission; a higher count is taken into it.
  bool CheckSameMission(const LevelUpMissionMessage& message);
  void UpdateSameMission(const LevelUpMissionMessage& message);
  void UpdateFill();
  void SetCanvasAlpha(float alpha);

  bool IsShowing() const { return _isMessage; }
  const std::string& ShownContent() const { return _curMessage.content; }

 private:
  void Build();
  void ShowCount(int32_t value);
  float Share(int32_t value) const;
  // The fill to the current share, the pause and the way out.
  void PlayFillAndLeave();
  void StopTweens();
  void End();

  engine::tween::TweenPtr _moveTween;
  engine::tween::SequencePtr _fillSeq;
};
