#pragma once
// Every scene's controller. The common start unblocks touches, starts the autosave, shows the
// main-screen controls, registers the per-frame check, reloads worn clothes, empties the start-up
// queues (GameManager::AfterStart) and rebuilds the navigation 0.55 s later. A long press on a
// furniture (no popup, no tutorial) shows the ring after 0.7 scaled seconds (time runs 1.3 times
// faster) and opens "MainHousing" for it after 1.7; moving more than 0.1 or a click ends it. A
// resume after a pause raises eUnpaused with the whole seconds paused.
#include <optional>
#include <string>
#include <vector>

#include "core/ICustomUpdate.h"
#include "core/TouchEvtType.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

class Furniture;
class UI_HousingProgress;
class TouchableObjectController;
class CookwareController;
class SpecialDeco;

class SceneController : public engine::Component, public ICustomUpdate {
 public:
  static constexpr float kTriggerTimeThreshold = 1.7f;
  static constexpr float kPressingTimeThreshold = 0.7f;
  static constexpr float kRainbowSpeed = 1.3f;
  static constexpr float kTouchMoveThreshold = 0.1f;

  engine::Handle<Furniture> PressedFurniture;
  engine::Handle<Furniture> LongPressedFurniture;

  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void CustomUpdate() override;

  virtual void OnTouchStart(TouchEvtType evt);
  virtual void OnTouched(TouchEvtType evt);
  virtual void OnDrag(TouchEvtType evt);

  bool IsPress() const { return _isPress; }
  float PressingTime() const { return _pressingTime; }
  const std::optional<std::string>& PausedTime() const { return _pausedTime; }

 protected:
  // The creation and start steps; derived controllers run the base step first.
  virtual void OnCreate();
  virtual void OnStart();
  // The common scene start.
  void CommonStart();
  void BindTouch();
  void UnbindTouch();

 private:
  void EndPress();
  void FireLongPress();
  void HideRing();

  engine::Handle<UI_HousingProgress> _housingProgressUI;
  engine::Handle<TouchableObjectController> _touchController;
  engine::Vector2 _touchStartPos{};
  std::optional<std::string> _pausedTime;
  float _pressingTime = 0;
  bool _isPress = false;
  bool _touchBound = false;
  bool _registered = false;
};

// The town: the start-up sequence and the tutorial gate that decides whether the first bus, the
// station auto-selection and the offline reward are queued.
class MainSceneController : public SceneController {
 public:
  // Whether every tutorial line due at the level is clear (the lines are tested in order).
  static bool IsTutorialGateOpen(int level);
  // The content lines the gate tests at a level, in order.
  static std::vector<const char*> GateLines(int level);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void CopyWornCostumesOnce();
  void CountExpansions();
  void OpenTutorialGate();
};

class PlayerHouseSceneController : public SceneController {
 public:
  void Focused();
  void Unfoused();
  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  virtual bool ReportsEntry() const { return true; }
};

class OtherPlayerHouseSceneController : public PlayerHouseSceneController {
 protected:
  bool ReportsEntry() const override { return false; }
};

class OtherPlayerSceneController : public SceneController {
 public:
  // The visited towns' special decorations, each adding itself when created and leaving when
  // destroyed, so the list holds only those of the town shown.
  static std::vector<engine::Handle<SpecialDeco>>& SpecialDecoList();
  engine::Handle<CookwareController> _cookwareController;

  template <class V>
  void Visit(V& v) {
    v("_cookwareController", _cookwareController);
  }

 protected:
  void OnCreate() override;
  void OnStart() override;
};

// A resident's house: its own start (no touch handlers, no autosave restart) builds the house and
// the resident.
class ResidentHouseController : public SceneController {
 public:
  virtual void OnLeaveHouse();

 protected:
  void OnStart() override;
  void BuildHouse();
  virtual bool ReportsEntry() const { return true; }
};

class OtherResidentHouseController : public ResidentHouseController {
 public:
  void OnLeaveHouse() override;

 protected:
  bool ReportsEntry() const override { return false; }
};
