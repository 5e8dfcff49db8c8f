#pragma once
// The cafe screen's energy button: shows "{energy}/100" and the time to the next point, and a tap
// spends one point to create an item on the board (a full board: the toast "Toast_Item_Max", no
// energy spent; no energy: the energy popup "MergeEnergy"). It counts the shared recharge timer
// "MergeEnergyRecharge" while the screen is open: every opening clamps the energy to 0..100,
// credits the time away and binds the timer below 100. The dimmed look shows only when a creation
// spends the last point; any gain restores the normal look.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Image;
class Text;
}
class TimeKeeper;
class AttractedEffect;
class MergeBoardView;

class MergeEnergyForPopup : public engine::Component {
 public:
  static constexpr int32_t kMaxEnergy = 100;
  static constexpr int32_t kRechargeInterval = 180;

  engine::Handle<MergeBoardView> _mergeBoard;
  engine::Handle<engine::ui::Text> _energyText;
  engine::Handle<engine::ui::Text> _timeTMP;
  engine::Handle<engine::ui::Image> _icon;
  engine::Handle<TimeKeeper> _timeKeeper;
  // The flying icon toward the button.
  engine::Handle<AttractedEffect> _effect;

  // Every opening of the screen.
  void OnEnable() override { Initialize(); }
  void OnDisable() override;
  void Initialize();
  void SetupTimeKeeper();
  void ApplyElapsedTimeToEnergy();
  void UpdateEnergyDisplay();
  void UpdateTimeDisplay();
  void TimeCompleted();
  void AddEnergy(int32_t value);
  void DecreaseEnergy();
  void OnSelected();
  void CreateMergeItem();
  void Enable();
  void Disable();
  // One icon flies from the touch to the button.
  void ShotAttractedEffect();
  void OnShowPossibleMergesPopup();
  bool IsDimmed() const { return _dimmed; }

 private:
  bool _dimmed = false;
};
