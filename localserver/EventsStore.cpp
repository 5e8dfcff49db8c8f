/*
 * Moves events from a JSON file into the store's events table and back out as records. ReadFile
 * touches no store: it checks the file and fills a vector, which the caller then hands to
 * ReplaceAll. ReplaceAll and List both hold the store's mutex for their whole run, so within the
 * process a List sees the table before or after a replacement, not halfway through it.
 */
#include "localserver/EventsStore.h"

#include <boost/json.hpp>

#include <fstream>
#include <mutex>
#include <sstream>

#include "localserver/AuthStore.h"
#include "localserver/Store.h"

namespace localserver {
namespace bj = boost::json;

bool EventsStore::ReplaceAll(const std::vector<EventRecord>& events) {
  std::lock_guard lock(store_.mutex_);
  // IMMEDIATE takes SQLite's write lock at once, so another connection's write is met here, before
  // any row is deleted.
  if (!SqlStatement(store_.db_, "BEGIN IMMEDIATE").Run()) return false;
  bool ok = SqlStatement(store_.db_, "DELETE FROM events").Run();
  for (const EventRecord& e : events) {
    if (!ok) break;
    ok = SqlStatement(store_.db_,
                      "INSERT INTO events (id, action_type, reward_type, reward_id, start_at, end_at, payload)"
                      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
             .Bind(1, e.id)
             .Bind(2, e.action_type)
             .Bind(3, e.reward_type)
             .Bind(4, e.reward_id)
             .Bind(5, e.start_at)
             .Bind(6, e.end_at)
             .Bind(7, e.payload)
             .Run();
  }
  // A failed delete or insert ends the loop early, and the rollback brings the former events back.
  if (!ok) {
    SqlStatement(store_.db_, "ROLLBACK").Run();
    return false;
  }
  return SqlStatement(store_.db_, "COMMIT").Run();
}

std::vector<EventRecord> EventsStore::List() {
  std::lock_guard lock(store_.mutex_);
  std::vector<EventRecord> out;
  // The columns fill EventRecord by position, so their order here must stay that of its members.
  SqlStatement s(store_.db_,
                 "SELECT id, action_type, reward_type, reward_id, start_at, end_at, payload FROM events ORDER BY id");
  while (s.Step()) out.push_back({s.Int(0), s.Text(1), s.Text(2), s.Int(3), s.Int(4), s.Int(5), s.Text(6)});
  return out;
}

bool EventsStore::ReadFile(const std::string& contentRoot, std::vector<EventRecord>& out, std::string* error,
                           int64_t nowSeconds) {
  out.clear();
  std::ifstream in(contentRoot + "/server/events.json", std::ios::binary);
  if (!in) return true;
  std::stringstream ss;
  ss << in.rdbuf();
  boost::system::error_code ec;
  bj::value doc = bj::parse(ss.str(), ec);
  auto fail = [&](const std::string& why) {
    if (error) *error = "events.json: " + why;
    // Events already read are dropped, so a failure never leaves a partial list with the caller.
    out.clear();
    return false;
  };
  if (ec || !doc.is_array()) return fail("not a JSON array");
  for (const bj::value& v : doc.as_array()) {
    const bj::object* o = v.if_object();
    if (!o) return fail("an event is not an object");
    EventRecord e;
    auto integer = [&](const char* name, int64_t& field) {
      const bj::value* m = o->if_contains(name);
      // Boost.JSON holds 5.0 as a double and integers above the int64 maximum as uint64, so both
      // are refused here.
      if (!m || !m->is_int64()) return false;
      field = m->as_int64();
      return true;
    };
    auto text = [&](const char* name, std::string& field) {
      const bj::value* m = o->if_contains(name);
      if (!m || !m->is_string()) return false;
      field = std::string(m->as_string());
      return true;
    };
    // A window end given absolutely ("start_at") or relative to the server's clock ("starts_in").
    auto moment = [&](const char* absolute, const char* relative, int64_t& field) {
      // The absolute member wins when both are given, and one of the wrong type fails without
      // falling back to the relative one.
      if (o->if_contains(absolute)) return integer(absolute, field);
      if (!integer(relative, field)) return false;
      // With nowSeconds 1000000, a "starts_in" of -3600 gives 996400.
      field += nowSeconds;
      return true;
    };
    // The number in the message counts from zero, since out holds the events before this one: a
    // bad third event is reported as event 2.
    if (!integer("id", e.id) || !text("action_type", e.action_type) || !text("reward_type", e.reward_type) ||
        !integer("reward_id", e.reward_id) || !moment("start_at", "starts_in", e.start_at) ||
        !moment("end_at", "ends_in", e.end_at) || !text("payload", e.payload))
      return fail("event " + std::to_string(out.size()) + " lacks a member or has a wrong type");
    out.push_back(std::move(e));
  }
  return true;
}

}  // namespace localserver
