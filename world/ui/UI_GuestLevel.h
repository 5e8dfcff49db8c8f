#pragma once
// A resident's level badge: the level and an experience bar that fills slowly towards the
// experience gained, levelling the resident up on screen on the way, then hides itself once it has
// been idle for 2 s. It sits 4 units above its resident at every fixed step. Pooled: free while
// IsActivated is false.
//
// The fill runs while the badge is shown: after 0.1 s it grows each frame by frame time x 20 x an
// acceleration that starts at 1 and grows by the frame time (so after one second it runs at 40 a
// second). Reaching the level's requirement levels up: level + 1, the bar empties, the rest of the
// target carries over, the level-up talk plays and the encyclopedia records the resident. A level
// whose requirement is 0 (past the table's end) shows an empty bar and stops the fill there. The bar
// never runs past the target.
#include <cstdint>

#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class ResidentController;

class UI_GuestLevel : public engine::Component, public IPoolable {
 public:
  static constexpr float kHeight = 4.0f;
  static constexpr float kProgressSpeed = 20.0f;
  static constexpr double kStartDelay = 0.1;
  static constexpr double kIdleTime = 2.0;
  static constexpr double kHideCheck = 2.0;

  engine::Handle<engine::ui::Image> _fill;          // made as "Fill" when unset
  engine::Handle<engine::ui::Text> _levelTMP;       // made as "Txt_Level" when unset
  engine::Handle<engine::GameObject> _burstingHeart;  // scene-set
  bool IsActivated = false;                         // true while in use

  template <class V>
  void Visit(V& v) {
    v("_fill", _fill);
    v("_levelTMP", _levelTMP);
    v("_burstingHeart", _burstingHeart);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  bool IsPoolable() const override;

  // Binds the resident and shows its record's level and experience.
  void Init(ResidentController* resident);
  void GainExp(int32_t exp) { _targetExp += exp; }
  // Stops a pending delayed hide and shows.
  void Enable();
  // While in use: hides once the fill has finished, looking every 2 s.
  void Disable();

  int32_t CurLevel() const { return _curLevel; }
  float CurExp() const { return _curExp; }
  int32_t MaxExp() const { return _maxExp; }
  int32_t TargetExp() const { return _targetExp; }
  bool IsRunning() const { return _isRunning; }

 private:
  engine::Routine Fill();
  engine::Routine DelayedHide();
  void LevelUp();
  void ShowBar();

  engine::Handle<ResidentController> _resident;
  bool _isRunning = false;
  int32_t _curLevel = 0;
  float _curExp = 0;
  int32_t _maxExp = 0;
  int32_t _targetExp = 0;
  engine::RoutineHandle _fillRoutine;
  engine::RoutineHandle _hideRoutine;
};
