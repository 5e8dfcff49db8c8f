#pragma once
// A resident plot ("Special_ResidentArea"): bare ground while empty; once a resident is bound, a
// construction site counting its record's SavedTime down once a second (and by the time away on
// each return), then the construction-complete control, then the resident's house. Completing the
// construction queues the resident for the next bus; a plot loaded built spawns its resident next
// to it. The record's ResidentName holds the resident, SavedTime the seconds left. Each absence is
// subtracted once per record, however often the plot is initialised or resumed.
#include <cstdint>
#include <memory>
#include <string>

#include "core/ITimeSavable.h"
#include "engine/core/Object.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "housing/furniture/Furniture.h"

class ResidentController;

class Furniture_ResidentArea : public Furniture, public ITimeSavable {
 public:
  static constexpr int32_t kConstructionSeconds = 1800;
  static constexpr float kSpawnBelow = 5;

  engine::Handle<engine::GameObject> _construction;
  engine::Handle<engine::GameObject> _ground;
  engine::Handle<engine::GameObject> _timerPanel;
  engine::Handle<engine::ui::Text> _timerTMP;
  engine::Handle<engine::GameObject> _constructionCompleteButton;
  engine::Handle<engine::SpriteRenderer> _houseRenderer;
  engine::Handle<engine::GameObject> _arrow;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_construction", _construction);
    v("_ground", _ground);
    v("_timerPanel", _timerPanel);
    v("_timerTMP", _timerTMP);
    v("_constructionCompleteButton", _constructionCompleteButton);
    v("_houseRenderer", _houseRenderer);
    v("_arrow", _arrow);
  }

  void OnDestroy() override;

  std::string ResidentName() const;
  bool HasResident() const { return _resident.Get() != nullptr; }
  ResidentController* Resident() const { return _resident.Get(); }
  bool _inConstruction() const;
  bool IsEntered() const { return _isEntered; }
  bool IsCounting() const { return _isCounting; }

  void Init(std::shared_ptr<Json_Client_PlacementFurniture> record) override;
  void InitObstacle() override;
  void Flip() override;
  void EnableControlButton() override;
  bool RevertibleCondition() override;
  void Selected() override;
  void Deselected() override;
  void EnableOnly() override;
  void DisableOnly() override;

  void BindTimeSaveHandler() override;
  void UnbindTimeSaveHandler() override;
  void UpdateTimeData() override;
  // Subtracts time; below 0 the countdown ends.
  void ApplyUnixTime(int32_t time) override;
  // Subtracts the time away of the last return (once per absence and record); the next second's
  // step ends the countdown.
  void ApplyUnixTime();

  // Binds a resident: construction of 1800 s (none while inviting in the tutorial).
  void ResidentConnected(ResidentController* resident);
  void ResidentDisconnected();
  void SpawnResidentWithBus();
  void ConstructionComplete();
  void OnConstructionComplete();
  void OnShowSkipConstructionPopup();
  void TimeCompleted();
  void Enter();

  void EnableArrow();
  void DisableArrow();
  void SetActiveHouse(bool enabled);
  void SetActiveGround(bool enabled);
  void SetActiveConstructionObject(bool enabled);
  void SetResident();
  void SpawnResident();
  void StartCount(bool isApplyUnix);
  void UpdateTimerText();
  void UpdateButtonFlip();
  void Check_IAP_Package();
  void StartTutorial_InviteComplete();

  // Text of the countdown: "<sprite=7>" and the duration.
  std::string TimerText() const;

 private:
  // A resident of the record's kind from the pool, linked both ways, set up and disabled; null
  // (one log line) when ResidentName is no resident kind.
  ResidentController* TakeResident();
  void Link(ResidentController* resident);
  void OnResume();
  void Save() const;

  engine::Handle<ResidentController> _resident;
  bool _isEntered = false;
  bool _isCounting = false;
};
