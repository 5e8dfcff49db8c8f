#pragma once
// Catch a trouble-maker: counts every eEnemyDeaded. It shows no note of its own: while enabled it
// points a hand at the town's current trouble-maker and keeps the hand on it every frame; the
// log's own scene object is never shown or hidden.
#include "core/ICustomUpdate.h"
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"
#include "missions/logs/TutorialLog.h"

class EnemyController;

class TutoEnemyLog : public TutorialLog, public ICustomUpdate {
 public:
  static constexpr float kArrivalCheckSeconds = 3;

  engine::Handle<engine::GameObject> _hand;

  template <class V>
  void Visit(V& v) {
    TutorialLog::Visit(v);
    v("_hand", _hand);
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetCodeName() override { _codeName = "TutoEnemy"; }
  void UpdateText() override {}
  // The current trouble-maker (if any) becomes the target and the hand shows.
  void Enable() override;
  // No target; the hand hides.
  void Disable() override;
  void CustomUpdate() override;
  void EnableTutorial() { Enable(); }
  void DisableTutorial() { Disable(); }

  // A trouble-maker came: the scene's enemy log (if any) lets go of its target at once and looks
  // at its condition again 3 s later.
  static void OnEnemyArrived();

  EnemyController* Target() const;

 protected:
  void SubscribeCount() override;
  void UnsubscribeCount() override;

 private:
  engine::Routine CheckLater();

  engine::Handle<EnemyController> _target;
  engine::RoutineHandle _arrivalCheck;
};
