#include "localserver/AuthEndpoints.h"

#include <httplib.h>

#include <boost/json.hpp>

#include "localserver/AuthSession.h"
#include "localserver/AuthStore.h"
#include "localserver/GateOptions.h"
#include "localserver/LocalServer.h"
#include "localserver/Store.h"

namespace localserver {
namespace bj = boost::json;

namespace {

constexpr std::size_t kMaxIdentity = 128;

void Login(Store& store, GateState& gate, int64_t now, const httplib::Request& req, httplib::Response& res) {
  engine::net::FormFields form;
  if (!ReadForm(req, res, form)) return;
  const std::string device = FormValue(form, "device_uid").value_or("");
  const std::string network = FormValue(form, "network_uid").value_or("");
  if (device.empty()) return ReplyFailure(res, 400, "MISSING_FIELD");
  if (device.size() > kMaxIdentity || network.size() > kMaxIdentity) return ReplyFailure(res, 400, "INVALID_FIELD");

  AuthStore auth(store);
  const int64_t account = network.empty() ? auth.AccountFor("device", device, now) : auth.AccountFor("network", network, now);
  if (!account) return ReplyFailure(res, 500, "STORE_FAILED");
  const std::string token = store.CreateSession(account, now);
  if (token.empty()) return ReplyFailure(res, 500, "STORE_FAILED");
  res.set_header("Set-Cookie", std::string(LocalServer::kSessionCookie) + "=" + token + "; Path=/; HttpOnly");

  const GateOptions options = gate.Get();
  const std::string csId = AuthStore::SupportId(account);
  bj::object payload;
  payload["user"] = bj::object{{"player_id", std::to_string(account)},
                               {"cs_id", csId},
                               {"country", FormValue(form, "country").value_or("")},
                               {"culture", FormValue(form, "culture").value_or("")}};
  if (!options.banType.empty())
    payload["user_ban"] = bj::object{{"type", options.banType}, {"cs_id", csId}, {"end_at", options.banEndAt}};
  ReplyPayload(res, store, bj::serialize(payload));
}

// An empty form, as the other calls without fields take it.
void Resign(Store& store, const httplib::Request& req, httplib::Response& res) {
  auto account = RequireSession(store, req, res);
  if (!account) return;
  engine::net::FormFields form;
  if (!ReadForm(req, res, form)) return;
  if (!form.empty()) return ReplyFailure(res, 400, "UNKNOWN_FIELD");
  if (!AuthStore(store).DeleteAccount(*account)) return ReplyFailure(res, 500, "STORE_FAILED");
  ReplyPayload(res, store, "{}");
}

}  // namespace

void RegisterAuthEndpoints(Routes& routes, Store& store, std::shared_ptr<GateState> gate,
                           std::function<int64_t()> nowSeconds) {
  AuthStore(store).EnsureSchema();
  routes.Post("/auth/login", [&store, gate, nowSeconds](const httplib::Request& req, httplib::Response& res) {
    Login(store, *gate, nowSeconds(), req, res);
  });
  routes.Post("/auth/resign", [&store](const httplib::Request& req, httplib::Response& res) { Resign(store, req, res); });
}

}  // namespace localserver
