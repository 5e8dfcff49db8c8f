#pragma once
// The pointing hand on the station-mission button: it shows after kThreshold seconds without a
// touch while the button is shown, and hides on any touch or when the button hides. The hand is
// the image on a child object, shown and hidden with that object.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Image;
}
class UI_CookwareMission;

class CookwareMissionGuideHand : public engine::Component {
 public:
  static constexpr float kThreshold = 5.0f;

  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void Update() override;

  void ResetTimerAndEnable();
  void ResetTimerAndDisable();
  bool IsShown() const { return _isActivated; }

 private:
  void Show();
  void Hide();

  engine::Handle<engine::ui::Image> _image;
  engine::Handle<UI_CookwareMission> _targetButton;
  float _inactivityTimer = 0;
  bool _isActivated = false;
};
