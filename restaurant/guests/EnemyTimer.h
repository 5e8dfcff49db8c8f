#pragma once
// The town's trouble-maker cool-down: the saved timer "EnemySpawnCoolTime" with a target of 180 s,
// counted by the TimeKeeper on the same object. It registers itself as CharacterManager::EnemyTimer
// when created and starts afresh when the scene starts and after every defeat.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/core/Object.h"

#include "core/TimeKeeper.h"

class EnemyTimer : public engine::Component {
 public:
  static constexpr const char* kTimeName = "EnemySpawnCoolTime";
  static constexpr int32_t kTargetTime = 180;

  engine::Handle<TimeKeeper> _timeKeeper;

  template <class V>
  void Visit(V& v) {
    v("_timeKeeper", _timeKeeper);
  }

  void Awake() override;
  void Start() override;
  // Binds the saved timer (one second per periodic tick), catches up the time away and, with
  // reset, starts it again from 0.
  void Init(bool reset);
  // Seconds left; 0 or less once the cool-down is over.
  int32_t RemainingTime() const;
};
