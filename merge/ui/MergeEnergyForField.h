#pragma once
// The town's energy counter over the dessert-cafe host: shows "{energy}/100" and keeps the shared
// recharge timer "MergeEnergyRecharge" (one point per 180 s up to 100, time away credited) while
// the cafe screen is closed. The screen stops it when it opens (StopTimeKeeper) and sets it up
// again when it closes (Initialize), so one counter counts at a time.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Text;
}
#include "core/TimeKeeper.h"

class MergeEnergyForField : public engine::Component {
 public:
  static constexpr int32_t kMaxEnergy = 100;
  static constexpr int32_t kRechargeInterval = 180;

  engine::Handle<engine::ui::Text> _energyText;
  engine::Handle<TimeKeeper> _timeKeeper;

  template <class V>
  void Visit(V& v) {
    v("_energyText", _energyText);
    v("_timeKeeper", _timeKeeper);
  }

  void Start() override { Initialize(); }
  void Initialize();
  void StopTimeKeeper();
  void SetupTimeKeeper();
  void ApplyElapsedTimeToEnergy();
  void TimeCompleted();
  void AddEnergy(int32_t value);
  void UpdateEnergyDisplay();
  void OnShowPossibleMergesPopup();
};
