/*
 * Drives a visit as a loop of walks: each walk ends in ArriveAtPath, which uses the current state
 * to pick the next tour or exit step, and that step normally starts the next walk. The loop pauses
 * when the guest joins a line, takes a ride or bothers a station, and something else must then
 * send it on. Subclasses change the behaviour at stations, on rides and on leaving by overriding
 * the virtual steps.
 */
#include "restaurant/paths/PathFinder.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/guests/PurchaserController.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/CookwareWaitingHandler.h"

namespace {

// Compared with > before joining, so a line of 14 still takes one more guest and a line of 15 is
// passed by.
constexpr int kMaxWaiting = 14;
constexpr std::size_t kSkippableStations = 2;
constexpr float kCelebSkipBelow = 0.8f;
constexpr float kGuestSkipBelow = 0.5f;

}  // namespace

// The guest component is looked up only once, while the rest is reset on each call, so the same
// object can start another visit.
void PathFinder::Init() {
  if (!_purchaserController && gameObject()) _purchaserController = gameObject()->GetComponent<PurchaserController>();
  _curState = PathState::MovePath;
  _curMovePath = MovePath::MovePath_001;
  _curExitPath = ExitPath::Exit_001;
  _isPlayed = false;
  _visitedCookwareList.clear();
}

// The callback holds a handle instead of this, because the path finder may be gone before the walk
// ends.
void PathFinder::WalkTo(engine::Vector2 pos) {
  PurchaserController* purchaser = Purchaser();
  if (!purchaser) return;
  engine::Handle<PathFinder> self(this);
  purchaser->MoveTo(pos, [self] {
    if (PathFinder* me = self.Get()) me->ArriveAtPath();
  });
}

void PathFinder::GoToMovePath() {
  _curState = PathState::MovePath;
  WalkTo(Managers::FoodMarket().GetPositionBy(_curMovePath));
}

// Enum values start at 0: MovePath_017 is 16, and 16 + 1 reaches the count of 17, so the tour ends
// there and the guest leaves. The state stays as it was.
void PathFinder::GoToNextMovePath() {
  if (static_cast<int>(_curMovePath) + 1 >= kMovePathCount) {
    GoToNearestExit();
    return;
  }
  _curMovePath = static_cast<MovePath>(static_cast<int>(_curMovePath) + 1);
  WalkTo(Managers::FoodMarket().GetPositionBy(_curMovePath));
}

void PathFinder::GoToNearestMovePath() {
  _curMovePath = Managers::FoodMarket().GetNearestMovePath(transform().position());
  GoToMovePath();
}

void PathFinder::GoToNearestExit() {
  _curExitPath = Managers::FoodMarket().GetNearestExitPath(transform().position());
  GoToExitPath();
}

void PathFinder::WalkToExitPath() {
  _curState = PathState::ExitPath;
  WalkTo(Managers::FoodMarket().GetPositionBy(_curExitPath));
}

// The base version also deregisters the guest once the walk out has begun; the subclasses override
// it to leave that out.
void PathFinder::GoToExitPath() {
  WalkToExitPath();
  if (PurchaserController* purchaser = Purchaser()) purchaser->Deregister();
}

// Has no range check of its own: call it only while another exit point follows, as ExitProcess
// does.
void PathFinder::GoToNextExitPath() {
  _curExitPath = static_cast<ExitPath>(static_cast<int>(_curExitPath) + 1);
  WalkTo(Managers::FoodMarket().GetPositionBy(_curExitPath));
}

// Every state but ExitPath counts as touring, so a leaving guest must have its state set before
// its walk ends.
void PathFinder::ArriveAtPath() {
  if (_curState == PathState::ExitPath) ExitProcess();
  else MoveProcess();
}

void PathFinder::ExitProcess() {
  if (static_cast<int>(_curExitPath) + 1 < kExitPathCount) {
    GoToNextExitPath();
    return;
  }
  if (PurchaserController* purchaser = Purchaser()) purchaser->Exit();
}

// The ride is marked as used only after a seat is found, so a failed search leaves later tries
// open.
bool PathFinder::TryRide() {
  PurchaserController* purchaser = Purchaser();
  if (_isPlayed || !purchaser || !purchaser->FindRides()) return false;
  _isPlayed = true;
  purchaser->GotoFurniture();
  return true;
}

// Order matters: at the ride waypoint a ride comes before any station. Elsewhere a ride is tried
// only when no station is left ahead, as a last stop before the exit.
void PathFinder::MoveProcess() {
  if (_curMovePath == kRidesPath && TryRide()) return;
  FoodMarketManager& market = Managers::FoodMarket();
  if (Cookware* cookware = market.GetCookware(_curMovePath)) JoinWaitingList(cookware);
  else if (market.FindCookware(_curMovePath)) GoToNextMovePath();
  else if (!TryRide()) GoToNearestExit();
}

void PathFinder::MoveProcessWithoutRides() {
  FoodMarketManager& market = Managers::FoodMarket();
  if (Cookware* cookware = market.GetCookware(_curMovePath)) JoinWaitingList(cookware);
  else if (market.FindCookware(_curMovePath)) GoToNextMovePath();
  else GoToNearestExit();
}

bool PathFinder::Visit(Cookware* cookware) {
  for (const auto& visited : _visitedCookwareList)
    if (visited.Get() == cookware) return false;
  _visitedCookwareList.emplace_back(cookware);
  return true;
}

// The station is recorded before the skip draw, so one passed by chance isn't considered again
// this visit. With three or more enabled stations outside a tutorial, a draw of 0.6 makes an
// ordinary guest queue (0.6 is not below 0.5) but a celebrity walk on (0.6 is below 0.8).
void PathFinder::JoinWaitingList(Cookware* cookware) {
  if (!Visit(cookware)) {
    GoToNextMovePath();
    return;
  }
  const bool isCeleb = Purchaser() && Purchaser()->IsCeleb();
  const float value = engine::Random::value();
  const bool skippable = !Managers::Tutorial().IsTutorial &&
                         Managers::Cookware().EnabledCookwareList.size() > kSkippableStations;
  if (skippable && value < (isCeleb ? kCelebSkipBelow : kGuestSkipBelow)) {
    GoToNextMovePath();
    return;
  }
  CookwareWaitingHandler* handler = Managers::FoodMarket().GetWaitingHandlerBy(cookware);
  if (!handler || !Purchaser() || handler->WaitingCount() > kMaxWaiting) {
    GoToNextMovePath();
    return;
  }
  handler->EnqueueGuest(Purchaser());
  handler->SortingLine();
}

void EnemyPathFinder::GoToExitPath() { WalkToExitPath(); }

void EnemyPathFinder::JoinWaitingList(Cookware* cookware) {
  if (!Visit(cookware)) {
    GoToNextMovePath();
    return;
  }
  PurchaserController* purchaser = Purchaser();
  CookwareWaitingHandler* handler = Managers::FoodMarket().GetWaitingHandlerBy(cookware);
  if (!purchaser || !handler) {
    GoToNextMovePath();
    return;
  }
  engine::Handle<PurchaserController> guest(purchaser);
  // Eating starts only on reaching the trouble spot; the handle guards against a guest that
  // vanished on the way.
  purchaser->MoveTo(handler->GetTroublePosition(), [guest] {
    if (PurchaserController* me = guest.Get()) me->StartEating();
  });
}

void PolicePathFinder::GoToExitPath() { WalkToExitPath(); }
void PolicePathFinder::MoveProcess() { MoveProcessWithoutRides(); }
// The result of Visit is ignored because the walk goes on either way; only the visited list
// changes.
void PolicePathFinder::JoinWaitingList(Cookware* cookware) {
  Visit(cookware);
  GoToNextMovePath();
}

void TipCollectorPathFinder::GoToExitPath() { WalkToExitPath(); }
void TipCollectorPathFinder::MoveProcess() { MoveProcessWithoutRides(); }
void TipCollectorPathFinder::JoinWaitingList(Cookware* cookware) {
  Visit(cookware);
  GoToNextMovePath();
}
