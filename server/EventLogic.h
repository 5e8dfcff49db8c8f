#pragma once
// The server's current events. The request comes with the boot step.

class EventLogic {
 public:
  static bool EventInitialized;
  // Requests "event/page" without being awaited; on success the event list is applied and
  // EventInitialized set.
  static void EventPage();
};
