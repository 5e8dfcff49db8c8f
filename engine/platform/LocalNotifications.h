#pragma once
// Stand-in of the operating system's local notifications: channels registered and notifications
// scheduled, kept in order so tests and the runner can read them.
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace engine::platform {

struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;
};

struct ScheduledNotification {
  std::string title, text, smallIcon, largeIcon, channel;
  DateTime fireTime;  // device clock
  bool showInForeground = false;
};

class LocalNotifications {
 public:
  static void RegisterChannel(NotificationChannel channel);
  static void Schedule(ScheduledNotification notification);
  static const std::vector<NotificationChannel>& Channels();
  static const std::vector<ScheduledNotification>& Scheduled();
  static void Clear();
};

}  // namespace engine::platform
