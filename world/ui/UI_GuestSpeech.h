#pragma once
// The talk bubble over a resident who has something to say: it sits 4.5 units above its resident
// at every fixed step and bobs up and down; tapping it counts as tapping the resident. Pooled: free
// while IsActivated is false.
#include <string>
#include <vector>

#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

class ResidentController;

class UI_GuestSpeech : public engine::Component, public IPoolable {
 public:
  static constexpr float kHeight = 4.5f;
  static constexpr float kBobHeight = 15.0f;
  static constexpr float kBobDuration = 0.5f;

  engine::Handle<engine::GameObject> _bubble;  // the bubble graphic; made as "Bubble" when unset
  engine::Handle<engine::ui::Image> _icon;     // made as "Bubble/Icon" when unset
  std::vector<std::string> _icons;             // sprite names by bubble type; 0 is the first talk
  bool IsActivated = false;                    // true while in use

  template <class V>
  void Visit(V& v) {
    v("_bubble", _bubble);
    v("_icon", _icon);
    v("_icons", _icons);
  }

  void Awake() override;
  void FixedUpdate() override;
  bool IsPoolable() const override;

  void Init(ResidentController* guest, int type);
  void Enable();
  void Disable();
  // The bubble's button.
  void Selected();

  ResidentController* Guest() const { return _guest.Get(); }
  const engine::tween::TweenPtr& FloatTween() const { return _floatTween; }

 private:
  engine::Handle<ResidentController> _guest;
  engine::tween::TweenPtr _floatTween;
};
