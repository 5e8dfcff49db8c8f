/*
 * Walks an officer along the tour until a trouble-maker is handed to it, then runs that guest down
 * and strikes it until it is disabled. SpotEnemy sets the target and the chase state; the patrol
 * routine begun by Enter then checks the distance at intervals and picks between Attack and
 * ChaseEnemy. State keeps the two apart, since a chase step does nothing during a blow.
 * LoseTheEnemy puts the officer back on the tour.
 */
#include "restaurant/guests/PoliceController.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LibraryDataHandler.h"
#include "engine/core/GameObject.h"
#include "restaurant/guests/EnemyController.h"
#include "restaurant/paths/PathFinder.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "world/CharacterManager.h"
#include "world/characters/Movement.h"
#include "world/characters/SpineController.h"

PoliceController::~PoliceController() = default;

void PoliceController::Init() {
  GuestType = ::GuestType::Police;
  const SpineController* spine = Spine() ? Spine() : gameObject()->GetComponentInChildren<SpineController>(true);
  if (spine && !spine->CharacterName().empty()) CharacterName = spine->CharacterName();
  if (!_pathFinder && gameObject()) _pathFinder = gameObject()->GetComponent<PathFinder>();
  if (PathFinder* finder = _pathFinder.Get()) finder->Init();
  SetCharacterState(CharacterState::PathFinding);
  SetWalkSpeed(kDefaultSpeed);
}

void PoliceController::SetWalkSpeed(float speed) {
  // A pooled officer is set up while its object is still inactive, before its own creation step.
  Movement* movement = GetMovement() ? GetMovement() : gameObject()->GetComponent<Movement>();
  if (movement) movement->SetSpeed(speed);
}

void PoliceController::Register() { Managers::Character().CurrentPolice = this; }

void PoliceController::Deregister() {
  CharacterManager& characters = Managers::Character();
  if (characters.CurrentPolice == this) characters.CurrentPolice = nullptr;
}

void PoliceController::Spawn(engine::Vector2 pos) {
  StandAt(pos);
  gameObject()->SetActive(true);
}

void PoliceController::Enter() {
  PurchaserController::GoToNextPath();
  // The tour step above runs on each call, but the patrol is started only on the first while this
  // flag is set.
  if (_isActive) return;
  _isActive = true;
  StartPatrolling();
}

void PoliceController::Exit() {
  if (PathFinder* finder = _pathFinder.Get()) finder->Init();
  GoToNextPath();
}

void PoliceController::StopBehaviour() { StopWalking(); }

void PoliceController::OnEnable() { AddToEncyc(); }

void PoliceController::OnDisable() { StopPatrolling(); }

void PoliceController::AddToEncyc() {
  if (!Managers::Instance()) return;
  const auto entry = DataFinder::Library().FindClientFriendBy(kFriendName);
  // Only the first appearance is recorded and saved; a count above zero is left as it is.
  if (!entry || entry->CurrentCount > 0) return;
  entry->CurrentCount = 1;
  Managers::Data().Save(StorableDataType::Collect_Friend, false);
}

void PoliceController::SpotEnemy(EnemyController* target) {
  // Drops the current leg of the tour before the chase state is set, so the officer does not go on
  // to its old waypoint.
  StopBehaviour();
  _enemy = target;
  SetCharacterState(CharacterState::ChaseEnemy);
  SetWalkSpeed(kChaseSpeed);
}

void PoliceController::StartPatrolling() {
  // Ends an earlier patrol first, so two routines never check the same target side by side.
  StopRoutine(_patrolCoroutine);
  _patrolCoroutine = StartRoutine(PatrolRoutine());
}

void PoliceController::StopPatrolling() {
  StopRoutine(_patrolCoroutine);
  _patrolCoroutine = {};
}

engine::Routine PoliceController::PatrolRoutine() {
  while (true) {
    DetectAndHandleEnemy();
    co_await engine::WaitSeconds(kPatrolSeconds);
  }
}

void PoliceController::DetectAndHandleEnemy() {
  EnemyController* enemy = _enemy.Get();
  if (!enemy) {
    // A target whose object is gone is no chase either.
    if (State == CharacterState::ChaseEnemy) LoseTheEnemy();
    return;
  }
  // A defeated guest goes back to its pool and is not destroyed, so the handle still resolves and
  // only the state shows that the chase is over.
  if (enemy->State == CharacterState::Disabled) {
    LoseTheEnemy();
    return;
  }
  if (engine::Vector3::Distance(transform().position(), enemy->transform().position()) < kEnemyDetectionRange) Attack();
  else ChaseEnemy();
}

void PoliceController::Attack() {
  // Patrol checks go on while the blow is being played; without this each one would start the
  // animation over.
  if (State == CharacterState::Attacking) return;
  SetCharacterState(CharacterState::Attacking);
  SpineController* spine = Spine();
  if (!spine) {
    // With no skeleton there is no animation end to wait for, so the blow lands at once.
    OnAttackSuccess();
    return;
  }
  engine::Handle<PoliceController> self(this);
  spine->PlayAnimationByName("Attack_1", false, [self] {
    if (PoliceController* me = self.Get()) me->OnAttackSuccess();
  });
}

void PoliceController::OnAttackSuccess() {
  if (!Managers::UI().AnyPopupVisible())
    if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Attack_Enemy);
  // Leaving Attacking before the hit lets the next patrol check strike again. If this hit defeats
  // the guest, that check finds it Disabled and ends the chase.
  SetCharacterState(CharacterState::ChaseEnemy);
  if (EnemyController* enemy = _enemy.Get()) enemy->Hit();
}

void PoliceController::ChaseEnemy() {
  if (State != CharacterState::ChaseEnemy) return;
  EnemyController* enemy = _enemy.Get();
  if (!enemy) return;
  // Started only when not already playing, or the run would jump back to its first frame at each
  // check.
  if (SpineController* spine = Spine(); spine && spine->PlayingAnimName != "Run_1")
    spine->PlayAnimationByName("Run_1", true);
  // The target keeps moving, so the path is worked out afresh at each check.
  if (Movement* movement = GetMovement()) movement->RecalculatePath(enemy->transform().position().xy());
}

void PoliceController::LoseTheEnemy() {
  // With the target cleared and the state no longer ChaseEnemy, later patrol checks do nothing
  // until SpotEnemy is called again.
  _enemy = nullptr;
  SetWalkSpeed(kDefaultSpeed);
  SetCharacterState(CharacterState::PathFinding);
  StartBehaviour();
}
