/*
 * Keeps channels and scheduled notifications in one engine service, which the methods reach
 * through State. Nothing is delivered here: Schedule appends, and the getters return the live
 * lists.
 */
#include "engine/platform/LocalNotifications.h"

#include "engine/host/Engine.h"

namespace engine::platform {
namespace {
struct NotificationState {
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
};
NotificationState& State() { return Engine::Get().Service<NotificationState>(); }
}  // namespace

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
  auto& s = State();
  // A known id is overwritten in place, so registering it again keeps its position and adds no
  // duplicate.
  for (auto& c : s.channels)
    if (c.id == channel.id) {
      c = std::move(channel);
      return;
    }
  s.channels.push_back(std::move(channel));
}

void LocalNotifications::Schedule(ScheduledNotification notification) {
  State().scheduled.push_back(std::move(notification));
}

const std::vector<NotificationChannel>& LocalNotifications::Channels() { return State().channels; }
const std::vector<ScheduledNotification>& LocalNotifications::Scheduled() { return State().scheduled; }
// Channels stay registered; the notifications alone are dropped.
void LocalNotifications::Clear() { State().scheduled.clear(); }

}  // namespace engine::platform
