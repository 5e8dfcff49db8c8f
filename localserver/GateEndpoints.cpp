/*
 * Answers the gate's calls and the country look-up, and makes chosen requests fail on purpose. The
 * locale files are read once, at registration, and shared by the handlers, so an edited file shows
 * after the next start; the gate options are asked of the shared GateState on each request. Each
 * "ox/" handler passes through GateForm first, which reads the form and checks the client key.
 * Injected faults act earlier still, before a request is matched to a route.
 */
#include "localserver/GateEndpoints.h"

#include <httplib.h>

#include <algorithm>
#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/text/CaseFolding.h"
#include "localserver/AuthSession.h"
#include "localserver/GateOptions.h"
#include "localserver/Store.h"
#include "localserver/Tables.h"

namespace localserver {
namespace bj = boost::json;
namespace fs = std::filesystem;

namespace {

// One display text as one line: no carriage returns, line feeds as the two characters "\n".
std::string OneLine(std::string_view text) {
  // The locale reply holds one entry per line, so a raw line feed would cut an entry in two. A
  // text of "Hi", CR, LF, "you" becomes Hi\nyou, with a backslash and an n in the middle.
  std::string out;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') out += "\\n";
    else out.push_back(c);
  }
  return out;
}

// An empty key is refused even when no keys are configured. With no configured keys every other
// key passes; otherwise the key must equal one of them exactly, letter case included.
bool KeyAccepted(const GateOptions& options, const std::string& key) {
  if (key.empty()) return false;
  if (options.clientKeys.empty()) return true;
  return std::find(options.clientKeys.begin(), options.clientKeys.end(), key) != options.clientKeys.end();
}

// The form of a gate request whose client key the gate accepts; otherwise the failure is answered.
bool GateForm(GateState& gate, const httplib::Request& req, httplib::Response& res, engine::net::FormFields& form) {
  if (!ReadForm(req, res, form)) return false;
  // An absent client key is read as an empty one, which KeyAccepted refuses.
  if (!KeyAccepted(gate.Get(), FormValue(form, "client_key").value_or(""))) {
    ReplyFailure(res, 403, "INVALID_CLIENT_KEY");
    return false;
  }
  return true;
}

}  // namespace

// On false, out may still hold the locales of the files read before the bad one, so use it only
// after true.
bool ReadGateLocales(const std::string& contentRoot, std::vector<GateLocale>& out, std::string* error) {
  out.clear();
  std::error_code ec;
  const fs::path dir = fs::path(contentRoot) / "locale";
  // A missing folder is no error: the gate then lists no locales and answers every locale request
  // with 404.
  if (!fs::is_directory(dir, ec)) return true;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // A directory iterator promises no order; sorting gives the same locale list on every run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string bytes = ss.str();
    boost::system::error_code pe;
    bj::value doc = bj::parse(bytes, pe);
    if (pe || !doc.is_object()) {
      if (error) *error = file.filename().string() + ": not a JSON object";
      return false;
    }
    GateLocale locale;
    // The locale request lowers its wanted name in the same way, so "ENGLISH" finds English.json.
    locale.locale = engine::text::ToLowerAscii(file.stem().string());
    // Taken over the file's raw bytes rather than the lines built below, so a change of spacing in
    // the JSON counts as a change too.
    locale.checksum = std::to_string(Tables::Checksum(bytes));
    for (const auto& member : doc.as_object()) {
      if (!member.value().is_string()) {
        if (error) *error = file.filename().string() + ": the text of " + std::string(member.key()) + " is not a text";
        return false;
      }
      locale.lines += std::string(member.key()) + "||" + OneLine(member.value().as_string()) + "\n";
    }
    out.push_back(std::move(locale));
  }
  return true;
}

bool RegisterGateEndpoints(Routes& routes, Store& store, std::shared_ptr<GateState> gate,
                           const std::string& contentRoot, std::function<std::string()> baseUrl, std::string* error) {
  // The handlers run long after this function has returned, so they share ownership of the list
  // instead of referring to a local. It is filled before any route is added and not changed
  // afterwards.
  auto locales = std::make_shared<std::vector<GateLocale>>();
  if (!ReadGateLocales(contentRoot, *locales, error)) return false;

  // Takes no form and no client key, and writes its JSON directly instead of through ReplyPayload.
  routes.http().Get("/json", [gate](const httplib::Request&, httplib::Response& res) {
    res.status = 200;
    res.set_content(bj::serialize(bj::object{{"status", "success"}, {"countryCode", gate->Get().countryCode}}),
                    "application/json; charset=UTF-8");
  });

  routes.Post("/ox/gate/info", [&store, gate, locales, baseUrl](const httplib::Request& req, httplib::Response& res) {
    engine::net::FormFields form;
    if (!GateForm(*gate, req, res, form)) return;
    // One copy serves the whole reply, so its members agree even if the options change meanwhile.
    const GateOptions o = gate->Get();
    bj::array locale;
    for (const GateLocale& l : *locales) locale.push_back(bj::object{{"locale", l.locale}, {"checksum", l.checksum}});
    // The flags are sent as texts, not as JSON booleans or numbers: "state" is "0" during
    // maintenance and "1" otherwise. baseUrl is called for each reply, so the address need not be
    // known at registration.
    bj::object payload{
        {"is_master", o.master ? "true" : "false"},
        {"provider", bj::object{{"limit_version", o.limitVersion},
                                {"update_url", o.updateUrl},
                                {"provider", FormValue(form, "provider").value_or("googleplay")},
                                {"recom_version", o.recommendedVersion}}},
        {"server", bj::array{bj::object{{"code", "local"},
                                        {"idx", "1"},
                                        {"game_url", baseUrl()},
                                        {"state", o.maintenance ? "0" : "1"}}}},
        {"message", bj::object{{"stop_title", o.stopTitle},
                               {"stop_message", o.stopMessage},
                               {"stop_link", o.stopLink},
                               {"notice_title", ""},
                               {"notice_message", ""}}},
        {"locale", std::move(locale)},
        {"value", bj::array{bj::object{{"key", "coupon_version"}, {"value", o.couponVersion}}}},
    };
    ReplyPayload(res, store, bj::serialize(payload));
  });

  routes.Post("/ox/gate/locale/get", [gate, locales](const httplib::Request& req, httplib::Response& res) {
    engine::net::FormFields form;
    if (!GateForm(*gate, req, res, form)) return;
    const std::string wanted = engine::text::ToLowerAscii(FormValue(form, "locale").value_or(""));
    // An absent "locale" is searched for as an empty name, which matches no file, and so ends in
    // the 404 below.
    for (const GateLocale& l : *locales) {
      if (l.locale != wanted) continue;
      res.status = 200;
      res.set_content(l.lines, "text/plain; charset=UTF-8");
      return;
    }
    ReplyFailure(res, 404, "UNKNOWN_LOCALE");
  });

  routes.Post("/ox/user/check", [&store, gate](const httplib::Request& req, httplib::Response& res) {
    engine::net::FormFields form;
    if (!GateForm(*gate, req, res, form)) return;
    // An absent and an empty device_uid are refused alike; its value is not otherwise checked or
    // kept here.
    if (FormValue(form, "device_uid").value_or("").empty()) return ReplyFailure(res, 400, "MISSING_FIELD");
    ReplyPayload(res, store, bj::serialize(bj::object{{"result", "ok"}}));
  });
  return true;
}

void InstallFaultInjection(Routes& routes, std::shared_ptr<GateState> gate) {
  // httplib keeps a single pre-routing handler, so setting another one later would replace this
  // and end the fault injection.
  routes.http().set_pre_routing_handler([gate](const httplib::Request& req, httplib::Response& res) {
    std::string path = req.path;
    // Faults are looked up without the leading slash: "/event/page" is asked for as "event/page".
    if (!path.empty() && path.front() == '/') path.erase(0, 1);
    auto status = gate->TakeFault(path);
    // Unhandled lets the request go on to its normal route; Handled, below, stops it with the
    // reply already set.
    if (!status) return httplib::Server::HandlerResponse::Unhandled;
    ReplyFailure(res, *status, "INJECTED_FAILURE");
    // Answered before the request's body was read: the body is still in the connection, so the
    // client is told to take a new one for its next request.
    res.set_header("Connection", "close");
    return httplib::Server::HandlerResponse::Handled;
  });
}

}  // namespace localserver
