#pragma once
// The costume shop's rotation countdown of 14,400 s, kept in the saved timer
// "ShopPopup_Customize" (limited to 0..14,400 when read, stored every second and on disable).
// When it has run out the slots may be rotated at no cost; it never rotates by itself.
#include "core/ITimeSavable.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Text;
}
class ShopCostumePanel;

class ShopRotationController_Customize : public engine::Component, public ITimeSavable {
 public:
  static constexpr float kRotationSeconds = 14400;
  static constexpr const char* kSaveTimeName = "ShopPopup_Customize";

  engine::GameObject* _rotationNotice = nullptr;
  engine::GameObject* _timer = nullptr;
  engine::ui::Text* _rotationTimeTMP = nullptr;
  ShopCostumePanel* _panel = nullptr;
  bool Rotatable = false;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init();
  void Check_Now_SaveTime();
  void Check_AutoRotate();
  void ChangeRotation();
  void TryChangeRotation();
  void BindTimeSaveHandler() override;
  void UnbindTimeSaveHandler() override;
  void UpdateTimeData() override;
  // Not used for this timer.
  void ApplyUnixTime(int32_t) override {}

  float SavedTime() const { return _savedTime; }

 private:
  void StopShake();

  float _savedTime = 0;
  bool _timeUpdate = false;
  bool _bound = false;
  engine::tween::TweenPtr _shake;
};
