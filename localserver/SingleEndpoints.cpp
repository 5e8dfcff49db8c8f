/*
 * Answers four POST routes that read and write an account's text values through SingleStore. Each
 * handler resolves the session first, then checks the whole request, and only after that makes its
 * one call on a SingleStore built around the shared Store. A refused request therefore reads and
 * changes no value. Registration also runs the table creation, so the store has to be open by
 * then.
 */
#include "localserver/SingleEndpoints.h"

#include <httplib.h>

#include <boost/json.hpp>

#include "localserver/AuthSession.h"
#include "localserver/SingleStore.h"
#include "localserver/Store.h"
#include "localserver/Tables.h"

namespace localserver {
namespace bj = boost::json;

namespace {

// Counted in bytes, not characters: 4096 ASCII letters fit, but only 2048 two-byte UTF-8
// characters do.
constexpr std::size_t kMaxValue = 4096;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// With no values, get/all passes true and answers {}, while get passes false and answers
// {"data_single":[]}.
std::string ListPayload(const Pairs& values, bool emptyObjectWhenNone) {
  if (values.empty() && emptyObjectWhenNone) return "{}";
  bj::array list;
  for (const auto& [k, v] : values) list.push_back(bj::object{{"key", k}, {"value", v}});
  return bj::serialize(bj::object{{"data_single", std::move(list)}});
}

// Shared by set and set/bulk so that both accept the same pairs. An empty value passes, an empty
// key does not.
bool ValidPair(const std::string& key, const std::string& value) {
  return Tables::IsValidKey(key) && value.size() <= kMaxValue;
}

}  // namespace

// The handlers keep the store by reference, so it must outlive the routes; the two writing
// handlers hold their own copy of the clock.
void RegisterSingleEndpoints(Routes& routes, Store& store, std::function<int64_t()> nowSeconds) {
  SingleStore(store).EnsureSchema();

  routes.Post("/data/single/get/all", [&store](const httplib::Request& req, httplib::Response& res) {
    auto account = RequireSession(store, req, res);
    if (!account) return;
    engine::net::FormFields form;
    if (!ReadForm(req, res, form)) return;
    if (!form.empty()) return ReplyFailure(res, 400, "UNKNOWN_FIELD");
    ReplyPayload(res, store, ListPayload(SingleStore(store).All(*account), true));
  });

  routes.Post("/data/single/get", [&store](const httplib::Request& req, httplib::Response& res) {
    auto account = RequireSession(store, req, res);
    if (!account) return;
    engine::net::FormFields form;
    if (!ReadForm(req, res, form)) return;
    std::vector<std::string> keys;
    // One bad field refuses the whole request. Repeated keys pass here and are dropped later by
    // SingleStore::Get.
    for (const auto& [k, v] : form) {
      if (k != "key") return ReplyFailure(res, 400, "UNKNOWN_FIELD");
      if (!Tables::IsValidKey(v)) return ReplyFailure(res, 400, "INVALID_KEY");
      keys.push_back(v);
    }
    if (keys.empty()) return ReplyFailure(res, 400, "MISSING_FIELD");
    ReplyPayload(res, store, ListPayload(SingleStore(store).Get(*account, keys), false));
  });

  routes.Post("/data/single/set", [&store, nowSeconds](const httplib::Request& req, httplib::Response& res) {
    auto account = RequireSession(store, req, res);
    if (!account) return;
    engine::net::FormFields form;
    if (!ReadForm(req, res, form)) return;
    for (const auto& [k, v] : form)
      if (k != "key" && k != "value") return ReplyFailure(res, 400, "UNKNOWN_FIELD");
    auto key = FormValue(form, "key");
    auto value = FormValue(form, "value");
    if (!key || !value) return ReplyFailure(res, 400, "MISSING_FIELD");
    if (!ValidPair(*key, *value)) return ReplyFailure(res, 400, "INVALID_FIELD");
    if (!SingleStore(store).Set(*account, {{*key, *value}}, nowSeconds())) return ReplyFailure(res, 500, "STORE_FAILED");
    ReplyPayload(res, store, bj::serialize(bj::object{{"key", *key}, {"value", *value}}));
  });

  routes.Post("/data/single/set/bulk", [&store, nowSeconds](const httplib::Request& req, httplib::Response& res) {
    auto account = RequireSession(store, req, res);
    if (!account) return;
    if (!IsJsonBody(req)) return ReplyFailure(res, 415, "UNSUPPORTED_MEDIA_TYPE");
    boost::system::error_code ec;
    // With the error code given, a syntax error is reported through ec instead of being thrown.
    bj::value body = bj::parse(req.body, ec);
    if (ec || !body.is_array()) return ReplyFailure(res, 400, "MALFORMED_BODY");
    Pairs values;
    for (const bj::value& v : body.as_array()) {
      // An element that is no object leaves all three pointers null, and the check below stops at
      // the first null before it reaches o->size(). The size test refuses extra members.
      const bj::object* o = v.if_object();
      const bj::value* key = o ? o->if_contains("key") : nullptr;
      const bj::value* value = o ? o->if_contains("value") : nullptr;
      if (!key || !value || !key->is_string() || !value->is_string() || o->size() != 2)
        return ReplyFailure(res, 400, "MALFORMED_BODY");
      std::string k(key->as_string()), val(value->as_string());
      if (!ValidPair(k, val)) return ReplyFailure(res, 400, "INVALID_FIELD");
      // Pairs are only gathered in this loop, so a bad last element returns before anything has
      // been stored.
      values.emplace_back(std::move(k), std::move(val));
    }
    if (!SingleStore(store).Set(*account, values, nowSeconds())) return ReplyFailure(res, 500, "STORE_FAILED");
    ReplyPayload(res, store, "{}");
  });
}

}  // namespace localserver
