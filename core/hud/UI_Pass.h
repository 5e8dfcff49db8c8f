#pragma once
// The pass button: a currency counter without an amount that takes the flying event-currency
// icons (ShotEffect). It stays hidden below player level 3, and during a tutorial unless the
// tutorial holds the season-pass key. A press (one finger, not while its press animation plays)
// plays the button sound and the press animation, which opens its popup; there is no tutorial test.
#include <string>

#include "core/hud/UI_Currency.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class UI_Pass : public UI_Currency {
 public:
  static constexpr int kMinLevel = 3;

  void Awake() override;
  void Start() override;
  void Enable() override;
  void Disable() override;
  void UpdateText(MoneyType) override {}
  void TryShowPopup() override;
  // The red dot: the level and cookware passes' rewards, the season passes' missions and rewards,
  // the token events' bonuses and adverts, the attendance events and the remodel event's missions.
  void CheckNotice();

  engine::Handle<engine::GameObject> _notice;

  template <class V>
  void Visit(V& v) {
    UI_Currency::Visit(v);
    v("_notice", _notice);
  }

  // The icon sprite "EventCurrency_" + eventCode without "Event_", then a shot of value from the
  // touch position.
  void ShotEffect(const std::string& eventCode, int value);
  static std::string EventSpriteName(const std::string& eventCode);
};
