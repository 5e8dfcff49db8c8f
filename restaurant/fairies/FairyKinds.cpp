/*
 * Implements all fairy kinds with one set of routines steered by each kind's traits. The appearing
 * routine picks the idle animation and starts wandering where the traits allow it; a tap that
 * leaves hit points runs the reaction chosen by the hit trait. Both hold _isHit while they run, so
 * taps are ignored until they finish. The exit routine finally deactivates the object, which
 * returns it to the pool.
 */
#include "restaurant/fairies/FairyKinds.h"

#include <memory>

#include "core/Managers.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "world/characters/CharacterState.h"
#include "world/characters/Movement.h"
#include "world/characters/SpineController.h"
#include "world/grid/GridManager.h"
#include "world/grid/WalkableSlotFinder.h"

namespace {

// Exclusive upper bound of the wander draw, giving 0 to 16; it has to match the number of
// CharacterState values.
constexpr int kCharacterStateCount = 17;

engine::Vector2 RandomWalkablePosition() {
  WalkableSlotFinder* finder = Managers::Grid().WalkableSlotFinder.Get();
  return finder ? finder->GetRandomPosition() : engine::Vector2{};
}

}  // namespace

void FairyKind::SetSpeed(float speed) {
  if (Movement* movement = GetMovement()) movement->SetSpeed(speed);
}

engine::Routine FairyKind::SpawnAnimationRoutine() {
  // Locks taps while appearing, which also clears the lock left by the catch that ended a pooled
  // fairy's previous appearance once the wait is over.
  _isHit = true;
  PlayAnim("Appear", false);
  co_await engine::WaitSeconds{_traits.appearSeconds};
  static const std::string kIdles[] = {"Idle_01", "Idle_02", "Idle_03"};
  // The upper bound is exclusive, so the index is 0, 1 or 2. The choice is kept in _idle, so hit
  // reactions return to the same animation.
  _idle = _traits.randomIdle ? kIdles[engine::Random::Range(0, 3)] : std::string("Idle");
  PlayAnim(_idle, true);
  _isHit = false;
  if (_traits.wanders) StartBehaviour();
}

void FairyKind::StartBehaviour() {
  // Just one of the 17 outcomes stands still; the other 16 all walk.
  if (static_cast<CharacterState>(engine::Random::Range(0, kCharacterStateCount)) == CharacterState::Idle)
    StandStill();
  else
    MoveToEmpty();
}

void FairyKind::Selected() {
  // Read before the base call, because that call sets _isHit and afterwards every tap would look
  // ignored.
  const bool ignored = _isHit;
  FairyController::Selected();
  if (!ignored && _traits.hit == FairyHit::Stagger) StopBehaviour();
}

engine::Routine FairyKind::HitDelayRoutine() {
  if (_traits.hit == FairyHit::Stagger) co_await Stagger();
  else if (_traits.hit == FairyHit::RunAway) co_await RunAway();
  else if (_traits.hit == FairyHit::Dash) co_await Dash();
  // Taps count again only after the whole reaction: for Fairy_005 that is 0.6 + 0.5 = 1.1 s after
  // the hit.
  _isHit = false;
}

engine::Routine FairyKind::Stagger() {
  StopBehaviour();
  PlayAnim("Hit", false);
  co_await engine::WaitSeconds{kStaggerSeconds};
  PlayAnim(_idle, true);
  StartBehaviour();
}

engine::Routine FairyKind::RunAway() {
  // Ends the current wandering first, so its walk does not go on under the jump animation.
  StopBehaviour();
  PlayAnim("Hit_Jump", false);
  co_await engine::WaitSeconds{_traits.hitSeconds};
  PlayAnim("Hit_Run", true);
  SetSpeed(kRunSpeed);
  MoveToEmpty();
  co_await engine::WaitSeconds{kRunSeconds};
  // Walking speed returns after the fixed 0.5 s, whether or not the free cell was reached, and
  // StartBehaviour then draws anew.
  SetSpeed(kWalkSpeed);
  StartBehaviour();
}

engine::Routine FairyKind::Dash() {
  PlayAnim("Hit_Jump", false);
  co_await engine::WaitSeconds{_traits.hitSeconds};
  PlayAnim("Hit_Run", true);
  SetSpeed(kRunSpeed);
  SetCharacterState(CharacterState::Moving);
  // The flag is shared with the movement callback, which may outlive this routine, so neither side
  // may own it alone. Without a Movement it is set at once, or the wait below would not end.
  auto arrived = std::make_shared<bool>(false);
  if (Movement* movement = GetMovement())
    movement->StartMove(RandomWalkablePosition(), [arrived] { *arrived = true; }, false);
  else
    *arrived = true;
  engine::WaitUntil arrival{[arrived] { return *arrived; }};
  co_await arrival;
  SetCharacterState(CharacterState::Idle);
  // "Hit_End" plays to its end (a skeleton without it goes straight on), then the idle loop.
  auto ended = std::make_shared<bool>(false);
  const engine::Handle<SpineController> spine(Spine());
  if (SpineController* s = spine.Get()) s->PlayAnimationByName("Hit_End", false, [ended] { *ended = true; });
  // Three things end the wait: the animation's callback, the skeleton disappearing, or another
  // animation playing, which also covers a skeleton that lacks "Hit_End".
  engine::WaitUntil end{[spine, ended] {
    SpineController* s = spine.Get();
    return *ended || !s || s->PlayingAnimName != "Hit_End";
  }};
  co_await end;
  PlayAnim(_idle, true);
}

engine::Routine FairyKind::ExitAnimRoutine() {
  PlayAnim("Exit", false);
  co_await engine::WaitSeconds{_traits.exitSeconds};
  // Has to come last: an inactive object counts as free in IsPoolable and may be reused.
  gameObject()->SetActive(false);
}

// The values fill FairyKindTraits by position: hit points, appear time, random idle, wanders,
// reaction, reaction wait, exit time. Reordering the struct's fields would shift every row.
// Fairy_006 reads as 2 points, 1.5 s, random idle, wandering, run away after 0.66 s, 2 s exit.
Fairy_001::Fairy_001() : FairyKind({1, 1.2f, false, false, FairyHit::None, 0, 1.5f}) {}
Fairy_002::Fairy_002() : FairyKind({2, 1.5f, false, true, FairyHit::Stagger, 1.0f, 2.0f}) {}
Fairy_003::Fairy_003() : FairyKind({1, 1.5f, false, false, FairyHit::None, 0, 5.0f}) {}
Fairy_004::Fairy_004() : FairyKind({1, 1.5f, false, true, FairyHit::None, 0, 3.0f}) {}
Fairy_005::Fairy_005() : FairyKind({2, 1.5f, false, true, FairyHit::RunAway, 0.6f, 3.0f}) {}
Fairy_006::Fairy_006() : FairyKind({2, 1.5f, true, true, FairyHit::RunAway, 0.66f, 2.0f}) {}
Fairy_007::Fairy_007() : FairyKind({1, 1.5f, false, false, FairyHit::None, 0, 1.0f}) {}
Fairy_008::Fairy_008() : FairyKind({2, 1.0f, true, true, FairyHit::RunAway, 1.0f, 1.5f}) {}
Fairy_009::Fairy_009() : FairyKind({1, 1.5f, false, false, FairyHit::None, 0, 1.0f}) {}
Fairy_010::Fairy_010() : FairyKind({2, 1.0f, false, false, FairyHit::Dash, 0.667f, 1.33f}) {}

// Type and name are paired by hand, so a new kind needs a line here as well as a constructor above
// and a FAIRY_KIND entry in the header.
void RegisterFairyKinds() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Fairy_001>("Fairy_001");
  ComponentRegistry::Register<Fairy_002>("Fairy_002");
  ComponentRegistry::Register<Fairy_003>("Fairy_003");
  ComponentRegistry::Register<Fairy_004>("Fairy_004");
  ComponentRegistry::Register<Fairy_005>("Fairy_005");
  ComponentRegistry::Register<Fairy_006>("Fairy_006");
  ComponentRegistry::Register<Fairy_007>("Fairy_007");
  ComponentRegistry::Register<Fairy_008>("Fairy_008");
  ComponentRegistry::Register<Fairy_009>("Fairy_009");
  ComponentRegistry::Register<Fairy_010>("Fairy_010");
}
