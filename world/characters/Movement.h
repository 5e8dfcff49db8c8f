#pragma once
// Walks a character over the scene's navigation surface with the navigation agent of its object,
// keeps the skeleton's "Walk" and "Idle" in step, mirrors the character the way it walks (a
// negative x scale faces right) and calls eArrival when the trip ends: when the agent stops, when
// the character has moved no more than 0.5 in 2 s (stuck), at once for a point nearer than 0.33,
// and when the agent cannot move towards the point at all (no path, or its reachable end already
// within the stopping distance). An immediate arrival disarms the trip first, so the callback may
// start the next trip. A chain walk steps a character through a queue's waiting points one by one
// (index 0 is the head); it calls back one frame after reaching the head.
// Disabling the object drops a trip without a callback.
#include <functional>
#include <vector>

#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {
class NavigationAgent;
}
class SpineController;

class Movement : public engine::Component, public ICustomUpdate {
 public:
  template <class V>
  void Visit(V&) {}

  static constexpr float kArrivalDistance = 0.33f;
  static constexpr float kStoppingDistance = 0.1f;
  static constexpr float kStuckDistance = 0.5f;
  static constexpr float kStuckSeconds = 2.0f;

  std::function<void()> eArrival;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void CustomUpdate() override;

  virtual void StartMove(engine::Vector2 arrivalPos, std::function<void()> onArrived, bool withWalkAnim);
  // Loops "Idle", ends the trip and calls eArrival (which stays set).
  virtual void StopMove();
  // Changes the current trip's destination; eArrival is kept.
  void RecalculatePath(engine::Vector2 arrivalPos);
  virtual void SetDestination();
  void StartChainMove(int targetIndex, std::vector<engine::Vector2> positions, std::function<void()> onArrived);
  void SetSpeed(float speed);
  void SetAutoRepath(bool autoRepath);

  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) {
    _flipX = flip;
    Flip();
  }
  void Flip();
  void LookAtTarget(const engine::Transform& target);
  void LookAtTarget(engine::Vector3 pos);
  void Look(bool isRight);

  engine::NavigationAgent* _agent();
  engine::Vector2 DestPos() const { return _destPos; }
  bool IsMovable() const { return _isMovable; }
  bool IsMoving() const { return _isMoving; }
  bool HasChainMoving() const { return _hasChainMoving; }
  int CurIndex() const { return _curIndex; }
  int TargetIndex() const { return _targetIndex; }

 protected:
  // Ends the trip: flags cleared, agent off.
  void Disarm();
  void CallArrival();
  SpineController* Skeleton() const { return _spineController.Get(); }

 private:
  void FaceVelocity();
  void EnableAgent(bool on);
  bool CannotWalk();
  engine::Routine MovementCheck();
  engine::Routine ChainMove();

  engine::Handle<engine::NavigationAgent> _agentField;
  engine::Handle<SpineController> _spineController;
  engine::Vector2 _destPos{};
  engine::RoutineHandle _movementCheck;
  engine::RoutineHandle _chainMove;
  bool _flipX = false;
  bool _isMovable = false;
  bool _isMoving = false;
  int _targetIndex = 0;
  int _curIndex = 0;
  bool _hasChainMoving = false;
  std::vector<engine::Vector2> _waitingPositionList;
};
