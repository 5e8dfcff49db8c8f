/*
 * Counts the cool-down through a TimeKeeper that is found or added on first use, so Init can be
 * called repeatedly.
 */
#include "restaurant/guests/EnemyTimer.h"

#include "core/Managers.h"
#include "core/TimeKeeper.h"
#include "engine/core/GameObject.h"
#include "world/CharacterManager.h"

void EnemyTimer::Awake() { Managers::Character().EnemyTimer = this; }

void EnemyTimer::Start() { Init(true); }

void EnemyTimer::Init(bool reset) {
  if (!_timeKeeper) {
    _timeKeeper = gameObject()->GetComponent<TimeKeeper>();
    if (!_timeKeeper) _timeKeeper = gameObject()->AddComponent<TimeKeeper>();
  }
  TimeKeeper* keeper = _timeKeeper.Get();
  keeper->Init(kTimeName, kTargetTime);
  keeper->Bind();
  keeper->ApplyUnixTime();
  // Comes last, so the time just caught up by ApplyUnixTime is discarded too.
  if (reset) keeper->ResetTime();
}

int32_t EnemyTimer::RemainingTime() const {
  const TimeKeeper* keeper = _timeKeeper.Get();
  // Before the first Init the full 180 s is reported, so the cool-down does not look finished.
  return keeper ? keeper->RemainingTime() : kTargetTime;
}
