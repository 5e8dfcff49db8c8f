#pragma once
// The events the local server announces, in the store's events table (whose checksum every reply
// carries as "event").
#include <cstdint>
#include <string>
#include <vector>

namespace localserver {

class Store;

struct EventRecord {
  int64_t id = 0;
  std::string action_type;
  std::string reward_type;
  int64_t reward_id = 0;
  int64_t start_at = 0;  // unix seconds
  int64_t end_at = 0;
  std::string payload;
};

class EventsStore {
 public:
  explicit EventsStore(Store& store) : store_(store) {}

  // Replaces every event, all or nothing.
  bool ReplaceAll(const std::vector<EventRecord>& events);
  std::vector<EventRecord> List();

  // Reads content/server/events.json: a JSON array of event objects with every member above; in
  // place of "start_at" or "end_at" an event may give "starts_in" or "ends_in", seconds from
  // nowSeconds (the server passes the moment its store was first created; negative for the past).
  // False (and the reason) when the file is there but unreadable; a missing file is no events.
  static bool ReadFile(const std::string& contentRoot, std::vector<EventRecord>& out, std::string* error = nullptr,
                       int64_t nowSeconds = 0);

 private:
  Store& store_;
};

}  // namespace localserver
