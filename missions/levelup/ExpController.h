#pragma once
// The player-level display: the level number, and a pulse with the heart effect while every
// mission of the next level is claimed (never at the highest level). Registers itself as
// GameManager::EXPController; a display made without its parts builds them.
#include <cstdint>
#include <queue>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Text;
}

class ExpController : public engine::Component {
 public:
  engine::ui::Text* _levelTMP = nullptr;
  engine::GameObject* _burstingHeartEffect = nullptr;
  int32_t _savedLevel = 0;
  int32_t _curLevel = 0;
  std::queue<int32_t> _expQueue;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init();
  void CheckCompleteable();
  // After the profile page's level-up: the new level shown, the pulse checked, "Play_Level" (0).
  void LevelUpComplete();
  void SyncExp();

  bool IsPulsing() const { return _punchAnimation && _punchAnimation->IsPlaying(); }

 private:
  // The pulse: a looping punch of the display's scale, kept paused between plays.
  engine::tween::TweenPtr _punchAnimation;
};
