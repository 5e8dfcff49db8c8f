/*
 * Answers from the server's event list whether an event runs and for how long.
 */
#include "events/notice/EventWindow.h"

#include "server/EventLogic.h"
#include "server/ServerTime.h"

namespace event_window {

std::optional<double> SecondsLeft(std::string_view eventCode) {
  const EventData* event = EventLogic::FindEventWith(eventCode);
  if (!event) return std::nullopt;
  const engine::DateTime now = ServerTime::Now();
  if (!EventLogic::IsWithin(*event, now)) return std::nullopt;
  // With the end at 1000 and now at 940 this gives 60; exactly at the end it gives 0, which still
  // counts as running.
  return (engine::DateTime::FromUnixSeconds(event->end_at) - now).TotalSeconds();
}

bool IsListed(std::string_view eventCode) { return EventLogic::FindEventWith(eventCode) != nullptr; }

}  // namespace event_window
