#pragma once
// A resident of the town: a walking character that rides the bus in (and walks to the bus stop
// when expelled), talks with the player through its dialog, gains experience from chats, shows a
// speech bubble until its first chat and a level gauge when tapped. Pooled: free while its object
// is inactive; the resident pool hands out only residents of the requested kind (ModelCodeName).
// Model is a copy of its static row, Client its player record (shared with the record list).
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "core/ICollectible.h"
#include "core/IPoolable.h"
#include "data/model/Json_Model_Resident.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "restaurant/bus/IBusPassenger.h"
#include "world/characters/CharacterController.h"
#include "world/touch/ITouchable.h"

class BusStation;
class DialogController;
class Furniture_ResidentArea;
class UI_GuestLevel;
class UI_GuestSpeech;
struct Json_Client_Resident;

class ResidentController : public CharacterController,
                           public IBusPassenger,
                           public ITouchable,
                           public IPoolable,
                           public ICollectible {
 public:
  static constexpr float kEnterSpeedFactor = 1.5f;
  static constexpr float kTutorialEnterSpeedFactor = 3.0f;
  static constexpr int32_t kFirstTalkExp = 25;
  static constexpr int32_t kSecondTalkExp = 10;
  static constexpr int32_t kMaxLevel = 10;

  // Code name of the resident's static row: the pool's filter.
  std::string ModelCodeName;
  engine::Handle<Furniture_ResidentArea> ResidentArea;
  Json_Model_Resident Model;
  std::shared_ptr<Json_Client_Resident> Client;
  engine::Handle<UI_GuestSpeech> Speech;
  engine::Handle<UI_GuestLevel> GuestLevelUI;
  engine::Vector2 _enterPos{-25, 14};

  template <class V>
  void Visit(V& v) {
    CharacterController::Visit(v);
    v("_enterPos", _enterPos);
  }

  void Awake() override;
  void OnDestroy() override;

  DialogController* Dialog() const { return _dialogController.Get(); }
  bool IsPoolable() const override;

  // Takes the row, its record (now InResidence), the character name and the walking speed; a
  // speech bubble until the first chat.
  void Init(const Json_Model_Resident& model);

  // ---- the bus
  engine::Transform& ObjectTransform() override { return transform(); }
  CharacterState GetCharacterState() const override { return State; }
  void Spawn(engine::Vector2 pos) override;
  void Enter() override;
  // Expelled: walks to the bus stop; the plot, status, house mission and count change at once.
  void Exit() override;
  void LineUpForTheBus() override;
  void WaitingForBus(engine::Vector2 destPos) override;
  void BoardingBus() override;
  // Leaves at once (a housing page load): unbound, deregistered, disabled, one resident fewer.
  void InstantExit();

  // ---- the character
  void Register() override;
  void Deregister() override;
  void StartPreviousBehaviour() override;
  void StandStill() override;
  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override { return CharacterController::GetLayer(); }
  float GetYPos() override { return static_cast<float>(INT_MIN); }
  void Enable() override;
  void Disable() override;

  void ShowPopup();
  void GainExp(int32_t exp);
  // Adds exp, levelling up while the NpcExp requirement of the level is reached (a level whose
  // requirement is 0 or missing ends it); saves.
  void SaveLevelData(int32_t exp);
  void Finished();
  void ThankForGift();
  void NatterDone();
  void AddToEncyc() override;
  void HideSpeech();

 private:
  engine::Handle<DialogController> _dialogController;
  engine::Handle<BusStation> _busStation;
  engine::RoutineHandle _walk;
};
