#pragma once
// The local stand-in of the maker's service gate, on the game server's own port under "ox/"
// (the gate's address is then "http://127.0.0.1:<port>/ox/"), and of the country look-up:
//   GET  "json"               -> {"status": "success", "countryCode": "KR"}
//   POST "ox/gate/info"       form "client_key", "provider", "version", "locale" ->
//        {"is_master": "false", "provider": {"limit_version", "update_url", "provider",
//         "recom_version"}, "server": [{"code", "idx", "game_url" (this server), "state"}],
//        "message": {"stop_title", "stop_message", "stop_link", "notice_title", "notice_message"},
//        "locale": [{"locale": "english", "checksum": "<decimal>"}, ...],
//        "value": [{"key": "coupon_version", "value"}]}
//   POST "ox/gate/locale/get" form "client_key", "locale" -> plain text, one "code||text" line per
//        display text of content/locale/<Language>.json (line breaks inside a text written "\n")
//   POST "ox/user/check"      form "client_key", "device_uid", ... -> {"result": "ok"}
// The gate needs no session; a missing or refused client key answers 403. A locale that is not
// listed answers 404. Every reply but the plain-text one uses the game server's envelope.
//
// The gate options' faults are answered before any of the server's routes (every endpoint).
#include <functional>
#include <memory>
#include <string>


namespace localserver {

class Store;
class Routes;
class GateState;

// False (and the reason) when the locale files cannot be read.
bool RegisterGateEndpoints(Routes& routes, Store& store, std::shared_ptr<GateState> gate,
                           const std::string& contentRoot, std::function<std::string()> baseUrl,
                           std::string* error = nullptr);
// Answers the requests that the gate options make fail.
void InstallFaultInjection(Routes& routes, std::shared_ptr<GateState> gate);

// One language's display texts as the gate serves them.
struct GateLocale {
  std::string locale;  // lower-case language name
  std::string checksum;
  std::string lines;
};
// Reads every content/locale/<Language>.json (a JSON object of code to text) in file-name order.
bool ReadGateLocales(const std::string& contentRoot, std::vector<GateLocale>& out, std::string* error = nullptr);

}  // namespace localserver
