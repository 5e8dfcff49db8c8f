#pragma once
// A guest of the food market, and the base of the special guests (celebrities, trouble-makers,
// the tip collector, the police). It walks the tour its path finder (on the same object) steers,
// queues in a station's line, walks to the eating spot when called, and at the end of the exit
// road walks to the bus stop and vanishes there. Pooled: free once its state is Disabled.
// While it is registered it counts as present (PurchaserManager::PurchaserList). While enabled it
// is re-rated whenever the abilities change (eCheckAbility). A tap gives the button sound and a
// bounce; without a seat it lies above every other tap target.
#include <cstdint>
#include <vector>

#include "core/ICollectible.h"
#include "core/IPoolable.h"
#include "data/model/Json_Model_Purchaser.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "restaurant/guests/GuestType.h"
#include "restaurant/bus/IBusPassenger.h"
#include "restaurant/guests/IPurchasableFood.h"
#include "world/characters/CharacterController.h"
#include "world/characters/Emotion.h"
#include "world/touch/ITouchable.h"

class Cookware;
class FillCircle;
class PathFinder;
class PurchaserEmotion;
class Rides;
class Seat;

class PurchaserController : public CharacterController,
                           public ITouchable,
                           public IPoolable,
                           public IPurchasableFood,
                           public IBusPassenger,
                           public ICollectible {
 public:
  ::GuestType GuestType = ::GuestType::Purchaser;
  Json_Model_Purchaser Model;
  // The food's icon over the guest while it chews.
  engine::Handle<engine::SpriteRenderer> _foodIcon;

  template <class V>
  void Visit(V& v) {
    CharacterController::Visit(v);
    v("_foodIcon", _foodIcon);
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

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
  void JoinWaitingLine(CookwareWaitingHandler* cookwareWaitingHandler, int targetIndex,
                       const std::vector<engine::Vector2>& positions) override;
  // State Eating, facing right, a "Wait_n" loop, then the meal: the ring fills over the eating
  // time; then the chewing (2 s of the food icon fading, an admiration, 1.3 s) and EndEating.
  virtual void StartEating();
  // Moves on to the next waypoint, then the station sells the food and forgets the guest.
  void EndEating();
  // While eating: the station tap's effect and one second more eaten.
  void TouchEatTime();
  // The station's food time; 0.5 s in the tutorial's eating and furniture-coin steps.
  virtual float GetAdjustedEatingTime();
  float EatTime() const { return _eatTime; }
  FillCircle* Ring() const { return _fillCircle.Get(); }

  // ---- the bus's side
  engine::Transform& ObjectTransform() override { return transform(); }
  CharacterState GetCharacterState() const override { return State; }
  // Seat and food icon cleared, placed at pos, counted for the encyclopedia, facing right, shown.
  void Spawn(engine::Vector2 pos) override;
  // Starts the tour and reports the visit.
  void Enter() override;
  // Walks to destPos; there state WaitingForBus, facing left.
  void WaitingForBus(engine::Vector2 destPos) override;
  // State Boarding.
  void BoardingBus() override;
  // Resumes the tour: from the nearest waypoint after a ride, else at the current one.
  virtual void GoToNextPath();
  void StartBehaviour() override;
  void MoveToEmpty() override;
  // State Disabled, behaviour stopped, out of any waiting line, hidden.
  void Disable() override;

  // ---- the tour
  // The end of the exit road: walk to the bus stop, vanish there.
  void Exit() override;
  void LineUpForTheBus() override;
  // A vacant seat of a ride (rides and the guest's motions both shuffled), reserved for the guest,
  // whose release pays the ride; null when no ride has one.
  virtual Seat* FindRides();
  // After a ride: the ride's special decoration's coin value at its level, gained as "Rides".
  void EndPlayWithRide();
  Rides* CurrentRides() const { return _rides.Get(); }

  // ---- the encyclopedia
  // One more meeting of the guest's kind (the object's name without "(Clone)"), saved, and the
  // kind's package offer started; nothing counted when the kind has no collection row.
  void AddToEncyc() override;

  // ---- emotions (the guest's icon, taken from the pool on first use and kept)
  void Frown();
  void Satisfied();
  PurchaserEmotion* EmotionIcon() const { return _emotion.Get(); }

  // ---- taps
  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  // 2147483647 without a seat, else the skeleton's sorting order.
  int32_t GetLayer() override;
  float GetYPos() override;

 protected:
  // The special guests' own steps: placed at (pos.x, pos.y, 0) facing right with no seat; and
  // stopped with no seat, no pending behaviour and no arrival callback.
  void StandAt(engine::Vector2 pos);
  void StopWalking();

  engine::Handle<PathFinder> _pathFinder;
  engine::Handle<Cookware> _visitingCookware;

 private:
  engine::Routine EatingRoutine();
  engine::Routine ChewingRoutine();

  void ShowEmotion(::Emotion emotion);
  void FadeFoodIcon();
  // Leaves the waiting line the guest queues in, if any.
  void LeaveWaitingLine();

  engine::Handle<FillCircle> _fillCircle;
  engine::Handle<PurchaserEmotion> _emotion;
  engine::Handle<Rides> _rides;
  engine::Handle<CookwareWaitingHandler> _waitingHandler;
  engine::RoutineHandle _eating;
  engine::tween::TweenPtr _buyFoodSeq;
  float _eatTime = 0;
};
