/*
 * Serves ready-made towns from a JSON file that is read once, at registration, so a later edit of
 * the file shows only after registering again. One route lists the towns' codes and the other
 * returns the town of a given code. Both share the parsed array and read its members without
 * testing them, relying on the checks ReadTowns made.
 */
#include "localserver/VisitEndpoints.h"

#include <httplib.h>

#include <boost/json.hpp>
#include <fstream>
#include <memory>
#include <sstream>

#include "localserver/AuthSession.h"
#include "localserver/Store.h"

namespace localserver {
namespace bj = boost::json;

namespace {

// A file that cannot be opened counts as having no towns and succeeds; one with bad content fails
// with a message. out is set only after every town has passed.
bool ReadTowns(const std::string& contentRoot, bj::array& out, std::string* error) {
  std::ifstream in(contentRoot + "/server/visit_towns.json", std::ios::binary);
  if (!in) return true;
  std::stringstream ss;
  ss << in.rdbuf();
  boost::system::error_code ec;
  bj::value doc = bj::parse(ss.str(), ec);
  // A syntax error, a document that is no object and an absent member all end as a null pointer,
  // so one test below covers them.
  const bj::value* towns = (!ec && doc.is_object()) ? doc.as_object().if_contains("towns") : nullptr;
  if (!towns || !towns->is_array()) {
    if (error) *error = "visit_towns.json: no towns array";
    return false;
  }
  for (const bj::value& t : towns->as_array()) {
    const bj::object* o = t.if_object();
    if (!o || !o->if_contains("character_code") || !(*o).at("character_code").is_string() || !o->if_contains("dump") ||
        !o->at("dump").is_array()) {
      if (error) *error = "visit_towns.json: a town without character_code or dump";
      return false;
    }
  }
  out = towns->as_array();
  return true;
}

}  // namespace

bool RegisterVisitEndpoints(Routes& routes, Store& store, const std::string& contentRoot, std::string* error) {
  auto towns = std::make_shared<bj::array>();
  // Comes before the first Post, so a failure leaves no route registered.
  if (!ReadTowns(contentRoot, *towns, error)) return false;

  routes.Post("/friend/recommend_list", [&store, towns](const httplib::Request& req, httplib::Response& res) {
    engine::net::FormFields form;
    if (!RequireSession(store, req, res) || !ReadForm(req, res, form)) return;
    // The guided visit's towns are asked for by code only: they are never recommended.
    std::string list = "[";
    bool first = true;
    for (const bj::value& t : *towns) {
      const bj::object& o = t.as_object();
      // Only a boolean true hides a town; an absent guided member, or one of another type, leaves
      // it listed.
      if (const bj::value* guided = o.if_contains("guided"); guided && guided->is_bool() && guided->as_bool()) continue;
      if (!first) list += ",";
      first = false;
      list += std::string(o.at("character_code").as_string());
    }
    list += "]";
    // The list is sent as one string, not as a JSON array: the codes 12 and 34 give "[12,34]".
    ReplyPayload(res, store, bj::serialize(bj::object{{"recommend_list", list}}));
  });
  routes.Post("/player/data", [&store, towns](const httplib::Request& req, httplib::Response& res) {
    engine::net::FormFields form;
    if (!RequireSession(store, req, res) || !ReadForm(req, res, form)) return;
    const std::optional<std::string> code = FormValue(form, "character_code");
    if (!code) return ReplyFailure(res, 400, "MISSING_FIELD");
    for (const bj::value& t : *towns) {
      const bj::object& o = t.as_object();
      // Guided towns are found here too. If two towns share a code, the first in the file answers.
      if (o.at("character_code").as_string() != *code) continue;
      const bj::value* id = o.if_contains("id");
      // The id keeps whatever JSON type it has in the file.
      bj::object player{{"id", id ? *id : bj::value("")}, {"character_code", *code}};
      ReplyPayload(res, store, bj::serialize(bj::object{{"player", player}, {"dump", o.at("dump")}}));
      return;
    }
    ReplyFailure(res, 404, "NOT_FOUND");
  });
  return true;
}

}  // namespace localserver
