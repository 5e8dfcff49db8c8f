#pragma once
// A merge event's token counter: registered as UIManager::EventCurrency while enabled, it redraws
// on every gain or use of event currency with the token balance of the merge event _eventCode
// (0 when no such event is open). SettingEvent points it at one event: its icon becomes
// "EventCurrency_" + the code without "Event_". A tap opens nothing.
#include <string>

#include "core/hud/UI_Currency.h"
#include "merge/ui/GameEventType.h"

namespace engine::ui {
class Image;
}

class UI_EventCurrency : public UI_Currency {
 public:
  engine::Handle<engine::ui::Image> _iconImage;
  GameEventType _eventType = GameEventType::MergeEvent;
  std::string _eventCode;

  void OnEnable() override;
  void OnDisable() override;
  void TryShowPopup() override {}
  void UpdateText(MoneyType type) override;
  void SettingEvent(GameEventType eventType, const std::string& eventCode);
  // "EventCurrency_Xmas25" for "Event_Xmas25".
  static std::string IconName(const std::string& eventCode);
};
