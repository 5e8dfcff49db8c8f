#pragma once
// The pass button: a currency counter without an amount that takes the flying event-currency
// icons (ShotEffect). It stays hidden below player level 3, and during a tutorial unless the
// tutorial holds the season-pass key. A press (one finger, not while its press animation plays)
// plays the button sound and the press animation, which opens its popup; there is no tutorial test.
#include <string>

#include "core/hud/UI_Currency.h"

class UI_Pass : public UI_Currency {
 public:
  static constexpr int kMinLevel = 3;

  void Awake() override;
  void Start() override;
  void Enable() override;
  void Disable() override;
  void UpdateText(MoneyType) override {}
  void TryShowPopup() override;

  // The icon sprite "EventCurrency_" + eventCode without "Event_", then a shot of value from the
  // touch position.
  void ShotEffect(const std::string& eventCode, int value);
  static std::string EventSpriteName(const std::string& eventCode);
};
