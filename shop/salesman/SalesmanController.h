#pragma once
// The travelling salesman. Pooled: free once its state is Disabled; the salesman pool hands out
// only salesmen of the requested kind. Init takes its static row and has the goods of the visit
// drawn (a new visit) or restored from the record (a staying salesman), by its sale type.
// He rides the bus in, walks to his stand, stays with a countdown over his head (soft red from
// 60 s), greets when tapped (sale popup, send away), and at the end of the stay walks to the bus
// stop and vanishes, which restarts the spawner's wait.
#include <climits>
#include <cstdint>

#include "core/ICollectible.h"
#include "core/IPoolable.h"
#include "data/model/Json_Model_Salesman.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "restaurant/bus/IBusPassenger.h"
#include "world/characters/CharacterController.h"
#include "world/touch/ITouchable.h"

class BusStation;
class DialogController;

namespace engine::ui {
class Text;
}  // namespace engine::ui

class SalesmanController : public CharacterController,
                           public IBusPassenger,
                           public ITouchable,
                           public IPoolable,
                           public ICollectible {
 public:
  static constexpr engine::Vector2 kEnterPos{-22, 18};
  static constexpr engine::Vector2 kStandPos{-23, 17};
  static constexpr int32_t kRedSeconds = 60;
  // The countdown's colour in the last minute.
  static constexpr engine::Color _softRedColor{1, 0.5f, 0.5f, 1};

  engine::Handle<engine::GameObject> _speech;
  engine::Handle<engine::ui::Text> _timerTMP;
  bool IsRunning = false;

  template <class V>
  void Visit(V& v) {
    CharacterController::Visit(v);
    v("_speech", _speech);
    v("_timerTMP", _timerTMP);
  }

  void Awake() override;
  void OnDestroy() override;

  bool IsPoolable() const override;
  void Init(const Json_Model_Salesman& row);
  const Json_Model_Salesman& Data() const { return _data; }

  // ---- the bus
  engine::Transform& ObjectTransform() override { return transform(); }
  CharacterState GetCharacterState() const override { return State; }
  void Spawn(engine::Vector2 pos) override;
  void Enter() override;
  void Exit() override;
  void LineUpForTheBus() override;
  void WaitingForBus(engine::Vector2 destPos) override;
  void BoardingBus() override;
  void BoardingBus(engine::Vector2 busPos);
  // A staying salesman at scene start: at his stand at once, without a bus.
  void InstantSpawn();

  // ---- the stay
  void StartSale();
  void StartBehaviour() override;
  void Idle();
  void StartPreviousBehaviour() override;
  void EnableGUI();
  void DisableGUI();
  void StartCount();
  void StopCount();
  // Sends him away as soon as he is idle.
  void StartExitUntil();
  void ShowPopup();
  void AddToEncyc() override;

  // ---- the character
  void Register() override;
  void Deregister() override;
  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override { return CurrentSeat() ? CharacterController::GetLayer() : INT_MAX; }
  float GetYPos() override { return transform().position().y; }
  void Enable() override;

  // The countdown label's colour for the seconds left.
  static engine::Color CountColor(int64_t seconds);

 private:
  engine::Routine CountRoutine();
  engine::Routine ExitUntilRoutine();
  BusStation* Station();

  Json_Model_Salesman _data;
  engine::Handle<DialogController> _dialogController;
  engine::Handle<BusStation> _busStation;
  engine::RoutineHandle _countCoroutine;
  engine::RoutineHandle _exitCoroutine;
};
