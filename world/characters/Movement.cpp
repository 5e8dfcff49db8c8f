/*
 * Drives one trip at a time through a navigation agent, advanced by CustomUpdate while the object
 * is enabled. StartMove stores the destination and callback, CustomUpdate keeps feeding the agent
 * and detects the end, and StopMove closes the trip and calls back. A routine running beside it
 * ends trips that make no progress. Queue walks use the same agent, but their own routine decides
 * when each step and the whole walk are over.
 */
#include "world/characters/Movement.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/Managers.h"
#include "core/UpdateManager.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "world/characters/SpineController.h"

namespace {

engine::Vector3 AtGround(engine::Vector2 p) { return {p.x, p.y, 0}; }

}  // namespace

void Movement::Awake() { _spineController = gameObject()->GetComponentInChildren<SpineController>(true); }

engine::NavigationAgent* Movement::_agent() {
  // The agent is looked up on first use, so calls that arrive before Start work too; callers still
  // have to handle null.
  if (!_agentField) _agentField = gameObject()->GetComponent<engine::NavigationAgent>();
  return _agentField.Get();
}

void Movement::Start() {
  if (engine::NavigationAgent* agent = _agent()) {
    agent->updateRotation = false;
    agent->updateUpAxis = false;
    // The agent stays off between trips; StartMove, RecalculatePath and SetDestination turn it on.
    agent->SetEnabled(false);
    agent->autoRepath = false;
    agent->stoppingDistance = kStoppingDistance;
  }
  transform().SetLocalEulerAngles({0, 0, 0});
}

void Movement::OnEnable() {
  if (Managers::Instance()) Managers::Updater().RegisterCustomUpdate(this);
}

void Movement::OnDisable() {
  // With the flags cleared, re-enabling the object does not make CustomUpdate treat the dropped
  // trip as an arrival.
  _isMovable = false;
  _isMoving = false;
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void Movement::OnDestroy() {
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void Movement::EnableAgent(bool on) {
  if (engine::NavigationAgent* agent = _agent()) agent->SetEnabled(on);
}

void Movement::StartMove(engine::Vector2 arrivalPos, std::function<void()> onArrived, bool withWalkAnim) {
  _destPos = arrivalPos;
  // Stored before the distance test, because an immediate arrival calls it. A point 0.2 away ends
  // here without touching the animation; one exactly 0.33 away is walked to.
  eArrival = std::move(onArrived);
  _isMovable = true;
  EnableAgent(true);
  if (engine::Vector3::Distance(transform().position(), AtGround(arrivalPos)) < kArrivalDistance) {
    // Already there: the trip ends now, before the callback, which may start the next one.
    Disarm();
    CallArrival();
    return;
  }
  if (withWalkAnim)
    if (SpineController* spine = _spineController.Get()) spine->PlayAnimationByName("Walk", true);
}

void Movement::StopMove() {
  // "Idle" comes before the callback, so an animation or trip started by the callback is not
  // overwritten.
  if (SpineController* spine = _spineController.Get()) spine->PlayAnimationByName("Idle", true);
  Disarm();
  CallArrival();
}

void Movement::Disarm() {
  _isMovable = false;
  _isMoving = false;
  EnableAgent(false);
}

void Movement::CallArrival() {
  // A copy: the callback may replace eArrival by starting the next trip.
  if (std::function<void()> arrived = eArrival) arrived();
}

void Movement::RecalculatePath(engine::Vector2 arrivalPos) {
  _destPos = arrivalPos;
  _isMovable = true;
  EnableAgent(true);
}

void Movement::SetDestination() {
  if (!gameObject()->activeInHierarchy()) return;
  engine::NavigationAgent* agent = _agent();
  if (!agent) return;
  if (!agent->enabled()) agent->SetEnabled(true);
  agent->SetDestination(AtGround(_destPos));
}

bool Movement::CannotWalk() {
  engine::NavigationAgent* agent = _agent();
  if (!agent || !agent->IsActiveAndEnabled()) return true;
  if (!agent->hasPath()) return true;
  // Measures to the end of the path, not to the requested point: if the path stops 0.08 away and
  // the stopping distance is 0.1, there is nothing left to walk.
  return engine::Vector2::Distance(transform().position().xy(), agent->pathEnd()) <= agent->stoppingDistance;
}

void Movement::CustomUpdate() {
  // A chain walk skips the end-of-trip checks below, since a pause at a waiting point would
  // otherwise count as an arrival.
  if (_hasChainMoving) {
    SetDestination();
    FaceVelocity();
    return;
  }
  if (!_isMovable) return;
  SetDestination();
  engine::NavigationAgent* agent = _agent();
  const engine::Vector3 velocity = agent ? agent->velocity() : engine::Vector3{};
  if (velocity.x != 0 || velocity.y != 0 || velocity.z != 0) {
    _isMoving = true;
    FaceVelocity();
    // The handle test keeps later updates of the same trip from starting a second watcher.
    if (!_movementCheck) _movementCheck = StartRoutine(MovementCheck());
  } else if (_isMoving || CannotWalk()) {
    // The agent stopped, or it will never start: both end the trip.
    StopRoutine(_movementCheck);
    // Comes after the watcher is stopped, because the callback may start the next trip, which the
    // old watcher would measure from an outdated position.
    StopMove();
  }
}

void Movement::FaceVelocity() {
  engine::NavigationAgent* agent = _agent();
  if (!agent) return;
  const float vx = agent->velocity().x;
  // Nearly vertical movement keeps the current facing, which avoids flicker around zero.
  if (std::fabs(vx) <= 0.01f) return;
  engine::Vector3 scale = transform().localScale();
  // Only the sign changes: scale 1.2 with velocity 0.5 becomes -1.2. `_flipX` is not updated, so
  // it still holds the last direction set explicitly.
  scale.x = vx > 0 ? -std::fabs(scale.x) : std::fabs(scale.x);
  transform().SetLocalScale(scale);
}

engine::Routine Movement::MovementCheck() {
  engine::Vector3 noted = transform().position();
  float elapsed = 0;
  while (true) {
    co_await engine::NextFrame();
    if (!_isMoving) co_return;
    elapsed += engine::Time::deltaTime();
    if (elapsed < kStuckSeconds) continue;
    // Progress is judged per window of 2 s: 0.4 covered ends the trip, 0.8 starts a new window
    // from the current position.
    if (engine::Vector3::Distance(transform().position(), noted) <= kStuckDistance) {
      StopMove();
      co_return;
    }
    noted = transform().position();
    elapsed = 0;
  }
}

void Movement::StartChainMove(int targetIndex, std::vector<engine::Vector2> positions, std::function<void()> onArrived) {
  if (SpineController* spine = _spineController.Get()) spine->PlayAnimationByName("Walk", true);
  // Positions are taken only when a new chain begins; later calls just move the target. The index
  // starts one past the last point: with three positions and target 1 the character visits points
  // 2 and 1, and a later call with target 0 continues from there.
  if (!_hasChainMoving) {
    _waitingPositionList = std::move(positions);
    _hasChainMoving = true;
    _curIndex = static_cast<int>(_waitingPositionList.size());
  }
  _targetIndex = targetIndex;
  eArrival = std::move(onArrived);
  _isMovable = true;
  EnableAgent(true);
  StopRoutine(_chainMove);
  _chainMove = StartRoutine(ChainMove());
}

engine::Routine Movement::ChainMove() {
  while (_curIndex > _targetIndex) {
    const int next = _curIndex > 0 ? _curIndex - 1 : 0;
    // An index outside the list falls back to the last destination.
    const engine::Vector2 point =
        static_cast<std::size_t>(next) < _waitingPositionList.size() ? _waitingPositionList[static_cast<std::size_t>(next)] : _destPos;
    RecalculatePath(point);
    while (engine::Vector2::Distance(transform().position().xy(), point) > kStoppingDistance) co_await engine::NextFrame();
    _curIndex = _curIndex - 1 < 0 ? 0 : _curIndex - 1;
  }
  if (SpineController* spine = _spineController.Get())
    spine->PlayAnimationByName("Wait_" + std::to_string(engine::Random::Range(1, 6)), true);
  // Short of the head the chain stays active, so CustomUpdate keeps the character at its waiting
  // point until the next call.
  if (_curIndex > 0) co_return;
  // Cleared before the callback, which may start an ordinary trip that CustomUpdate would
  // otherwise handle as a chain.
  _hasChainMoving = false;
  _isMovable = false;
  _isMoving = false;
  co_await engine::NextFrame();
  CallArrival();
}

void Movement::SetSpeed(float speed) {
  if (engine::NavigationAgent* agent = _agent()) agent->speed = speed;
}

void Movement::SetAutoRepath(bool autoRepath) {
  if (engine::NavigationAgent* agent = _agent()) agent->autoRepath = autoRepath;
}

void Movement::Flip() {
  engine::Vector3 scale = transform().localScale();
  scale.x = _flipX ? -std::fabs(scale.x) : std::fabs(scale.x);
  transform().SetLocalScale(scale);
}

void Movement::LookAtTarget(const engine::Transform& target) { LookAtTarget(target.position()); }

void Movement::LookAtTarget(engine::Vector3 pos) {
  // A target at the same x counts as left.
  _flipX = pos.x > transform().position().x;
  Flip();
}

void Movement::Look(bool isRight) {
  _flipX = isRight;
  Flip();
}
