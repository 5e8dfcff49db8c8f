#pragma once
// The local server's notices (the session cookie is needed; each takes the form
// field "language", the player's language name such as "English"):
//   "notice/urgent_notice" -> {"urgent_notice": {"message", "start_at", "change_at", "expire_at"}},
//                             an empty message when there is no notice
//   "notice/main_notice"   -> {"main_notice": [{"link", "expire_at", "id", "title", "start_at", "type",
//                             "content", "order"}, ...]}
// The notices are content/server/notices.json:
//   {"urgent_notice": {...} or absent, "main_notice": [...]}
#include <string>


namespace localserver {

class Store;
class Routes;

// Serves content/server/notices.json. A main notice may give "starts_in" or "expires_in" (seconds
// from nowSeconds, the server's clock when it starts) in place of "start_at" or "expire_at". False
// (and the reason) when the notices file is there but cannot be read.
bool RegisterNoticeEndpoints(Routes& routes, Store& store, const std::string& contentRoot, int64_t nowSeconds,
                             std::string* error = nullptr);

}  // namespace localserver
