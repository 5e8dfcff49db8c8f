#pragma once
// The special sale's rotation clock: 14,400 s after the last rotation a free rotation is offered
// (the notice shows, the timer icon shakes, the label reads "Button_Rotation"); before that the
// rotation button opens the paid rotation "RotationConfirm_SpecialSale". The elapsed seconds live
// in the saved timer "ShopPopup_SpecialSale", stamped every second while shown, so the clock runs
// on while the shop is closed.
#include <cstdint>

#include "core/ITimeSavable.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Text;
}
class ShopSpecialSalePanel;

class ShopRotationController_SpecialSale : public engine::Component, public ITimeSavable {
 public:
  static constexpr int32_t DEST_TIME = 14400;
  static constexpr const char* kSaveTimeName = "ShopPopup_SpecialSale";

  engine::GameObject* _rotationNotice = nullptr;
  engine::GameObject* _timer = nullptr;
  engine::ui::Text* _rotationTimeTMP = nullptr;
  ShopSpecialSalePanel* _panel = nullptr;
  float _savedTime = 0;
  bool Rotatable = false;
  bool _timeUpdate = false;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void TryChangeRotation();
  // A new rotation: the clock starts again and the boxes show the offers, drawn here unless the
  // caller has taken them in already (draw false).
  void ChangeRotation(bool draw = true);
  void Check_Now_SaveTime();

  void BindTimeSaveHandler() override;
  void UnbindTimeSaveHandler() override;
  void UpdateTimeData() override;
  void ApplyUnixTime(int32_t) override {}

 private:
  void StopShake();
  engine::tween::TweenPtr _shake;
  bool _started = false;
};
