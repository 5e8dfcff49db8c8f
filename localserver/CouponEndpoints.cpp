/*
 * Registers two POST routes that need a session and a form with a fixed set of fields: one hands
 * out a random token, the other says whether a product id is on sale. The product list is read
 * once at registration, so later edits of the file show only after registering again. A list that
 * cannot be read stops the registration before any route is added.
 */
#include "localserver/CouponEndpoints.h"

#include <httplib.h>

#include <array>
#include <boost/json.hpp>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "localserver/AuthSession.h"
#include "localserver/Store.h"

namespace localserver {
namespace bj = boost::json;

namespace {

constexpr std::array<const char*, 9> kTokenFields = {"device_uid", "build_type", "network_uid",
                                                     "device_type", "version",   "lang_user",
                                                     "aid_type",   "aid",       "singular_user_id"};

// A file that cannot be opened leaves the set empty and counts as success; one that opens must
// hold the array, with texts only. A repeated id is kept once.
bool ReadProducts(const std::string& contentRoot, std::set<std::string>& out, std::string* error) {
  std::ifstream in(contentRoot + "/server/products.json", std::ios::binary);
  if (!in) return true;
  std::stringstream ss;
  ss << in.rdbuf();
  boost::system::error_code ec;
  bj::value doc = bj::parse(ss.str(), ec);
  // Broken JSON, a root that is no object and an absent member all end as null here, so one
  // message covers them.
  const bj::value* list = !ec && doc.is_object() ? doc.as_object().if_contains("available") : nullptr;
  if (!list || !list->is_array()) {
    if (error) *error = "products.json: not an object with the array \"available\"";
    return false;
  }
  for (const bj::value& v : list->as_array()) {
    if (!v.is_string()) {
      if (error) *error = "products.json: a product id is not a text";
      return false;
    }
    out.insert(std::string(v.as_string()));
  }
  return true;
}

// The form, holding exactly the given fields, each once.
bool ReadExactFields(const httplib::Request& req, httplib::Response& res, const std::vector<std::string>& names,
                     engine::net::FormFields& form) {
  if (!ReadForm(req, res, form)) return false;
  // Unknown names are looked for before missing ones, so a form with both faults is answered
  // UNKNOWN_FIELD.
  for (const auto& [k, v] : form)
    if (std::find(names.begin(), names.end(), k) == names.end()) {
      ReplyFailure(res, 400, "UNKNOWN_FIELD");
      return false;
    }
  for (const std::string& name : names)
    if (!FormValue(form, name)) {
      ReplyFailure(res, 400, "MISSING_FIELD");
      return false;
    }
  return true;
}

}  // namespace

bool RegisterCouponEndpoints(Routes& routes, Store& store, const std::string& contentRoot, std::string* error) {
  // Shared with the product handler, which runs after this function has returned; the store is
  // held by reference and must outlive the routes.
  auto products = std::make_shared<std::set<std::string>>();
  if (!ReadProducts(contentRoot, *products, error)) return false;

  routes.Post("/coupon/token", [&store](const httplib::Request& req, httplib::Response& res) {
    engine::net::FormFields form;
    // The session is checked first, so without one the form is not read.
    if (!RequireSession(store, req, res) ||
        !ReadExactFields(req, res, std::vector<std::string>(kTokenFields.begin(), kTokenFields.end()), form))
      return;
    ReplyPayload(res, store, bj::serialize(bj::object{{"token", RandomToken()}}));
  });
  routes.Post("/shop/product_check", [&store, products](const httplib::Request& req, httplib::Response& res) {
    engine::net::FormFields form;
    if (!RequireSession(store, req, res) || !ReadExactFields(req, res, {"code"}, form)) return;
    // ReadExactFields has just confirmed that "code" is there, so the value can be dereferenced.
    const bool available = products->count(*FormValue(form, "code")) > 0;
    ReplyPayload(res, store, bj::serialize(bj::object{{"available", available ? "True" : "False"}}));
  });
  return true;
}

}  // namespace localserver
