#pragma once
// The furniture tab's rotation countdown of 14,400 s, kept in the saved timer "ShopRotation"
// (end stamp plus seconds, stored every second and on disable). When it runs out the label shows
// the rotation-due text, the notice shows and the timer shakes; nothing else in the shop changes.
// An overdue rotation starts again when the timer object starts.
#include "core/ITimeSavable.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Text;
}

class ShopRotationController : public engine::Component, public ITimeSavable {
 public:
  static constexpr float kRotationSeconds = 14400;
  static constexpr const char* kSaveTimeName = "ShopRotation";
  // The untranslated six-character label of a due rotation.
  static constexpr const char* kDueText = "ROTATE";

  engine::GameObject* _rotationNotice = nullptr;
  engine::GameObject* _timer = nullptr;
  engine::ui::Text* _rotationTimeTMP = nullptr;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init();
  void Check_Now_SaveTime();
  void ChangeRotation();
  void Check_AutoRotate();
  void BindTimeSaveHandler() override;
  void UnbindTimeSaveHandler() override;
  void UpdateTimeData() override;
  // Not used for this timer.
  void ApplyUnixTime(int32_t) override {}

  float SavedTime() const { return _savedTime; }
  bool RotateAble() const { return _rotateAble; }

 private:
  void StopShake();

  float _savedTime = 0;
  bool _rotateAble = false;
  bool _timeUpdate = false;
  bool _bound = false;
  engine::tween::TweenPtr _shake;
};
