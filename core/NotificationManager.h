#pragma once
// Local notifications: the channel, scheduling on pause and quit, the player's option and the
// night rule.
#include <cstdint>
#include <string>

class NotificationManager {
 public:
  void Init();
  void Send(const std::string& title, const std::string& desc, int64_t time);
  bool CheckNightTime(int64_t checkTime) const;
  void PauseSendNotification();
  void CancelAll();

  static constexpr int32_t kShopRotationSeconds = 14400;
};
