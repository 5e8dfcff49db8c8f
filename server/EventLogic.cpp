/*
 * Keeps the game server's current events in one shared list that the lookups and time checks work
 * from. A successful "event/page" answer replaces that list, recounts the running events other
 * than attendance, then reports the running attendance events back in one "event/apply" request.
 * The invite path is separate: the answer to "friend/invite_link" fills the shared link, which a
 * deferred routine hands to the share sheet. A failed answer is logged and leaves the shared state
 * as it was.
 */
#include "server/EventLogic.h"

#include <fmt/format.h>

#include "core/DeferredCallHelper.h"
#include "engine/log/Debug.h"
#include "engine/platform/ShareSheet.h"
#include "server/ServerTime.h"
#include "server/http/HttpManager.h"

std::string EventLogic::InviteLink;
std::optional<std::vector<EventData>> EventLogic::EventList;
bool EventLogic::EventInitialized = false;
int32_t EventLogic::EventCount = 0;

std::string& EventLogic::EventChecksum() { return Response::RememberedEventChecksum(); }

// With start_at 1000 and end_at 2000 the event runs from 1000 to 1999 and no longer at 2000; an
// event with equal start and end never runs.
bool EventLogic::IsRunning(const EventData& event, engine::DateTime moment) {
  // The UTC window is compared with the local game clock as it stands.
  return engine::DateTime::FromUnixSeconds(event.start_at) <= moment &&
         engine::DateTime::FromUnixSeconds(event.end_at) > moment;
}

// Matches by substring and ignores the time window: "pack1" also finds "pack10", and the event
// found may be over. The pointer leads into EventList, so it must not be kept past the next page
// answer or ResetStatics.
const EventData* EventLogic::FindEventWith(std::string_view code) {
  if (!EventList) return nullptr;
  for (const EventData& e : *EventList)
    if (e.payload.find(code) != std::string::npos) return &e;
  return nullptr;
}

// Differs from IsRunning at one moment: with end_at 2000, moment 2000 is within but not running.
bool EventLogic::IsWithin(const EventData& event, engine::DateTime moment) {
  return engine::DateTime::FromUnixSeconds(event.start_at) <= moment &&
         moment <= engine::DateTime::FromUnixSeconds(event.end_at);
}

void EventLogic::EventPage() {
  HttpManager::Request("event/page", true, [](const Response& res) {
    if (res.Success) SuccessEventPage(res);
    else Log::Info("Fail EventPage", res.Json);
  });
}

void EventLogic::SuccessEventPage(const Response& res) {
  Log::Info("Success EventPage", res.Json);
  std::vector<EventData> list;
  engine::json::In events = res.Json["event"];
  for (std::size_t i = 0; i < events.Size(); ++i) {
    EventData e;
    // An event that cannot be read whole is left out.
    if (e.SetJsonData(events.At(i)) && engine::DateTime::InCalendar(e.start_at) &&
        engine::DateTime::InCalendar(e.end_at)) list.push_back(std::move(e));
    else Log::Warning("[Event] Unreadable event", events.At(i).Serialize());
  }
  // Replaced before the two checks below, which read EventList. An answer without readable events
  // leaves an empty list, not none.
  EventList = std::move(list);
  if (!EventInitialized) {
    EventInitialized = true;
    engine::Debug::Log("[Event] EventInitialized Complete");
  }
  CheckEventApplyCount();
  CheckEventApply();
}

void EventLogic::CheckEventApplyCount() {
  EventCount = 0;
  // Read once, so that every event is judged against the same moment.
  const engine::DateTime now = ServerTime::Now();
  if (EventList)
    for (const EventData& e : *EventList) {
      if (e.action_type == "attendance" || !IsRunning(e, now)) continue;
      ++EventCount;
      engine::Debug::Log("[EventLogic] Event Apply : " + e.action_type + " / " + e.payload);
    }
  engine::Debug::Log(fmt::format("[EventLogic] Event Apply Count : {0}", EventCount));
}

void EventLogic::CheckEventApply() {
  std::vector<EventData> running;
  const engine::DateTime now = ServerTime::Now();
  if (EventList)
    for (const EventData& e : *EventList) {
      if (e.action_type != "attendance" || !IsRunning(e, now)) continue;
      engine::Debug::Log(fmt::format("[EventLogic] Event Apply : {0}, {1}", e.id, e.payload));
      running.push_back(e);
    }
  // With nothing running no request goes out, as ApplyPath would give a path without ids.
  if (!running.empty()) EventApply(running);
}

std::string EventLogic::ApplyPath(const std::vector<EventData>& list) {
  std::string path = "event/apply?";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) path += "&";
    path += fmt::format("id={0}", list[i].id);
  }
  return path;
}

void EventLogic::EventApply(const std::vector<EventData>& list) {
  HttpManager::Request(ApplyPath(list), true, [](const Response& res) {
    if (res.Success) Log::Info("Success EventApply", res.Json);
    else Log::Info("Fail EventPage", res.Json);
  });
}

void EventLogic::FriendInvite() {
  HttpManager::Request("friend/invite_link", true, [](const Response& res) {
    if (res.Success) SuccessFriendInvite(res);
    else Log::Info("Fail FriendInvite", res.Json);
  });
}

void EventLogic::SuccessFriendInvite(const Response& res) {
  Log::Info("Success FriendInvite", res.Json);
  InviteLink.clear();
  res.Json["link"].GetString(InviteLink);
  DeferredCallHelper::StartRoutine(ShareLink());
}

engine::Routine EventLogic::ShareLink() {
  // InviteLink is read after this wait, so the sheet gets the value it has by then.
  co_await engine::NextFrame();
  engine::platform::ShareSheet::Share("Invite Friend", InviteLink,
                                      [](engine::platform::ShareResult result, const std::string& target) {
                                        engine::Debug::Log(std::string("Share result: ") +
                                                           engine::platform::ShareResultName(result) +
                                                           ", selected app: " + target);
                                      });
}

void EventLogic::ResetStatics() {
  InviteLink.clear();
  EventList.reset();
  EventInitialized = false;
  EventCount = 0;
}
