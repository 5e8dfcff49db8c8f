/*
 * Serves two kinds of notice from a JSON file that is read once, at registration. The parsed
 * notices go into one shared object that both handlers hold, and each request serializes its part
 * of it again. A later edit of the file therefore shows up only after a new registration. Both
 * handlers check the session first, then the form, and only then reply.
 */
#include "localserver/NoticeEndpoints.h"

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

struct Notices {
  // These defaults are served when the file is absent or has no urgent notice, so a client still
  // finds the four members.
  bj::object urgent{{"message", ""}, {"start_at", 0}, {"change_at", 0}, {"expire_at", 0}};
  bj::array main;
};

// A notice's start or end given relative to the server's clock becomes unix seconds.
bool ResolveMoment(bj::object& notice, const char* absolute, const char* relative, int64_t nowSeconds) {
  // Without the relative member the notice stays as it is. With it, the offset must be an integer
  // and the absolute member must be absent, as the two could contradict each other. For example,
  // "starts_in" 60 at clock 1000 becomes "start_at" 1060.
  const bj::value* offset = notice.if_contains(relative);
  if (!offset) return true;
  if (!offset->is_int64() || notice.contains(absolute)) return false;
  // Adding a member can move the object's storage, so offset must not be used after this line.
  notice[absolute] = nowSeconds + offset->as_int64();
  notice.erase(relative);
  return true;
}

bool ReadNotices(const std::string& contentRoot, int64_t nowSeconds, Notices& out, std::string* error) {
  std::ifstream in(contentRoot + "/server/notices.json", std::ios::binary);
  // A file that can't be opened counts as having no notices and is no error.
  if (!in) return true;
  std::stringstream ss;
  ss << in.rdbuf();
  boost::system::error_code ec;
  bj::value doc = bj::parse(ss.str(), ec);
  if (ec || !doc.is_object()) {
    if (error) *error = "notices.json: not a JSON object";
    return false;
  }
  const bj::object& o = doc.as_object();
  if (const bj::value* u = o.if_contains("urgent_notice")) {
    if (!u->is_object()) {
      if (error) *error = "notices.json: urgent_notice is not an object";
      return false;
    }
    // The file's object replaces the defaults whole: a member it leaves out is not filled in.
    out.urgent = u->as_object();
  }
  if (const bj::value* m = o.if_contains("main_notice")) {
    if (!m->is_array()) {
      if (error) *error = "notices.json: main_notice is not an array";
      return false;
    }
    out.main = m->as_array();
    // The loop edits the copy in out, since doc is const.
    for (bj::value& notice : out.main) {
      bj::object* o = notice.if_object();
      if (!o || !ResolveMoment(*o, "start_at", "starts_in", nowSeconds) ||
          !ResolveMoment(*o, "expire_at", "expires_in", nowSeconds)) {
        if (error) *error = "notices.json: a main notice is not an object or has a wrong relative time";
        return false;
      }
    }
  }
  return true;
}

// The one form field these calls take.
bool ReadLanguage(const httplib::Request& req, httplib::Response& res) {
  engine::net::FormFields form;
  if (!ReadForm(req, res, form)) return false;
  // Unknown fields are looked for first, so a form with a stray field and no language gets
  // "UNKNOWN_FIELD". The language's value doesn't affect which notices are sent.
  for (const auto& [k, v] : form)
    if (k != "language") {
      ReplyFailure(res, 400, "UNKNOWN_FIELD");
      return false;
    }
  if (!FormValue(form, "language")) {
    ReplyFailure(res, 400, "MISSING_FIELD");
    return false;
  }
  return true;
}

}  // namespace

bool RegisterNoticeEndpoints(Routes& routes, Store& store, const std::string& contentRoot, int64_t nowSeconds,
                             std::string* error) {
  auto notices = std::make_shared<Notices>();
  if (!ReadNotices(contentRoot, nowSeconds, *notices, error)) return false;

  // The handlers keep the notices alive through the shared pointer, but hold the store by
  // reference, so it must outlive the routes.
  routes.Post("/notice/urgent_notice", [&store, notices](const httplib::Request& req, httplib::Response& res) {
    if (!RequireSession(store, req, res) || !ReadLanguage(req, res)) return;
    ReplyPayload(res, store, bj::serialize(bj::object{{"urgent_notice", notices->urgent}}));
  });
  routes.Post("/notice/main_notice", [&store, notices](const httplib::Request& req, httplib::Response& res) {
    if (!RequireSession(store, req, res) || !ReadLanguage(req, res)) return;
    ReplyPayload(res, store, bj::serialize(bj::object{{"main_notice", notices->main}}));
  });
  return true;
}

}  // namespace localserver
