#pragma once
// The advert-for-coins panel: after 180 s of play outside a tutorial it slides in (anchored x to 0
// over 1 s, overshooting) offering 50 minutes of the stations' coin income for one rewarded
// advert, stays 30 s and slides out (to x -500), then waits 180 s again. Watching the advert pays
// once ("ADReward_Main_GoldAD", coins flying from the panel) and ends the appearance at once. The
// countdown stands still while a tutorial runs and goes on while the main-screen controls are
// hidden (the panel is only scaled to zero then).
#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"
#include "engine/core/Object.h"
#include "engine/math/BigNumber.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

class UI_GoldAD : public engine::Component, public ICustomUpdate {
 public:
  static constexpr float kHiddenSeconds = 180;
  static constexpr float kShownSeconds = 30;
  static constexpr int kRewardMinutes = 50;
  static constexpr float kShownX = 0;
  static constexpr float kHiddenX = -500;
  static constexpr float kSlideSeconds = 1;
  static constexpr const char* kAdvertCurrency = "Main_GoldAD";
  static constexpr const char* kRewardCause = "ADReward_Main_GoldAD";
  static constexpr const char* kGrantKey = "Advert_GoldAD";

  engine::Handle<engine::ui::Text> _rewardTMP;

  template <class V>
  void Visit(V& v) {
    v("_rewardTMP", _rewardTMP);
  }

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void CustomUpdate() override;

  void ShowPanel();
  void Hide();
  // The panel's touch.
  void ShowAD();
  void CompleteAD();
  void SetShowtime();
  void SetHidetime();
  void Enable();
  void Disable();

  const engine::BigNumber& RewardValue() const { return _rewardValue; }
  bool IsReward() const { return _isReward; }
  float SpawnTime() const { return _spawnTime; }
  int SpawnType() const { return _spawnType; }

 private:
  void SetReward();
  void Slide(float x, engine::tween::Ease ease);

  engine::Handle<engine::ui::RectTransform> _rectTransform;
  engine::BigNumber _rewardValue{0};
  bool _isReward = false;
  float _spawnTime = 0;
  int _spawnType = 0;
  engine::tween::TweenPtr _slide;
};
