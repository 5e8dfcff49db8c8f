#pragma once
// A trouble-making guest. It rides in on the bus like any guest but never buys: it walks the tour,
// stands 5 s beside each station (once a round) and 10 s at a ride, making the guests within 10
// frown, and starts the tour again at the end of the exit road instead of leaving. A tap or a
// police hit takes one hit point; at none it is defeated: it pays the player, restarts the town's
// trouble-maker cool-down and leaves the town. At most one is present (CharacterManager::
// CurrentEnemy). Free for its pool once Disabled, like every guest.
#include <string>
#include <string_view>

#include "engine/core/HandleJson.h"
#include "restaurant/guests/PurchaserController.h"
#include "world/characters/SpineController.h"

class EnemyHPBar;

class EnemyController : public PurchaserController {
 public:
  static constexpr float kStationSeconds = 5;
  static constexpr float kRideSeconds = 10;
  static constexpr float kTroubleDistance = 10;
  static constexpr float kSeatDrop = 2;
  static constexpr int32_t kPolicePackage = 1007;
  static constexpr int32_t kOfferFrom = 5;
  static constexpr const char* kXmasEvent = "Event_Xmas25";

  ~EnemyController() override;

  // The skeleton whose skin is switched for the event; the character's own when not set.
  engine::Handle<SpineController> _spineController;
  int _maxHp = 3;

  template <class V>
  void Visit(V& v) {
    CharacterController::Visit(v);
    v("_spineController", _spineController);
    v("_maxHp", _maxHp);
  }

  int CurHp() const { return _curHp; }
  const std::string& CurSkinName() const { return _curSkinName; }
  EnemyHPBar* HPBar() const { return _enemyHPBar.Get(); }
  bool IsTroubling() const { return static_cast<bool>(_troubleCoroutine); }

  // Ready for a bus trip: full hit points, a bar from the pool, the event skin for Enemy_002.
  void Init() override;
  // Keeps the template's walking speed.
  void SetSpeed() override {}
  void Register() override;
  void Deregister() override;

  void Spawn(engine::Vector2 pos) override;
  void Enter() override;
  // The guest's step, then the police present takes up the chase.
  void GoToNextPath() override;
  // Starts the round again from the first waypoint.
  void Exit() override;
  void StopBehaviour() override;
  // The bar shows, the object activates.
  void Enable() override;
  // The bar hides, then the guest's Disable.
  void Disable() override;
  void OnDisable() override;

  // Beside a station: 5 s of trouble, then on to the next waypoint.
  void StartEating() override;
  // A random ride's first seat (neither checked nor reserved); null without rides.
  Seat* FindRides() override;
  // Walks to 2 units below the seat and, there, StartPlaying.
  void GotoFurniture() override;
  // 10 s of trouble at the ride, then back on the tour.
  void StartPlaying();

  // The player's tap (outside tutorials, or when a tutorial admits free taps).
  void Selected() override;
  // One hit point less; the last one defeats it. Nothing once it has none.
  void Hit();

  // Whether the first server event whose payload holds code runs now (both ends included). Logs
  // "[Banner] No Event" when no event holds the code.
  static bool CheckEvent(std::string_view code);

 private:
  engine::Routine TroubleRoutine(float seconds, bool atRide);
  void CauseTrouble();
  void Dead();
  void GainReward();
  // The floating icon and count of a drop above the trouble-maker.
  void ShowFloatingText(const std::string& iconName, int count);
  void Satisfy();
  void CheckIAPPackage();
  void StopTrouble();
  SpineController* Skeleton() const { return _spineController ? _spineController.Get() : Spine(); }

  int _curHp = 0;
  engine::RoutineHandle _troubleCoroutine;
  engine::Handle<EnemyHPBar> _enemyHPBar;
  std::string _curSkinName;
};
