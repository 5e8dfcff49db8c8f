#pragma once
// The opening spot of a station that is not open yet: a tappable marker with a pointing arrow.
// While its mission runs a tap opens the station-opening panel beside it and bounces the spot with
// the button sound; otherwise the explanation popup "RecipeMission". It has one step: NextMission,
// UpdateMission and the step numbers throw std::logic_error (not implemented). The mission is clear once the station's record is found;
// completing it marks the record found and saves it, writes the audit line "cookware_open" and, for
// the brick oven, offers the starter packages.
#include <functional>
#include <memory>
#include <string>

#include "data/model/Json_Model_Cookware.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "missions/stations/Mission.h"
#include "state/records/Json_Client_Cookware.h"
#include "world/touch/ITouchable.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}

class RecipeMission : public Mission, public ITouchable {
 public:
  engine::Handle<engine::GameObject> _touchPlzArrow;

  template <class V>
  void Visit(V& v) {
    v("_touchPlzArrow", _touchPlzArrow);
  }

  void Awake() override;
  void OnDestroy() override;

  // Binds the station's static row and record (the visited player's in another town).
  void Init(const std::string& name);
  bool IsClear() const { return _client_cookware && _client_cookware->IsFound; }
  bool IsRunningMission() const { return _isRunningMission; }
  bool IsActivated() const { return _isActivated; }

  std::string GetTitleName() const override { return "Recipe Mission"; }
  // Runs the mission (never in a visited town): the target 1 and the spot on.
  void StartMission() override;
  // Ends the mission: the station's record found and saved, the audit line "cookware_open", the
  // spot off.
  void CompleteMission() override;
  void NextMission() override;
  void UpdateMission(const std::string& missionName, int32_t val) override;
  int32_t GetCurrentMissionNum() const override;
  int32_t GetLastMissionNum() const override;
  void Enable();
  void Disable();
  // Shows or hides the arrow whatever the state.
  void ForcedSetTouchGuide(bool active);

  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override { return 0; }
  float GetYPos() override;

 private:
  static constexpr int32_t kStarterPackage = 1001;
  static constexpr int32_t kRecipePackage = 2013;

  void SetArrow(bool on);
  // The touch bounce: the button sound (playSFX), a scale punch, then action.
  void SelectedTween(std::function<void()> action, bool playSFX);
  void StopSelectedTween();
  // The brick oven's opening offers the starter package while its offer was never shown and one
  // purchase is left, then the daily recipe package while it can be bought.
  void OfferStarterPackages();

  Json_Model_Cookware _model_cookware;
  std::shared_ptr<Json_Client_Cookware> _client_cookware;
  engine::Handle<engine::BoxCollider2D> _col;
  engine::Handle<engine::SpriteRenderer> _renderer;
  engine::tween::SequencePtr _selectSeq;
  engine::Vector3 _restScale{1, 1, 1};
  bool _isActivated = false;
  bool _isRunningMission = false;
};
