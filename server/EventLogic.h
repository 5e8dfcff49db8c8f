#pragma once
// The game server's current events ("event/page"): the list every feature asks whether its event
// runs now, the count of running events, and the attendance events this player takes part in
// ("event/apply"). Also the player's invite link ("friend/invite_link") handed to the share sheet.
// An event runs at a moment when its start (UTC from start_at) is not later than the moment and
// its end is later; the moment is the game clock, compared without any time-zone conversion.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"
#include "server/ServerRecords.h"

class Response;

class EventLogic {
 public:
  static std::string& EventChecksum();
  static std::string InviteLink;
  // None until the first answer.
  static std::optional<std::vector<EventData>> EventList;
  static bool EventInitialized;
  static int32_t EventCount;

  static void EventPage();
  static void SuccessEventPage(const Response& res);
  static void CheckEventApplyCount();
  static void CheckEventApply();
  static void EventApply(const std::vector<EventData>& list);
  // "event/apply?id=A&id=B..."
  static std::string ApplyPath(const std::vector<EventData>& list);
  static void FriendInvite();
  static void SuccessFriendInvite(const Response& res);
  static engine::Routine ShareLink();

  static bool IsRunning(const EventData& event, engine::DateTime moment);
  // The first listed event whose payload contains code; null when none (or no list yet).
  static const EventData* FindEventWith(std::string_view code);
  // Whether moment lies in the event's window, its start and its end both included.
  static bool IsWithin(const EventData& event, engine::DateTime moment);

  // A new run.
  static void ResetStatics();
};
