#pragma once
// The tip collector, a supporting guest of the tip-collector package. It comes in by bus like any
// guest (the bus takes it from the pool, Init, Disable, Register, then Spawn and Enter when it
// gets off), walks the waypoint tour for good through its own path finder and starts the tour
// again at the end of the exit road. Every 0.1 s it takes the tips and pouches lying within 5
// units (not while they still play their appear animation), and every frame pulls what it took
// towards its nozzle at 5 units a second; what comes within 0.1 is paid out, without effect.
// Free for its pool once Disabled, like every guest.
#include <vector>

#include "core/ICustomUpdate.h"
#include "engine/core/HandleJson.h"
#include "restaurant/guests/PurchaserController.h"

class Tip_Coin;
class Tip_Pocket;

class TipCollectorController : public PurchaserController, public ICustomUpdate {
 public:
  static constexpr float kAbsorptionDistance = 5;
  static constexpr float kAbsorptionSpeed = 5;
  static constexpr float kAbsorptionThreshold = 0.1f;
  static constexpr double kSearchSeconds = 0.1;

  engine::Handle<engine::GameObject> _vacuumTarget;

  template <class V>
  void Visit(V& v) {
    PurchaserController::Visit(v);
    v("_vacuumTarget", _vacuumTarget);
  }

  ~TipCollectorController() override;

  void OnEnable() override;
  void OnDisable() override;

  void Init() override;
  // Sets or clears CharacterManager::CurrentTipCollector.
  void Register() override;
  void Deregister() override;
  void Enter() override;
  void Exit() override;

  void StartTipCollect();
  void StopTipCollect();
  void CustomUpdate() override;
  void AbsorbTipCoins();
  void AbsorbTipPockets();

  std::size_t PullingCoins() const { return _tipCoinList.size(); }
  std::size_t PullingPockets() const { return _tipPocketList.size(); }

 private:
  engine::Routine CollectRoutine();
  void Search();
  // The first sighting sets the collection entry to 1.
  void AddToCollection();
  engine::Vector3 Nozzle() const;

  engine::RoutineHandle _collectCoroutine;
  std::vector<engine::Handle<Tip_Coin>> _tipCoinList;
  std::vector<engine::Handle<Tip_Pocket>> _tipPocketList;
};
