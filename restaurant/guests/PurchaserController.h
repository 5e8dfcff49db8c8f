#pragma once
// A guest of the food market, and the base of the special guests (celebrities, trouble-makers,
// the tip collector, the police). It walks the tour its path finder (on the same object) steers,
// queues in a station's line, walks to the eating spot when called, and at the end of the exit
// road walks to the bus stop and vanishes there. Pooled: free once its state is Disabled.
// While it is registered it counts as present (PurchaserManager::PurchaserList).
#include <vector>

#include "core/IPoolable.h"
#include "data/model/Json_Model_Purchaser.h"
#include "restaurant/guests/GuestType.h"
#include "restaurant/guests/IPurchasableFood.h"
#include "world/characters/CharacterController.h"

class Cookware;
class PathFinder;
class Seat;

class PurchaserController : public CharacterController, public IPoolable, public IPurchasableFood {
 public:
  ::GuestType GuestType = ::GuestType::Purchaser;
  Json_Model_Purchaser Model;

  bool IsCeleb() const { return GuestType == ::GuestType::Celeb; }
  bool IsPoolable() const override;
  PathFinder* GetPathFinder() const { return _pathFinder.Get(); }
  Cookware* VisitingCookware() const { return _visitingCookware.Get(); }

  void SetData(const Json_Model_Purchaser& model) { Model = model; }
  virtual void Init();
  // PurchaserManager::GetSpeed of the row's speed, doubled in a tutorial, plus a random offset
  // in [-0.09, 0.09].
  virtual void SetSpeed();

  void Register() override;
  void Deregister() override;

  // ---- the station's side
  bool CanPurchasable() const override;
  void WaitingForFood(Cookware* cookware, engine::Vector2 destPos) override;
  void JoinWaitingLine(CookwareWaitingHandler* handler, int targetIndex,
                       const std::vector<engine::Vector2>& positions) override;
  virtual void StartEating();
  // A tap on the station while the guest eats.
  void TouchEatTime();

  // ---- the tour
  // The end of the exit road: walk to the bus stop, vanish there.
  virtual void Exit();
  virtual void LineUpForTheBus();
  // A vacant ride seat, reserved for the guest; null when none.
  virtual Seat* FindRides();

 protected:
  engine::Handle<PathFinder> _pathFinder;
  engine::Handle<Cookware> _visitingCookware;
};
