/*
 * Fills the store's events table while the server registers its routes, then answers two calls
 * from that table. Registration reads the events file, replaces the stored events and adds the
 * routes last, so a failed read or write returns false with neither route added. Both handlers
 * need a session and an empty form, and both read the table again on each call. They hold the
 * store by reference, so it must outlive the routes.
 */
#include "localserver/EventsEndpoints.h"

#include <httplib.h>

#include <boost/json.hpp>
#include <set>

#include "localserver/AuthSession.h"
#include "localserver/EventsStore.h"
#include "localserver/Store.h"

namespace localserver {
namespace bj = boost::json;

namespace {

// The length limit keeps std::stoll from throwing: 18 nines are still below the int64 maximum of
// 9223372036854775807. A sign or a space gives none, while "007" gives 7.
std::optional<int64_t> EventId(const std::string& text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoll(text);
}

// Both calls send an empty form (the ids to apply travel in the query).
bool EmptyForm(const httplib::Request& req, httplib::Response& res) {
  engine::net::FormFields form;
  if (!ReadForm(req, res, form)) return false;
  if (form.empty()) return true;
  ReplyFailure(res, 400, "UNKNOWN_FIELD");
  return false;
}

}  // namespace

bool RegisterEventEndpoints(Routes& routes, Store& store, const std::string& contentRoot, int64_t nowSeconds,
                            bool noEvents, std::string* error) {
  // Windows given relative to the clock count from the moment the store was first created, so
  // every later run (whatever its clock) sees the same dates, and a week of play sees them pass.
  std::vector<EventRecord> events;
  // With noEvents the list stays empty, and the replacement below then clears whatever events an
  // earlier run stored.
  if (!noEvents && !EventsStore::ReadFile(contentRoot, events, error, store.CreatedAt(nowSeconds))) return false;
  if (!EventsStore(store).ReplaceAll(events)) {
    if (error) *error = "cannot store the events";
    return false;
  }

  routes.Post("/event/page", [&store](const httplib::Request& req, httplib::Response& res) {
    if (!RequireSession(store, req, res) || !EmptyForm(req, res)) return;
    bj::array list;
    for (const EventRecord& e : EventsStore(store).List())
      list.push_back(bj::object{{"id", e.id},
                                {"action_type", e.action_type},
                                {"reward_type", e.reward_type},
                                {"reward_id", e.reward_id},
                                {"start_at", e.start_at},
                                {"end_at", e.end_at},
                                {"payload", e.payload}});
    ReplyPayload(res, store, bj::serialize(bj::object{{"event", std::move(list)}}));
  });

  routes.Post("/event/apply", [&store](const httplib::Request& req, httplib::Response& res) {
    if (!RequireSession(store, req, res) || !EmptyForm(req, res)) return;
    std::set<int64_t> known;
    for (const EventRecord& e : EventsStore(store).List()) known.insert(e.id);
    bj::array applied;
    // One bad parameter refuses the whole call. A repeated id is kept, so id=3&id=3 answers [3,
    // 3]; nothing is written to the store.
    for (const auto& [name, value] : req.params) {
      if (name != "id") return ReplyFailure(res, 400, "UNKNOWN_FIELD");
      auto id = EventId(value);
      if (!id || !known.count(*id)) return ReplyFailure(res, 400, "UNKNOWN_EVENT");
      applied.push_back(*id);
    }
    if (applied.empty()) return ReplyFailure(res, 400, "MISSING_FIELD");
    ReplyPayload(res, store, bj::serialize(bj::object{{"applied", std::move(applied)}}));
  });
  return true;
}

}  // namespace localserver
