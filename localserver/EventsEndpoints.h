#pragma once
// The local server's events (the session cookie is needed; both take an empty form):
//   "event/page"             -> {"event": [{"id", "action_type", "reward_type", "reward_id",
//                                "start_at", "end_at", "payload"}, ...]} in id order
//   "event/apply?id=A&id=B"  -> {"applied": [A, B]}; an id that is no event answers 400
// The events are content/server/events.json, taken into the store when the server starts (windows
// given relative to the server's clock are fixed then).
#include <cstdint>
#include <string>


namespace localserver {

class Store;
class Routes;

// False (and the reason) when the events file cannot be read.
bool RegisterEventEndpoints(Routes& routes, Store& store, const std::string& contentRoot, int64_t nowSeconds,
                            bool noEvents,
                            std::string* error = nullptr);

}  // namespace localserver
