#pragma once
// The local server's sign-in endpoints:
//   "auth/login"   form fields of the sign-in (device_uid required; network_uid, version, ...):
//                  signs in to the account of the platform account id (network_uid), or of the
//                  device id when there is none, making it at the first sign-in; sets the session
//                  cookie that every later call is checked against, and answers
//                  {"user": {"player_id", "cs_id", "country", "culture"}} plus, with a ban set in
//                  the gate options, "user_ban": {"type", "cs_id", "end_at"}.
//   "auth/resign"  (session) an empty form: deletes the account and everything it holds; answers {}.
#include <cstdint>
#include <functional>
#include <memory>


namespace localserver {

class Store;
class Routes;
class GateState;

void RegisterAuthEndpoints(Routes& routes, Store& store, std::shared_ptr<GateState> gate,
                           std::function<int64_t()> nowSeconds);

}  // namespace localserver
