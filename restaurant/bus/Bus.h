#pragma once
// The base of the town's two buses. A bus is hidden (skeleton and smoke off) until it runs;
// hiding it asks the bus stop whether the next bus may come, once the town's start-up check is
// complete. The bus object itself stays active so that its routines and drives keep running.
// On the first change of the active scene a bus stops its routines and drives.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"
#include "restaurant/bus/IBusPassenger.h"

namespace engine {
class Scene;
class SkeletonRenderer;
}  // namespace engine
class BusStation;

class Bus : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _smokeEffect;

  std::vector<BusPassengerHandle> BoardingList;
  bool IsRunning = false;

  // Finds the bus stop and the skeleton among the children; listens for the scene change.
  void Awake() override;
  // Hides the bus.
  void Start() override;
  void OnDestroy() override;

  virtual void Spawn() = 0;
  virtual void GettingOff() = 0;
  virtual void StartMove() {}
  virtual void StopMove() {}

  void Show();
  void Hide();
  void Boarding(IBusPassenger* passenger);

  engine::SkeletonRenderer* Skeleton() const { return _skeleton.Get(); }
  // The name of the animation on track 0 ("" when none plays).
  std::string_view CurrentAnimation() const;

 protected:
  void PlayAnimation(std::string_view name, bool loop);
  void KillMove();
  // Stops the bus's own routines (the scene is changing).
  virtual void StopBusRoutines() { StopAllRoutines(); }

  engine::Handle<BusStation> _busStation;
  engine::tween::SequencePtr _moveSeq;

 private:
  void OnSceneChanged(engine::Scene& scene);

  engine::Handle<engine::SkeletonRenderer> _skeleton;
  bool _listening = false;
};
