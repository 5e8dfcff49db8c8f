/*
 * Answers the friend invite with a link built from the signed-in account's support id; the handler
 * stores nothing itself, so the link depends on the account alone.
 */
#include "localserver/InviteEndpoints.h"

#include <httplib.h>

#include <boost/json.hpp>

#include "localserver/AuthSession.h"
#include "localserver/AuthStore.h"
#include "localserver/Store.h"

namespace localserver {
namespace bj = boost::json;

namespace {
constexpr const char* kInviteBase = "https://cattown.invalid/invite/";
}  // namespace

void RegisterInviteEndpoints(Routes& routes, Store& store) {
  routes.Post("/friend/invite_link", [&store](const httplib::Request& req, httplib::Response& res) {
    auto account = RequireSession(store, req, res);
    if (!account) return;
    engine::net::FormFields form;
    if (!ReadForm(req, res, form)) return;
    // The endpoint takes no parameters, so a form with a field in it is refused rather than
    // ignored.
    if (!form.empty()) return ReplyFailure(res, 400, "UNKNOWN_FIELD");
    ReplyPayload(res, store, bj::serialize(bj::object{{"link", kInviteBase + AuthStore::SupportId(*account)}}));
  });
}

}  // namespace localserver
