#pragma once
// The police officer who comes with the police package. It walks the tour for good (starting it
// again at the end of the exit road) and, whenever the present trouble-maker sets off for a
// waypoint, chases it at speed 4 and hits it ("Attack_1") within 2 units until it is defeated;
// then it walks on at speed 2. One is present at a time (CharacterManager::CurrentPolice). Free for
// its pool once Disabled, like every guest.
#include "restaurant/guests/PurchaserController.h"

class EnemyController;

class PoliceController : public PurchaserController {
 public:
  static constexpr float kEnemyDetectionRange = 2;
  static constexpr float kDefaultSpeed = 2;
  static constexpr float kChaseSpeed = 4;
  static constexpr double kPatrolSeconds = 0.1;
  static constexpr const char* kFriendName = "NPC_006";

  ~PoliceController() override;

  template <class V>
  void Visit(V& v) {
    CharacterController::Visit(v);
  }

  EnemyController* Enemy() const { return _enemy.Get(); }
  bool IsActive() const { return _isActive; }
  bool IsPatrolling() const { return static_cast<bool>(_patrolCoroutine); }

  // Walking the tour at speed 2.
  void Init() override;
  void Register() override;
  void Deregister() override;
  void Spawn(engine::Vector2 pos) override;
  // The tour, and the patrol the first time.
  void Enter() override;
  // Starts the round again from the first waypoint.
  void Exit() override;
  void StopBehaviour() override;
  void OnEnable() override;
  void OnDisable() override;

  // The trouble-maker set off for a waypoint: chase it.
  void SpotEnemy(EnemyController* target);
  void StartPatrolling();
  void StopPatrolling();
  // One check of the patrol: lose a defeated target, hit a near one, else run after it.
  void DetectAndHandleEnemy();
  void Attack();
  void OnAttackSuccess();
  void ChaseEnemy();
  void LoseTheEnemy();

 private:
  engine::Routine PatrolRoutine();
  void SetWalkSpeed(float speed);
  // The first sighting counts the police in the collection.
  void AddToEncyc() override;

  engine::Handle<EnemyController> _enemy;
  engine::RoutineHandle _patrolCoroutine;
  bool _isActive = false;
};
