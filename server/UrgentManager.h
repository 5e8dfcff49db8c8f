#pragma once
// The urgent notice: the last one the server announced, shown in the town's urgent banner from its
// start until its expiry by the game clock. Notice moments arrive as unix seconds (UTC) and are
// compared with the game clock after adding the gate's time offset in hours.
//
// The banner is the scene object "UI_UrgentMessage"; it takes the operations "ShowUrgent" (the
// message) and "HideUrgent". Without one in the scene nothing is shown. Each show or hide that
// finds the banner remembers it as _messageUI.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/time/DateTime.h"

class UI_UrgentMessage;

class UrgentManager {
 public:
  static constexpr const char* kBannerName = "UI_UrgentMessage";

  // Stores a notice; outside the title scene it is checked at once.
  void SetUrgent(const std::string& message, int64_t start, int64_t change, int64_t expire);
  // Shows, schedules and hides the banner by the notice's times. Scheduled calls are never
  // cancelled: each check adds its own pair.
  void Check_Urgnet();
  void ShowUrgent(const std::string& message);
  void HideUrgent();
  void SendUrgent();
  void Init();

  // A notice moment as the game clock compares it: UTC from unix seconds plus the offset hours.
  static engine::DateTime ToGameTime(int64_t unixSeconds);

  const std::optional<std::string>& Message() const { return _message; }
  float InvokeTime() const { return _invokeTime; }
  float HideTime() const { return _hideTime; }
  // The banner last found in the open scene (none once it is gone).
  UI_UrgentMessage* MessageUI() const { return _messageUI.Get(); }

 private:
  std::optional<std::string> _message;
  int64_t _startAt = 0;
  int64_t _changeAt = 0;
  int64_t _expireAt = 0;
  float _invokeTime = 0;
  float _hideTime = 0;
  engine::Handle<UI_UrgentMessage> _messageUI;
};
