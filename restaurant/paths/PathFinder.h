#pragma once
// Steers a guest along the food market's tour, waypoint by waypoint, decides at each open station
// whether to queue, takes at most one ride per visit at the ride waypoint, and walks it out along
// the exit points. The guest is the PurchaserController on the same object. Init starts a visit
// afresh (waypoint MovePath_001, exit Exit_001, no ride, no station visited).
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "restaurant/paths/MovePath.h"
#include "restaurant/paths/PathState.h"

class Cookware;
class PurchaserController;

class PathFinder : public engine::Component {
 public:
  static constexpr MovePath kRidesPath = MovePath::MovePath_012;

  template <class V>
  void Visit(V&) {}

  void Init();
  void GoToMovePath();
  void GoToNextMovePath();
  void GoToNearestMovePath();
  void GoToNearestExit();
  virtual void GoToExitPath();
  void GoToNextExitPath();
  void ArriveAtPath();
  void ExitProcess();
  virtual void MoveProcess();
  virtual void JoinWaitingList(Cookware* cookware);
  void SetCurrentState(PathState state) { _curState = state; }

  PathState CurrentState() const { return _curState; }
  MovePath CurrentMovePath() const { return _curMovePath; }
  ExitPath CurrentExitPath() const { return _curExitPath; }
  bool IsPlayed() const { return _isPlayed; }
  const std::vector<engine::Handle<Cookware>>& VisitedCookwareList() const { return _visitedCookwareList; }

 protected:
  PurchaserController* Purchaser() const { return _purchaserController.Get(); }
  // The guest's walk to a 2D point; ArriveAtPath on arrival.
  void WalkTo(engine::Vector2 pos);
  // Adds the station to the visited list; false when it was there already.
  bool Visit(Cookware* cookware);
  // Marks the visit played and sends the guest to the seat its ride search found; false when none.
  bool TryRide();
  // Without rides: queue at an open station here, else go on when one lies ahead, else leave.
  void MoveProcessWithoutRides();
  // State ExitPath and the walk to the current exit point.
  void WalkToExitPath();

  engine::Handle<PurchaserController> _purchaserController;
  PathState _curState = PathState::MovePath;
  MovePath _curMovePath = MovePath::MovePath_001;
  ExitPath _curExitPath = ExitPath::Exit_001;
  bool _isPlayed = false;
  std::vector<engine::Handle<Cookware>> _visitedCookwareList;
};

// A trouble-making guest: goes to bother each station once instead of queueing; leaving does not
// deregister it.
class EnemyPathFinder : public PathFinder {
 public:
  void GoToExitPath() override;
  void JoinWaitingList(Cookware* cookware) override;
};

// The police: walks past every station, takes no ride; leaving does not deregister it.
class PolicePathFinder : public PathFinder {
 public:
  void GoToExitPath() override;
  void MoveProcess() override;
  void JoinWaitingList(Cookware* cookware) override;
};

// The tip collector: walks past every station, takes no ride; leaving does not deregister it.
class TipCollectorPathFinder : public PathFinder {
 public:
  void GoToExitPath() override;
  void MoveProcess() override;
  void JoinWaitingList(Cookware* cookware) override;
};
