/*
 * Prints a running account of a headless run and counts what the summary needs. Requests, scene
 * loads and log lines arrive through the callbacks that Attach installs, while Poll finds new
 * analytics events and popups by comparing with what it saw last. Both print through Line, which
 * stamps the simulated time. The registry watch is separate from Attach and has its own start and
 * stop.
 */
#include "app/town/RunReport.h"

#include <fmt/format.h>

#include <filesystem>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/platform/Analytics.h"
#include "engine/time/Time.h"

namespace town {
namespace {

// The path of a request below its site ("auth/login?x=1" -> "auth/login?x=1").
std::string PathOf(const std::string& url) {
  const auto scheme = url.find("://");
  // With a scheme, the search starts after "://" so that the first slash found is the one that
  // ends the host. The query stays in the result.
  const auto slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

// What a client log line records: "(type value, cause C)".
std::string ClientLogDetail(const engine::net::HttpRequest& req) {
  std::string type, value, cause;
  for (const auto& [key, field] : req.form) {
    if (key == "type") type = field;
    else if (key == "value") value = field;
    else if (key == "user_data")
      if (auto doc = engine::json::Document::Parse(field)) doc->Root().Member("cause").GetString(cause);
  }
  // The leading space lets the caller append this straight after the status: type "A", value "3"
  // and cause "B" give " (A 3, cause B)". Empty parts after the type are left out.
  std::string detail = " (" + type + (value.empty() ? "" : " " + value);
  if (!cause.empty()) detail += ", cause " + cause;
  return detail + ")";
}

}  // namespace

void RunReport::Line(const char* kind, const std::string& text) {
  std::printf("  [%8.2fs] %-9s %s\n", engine::Time::unscaledTimeAsDouble(), kind, text.c_str());
}

// The callbacks hold this, so Detach must run before the report is destroyed; the destructor ends
// only the registry watch.
void RunReport::Attach() {
  engine::net::Http::SetExchangeObserver([this](const engine::net::HttpRequest& req, const engine::net::HttpResponse& res) {
    ++requests_;
    if (!res.success) ++failed_;
    else if (PathOf(req.url) == "data/dump/save") ++acceptedUploads_;
    const std::string path = PathOf(req.url);
    Line("request", fmt::format("{} {} -> {}{}", req.method, path, res.delivered ? std::to_string(res.status) : "no answer",
                                path == "log/client" ? ClientLogDetail(req) : std::string()));
  });
  engine::Engine::Get().scenes.sceneLoaded.Add(this, [this](engine::Scene& s) {
    scenes_.push_back(s.name());
    Line("scene", s.name());
  });
  engine::Debug::SetListener([this](const engine::LogLine& l) {
    if (l.level == engine::LogLevel::Error) {
      ++errors_;
      Line("error", l.text);
    } else if (echoLog_) {
      Line("log", l.text);
    }
  });
}

void RunReport::Detach() {
  engine::net::Http::SetExchangeObserver({});
  // The engine may already be gone here, so it is asked for by a pointer that can be null.
  if (engine::Engine* e = engine::Engine::Current()) e->scenes.sceneLoaded.Remove(this);
  engine::Debug::SetListener({});
}

RunReport::~RunReport() { StopWatchingRegistry(); }

void RunReport::WatchRegistry() {
  // A second call must not get through: it would save this report's own observer as the previous
  // one, and the stop would then restore that.
  if (watchingRegistry_) return;
  previousObserver_ =
      engine::ComponentRegistry::SetFaultObserver([this](const std::string& line) { registryFaults_.push_back(line); });
  watchingRegistry_ = true;
}

void RunReport::StopWatchingRegistry() {
  if (!watchingRegistry_) return;
  engine::ComponentRegistry::SetFaultObserver(std::move(previousObserver_));
  watchingRegistry_ = false;
}

void RunReport::Poll() {
  const auto& sent = engine::platform::Analytics::Sent();
  // The index persists between calls, so each event in the growing list is printed once.
  for (; analyticsSeen_ < sent.size(); ++analyticsSeen_) Line("analytics", sent[analyticsSeen_].name);
  if (!Managers::Instance()) return;
  std::set<std::string> now;
  for (engine::GameObject* p : Managers::UI().Popups().VisiblePopups()) now.insert(p->name());
  // Only names absent at the last poll are reported: after {A}, a poll that finds {A, B} prints B.
  // If A closes for one poll and returns, it is printed again; closing and reopening between two
  // polls goes unseen. Two open popups of one name count as one.
  for (const auto& name : now)
    if (!visiblePopups_.count(name)) {
      popupsShown_.push_back(name);
      Line("popup", name);
    }
  visiblePopups_ = std::move(now);
}

void RunReport::Section(const std::string& title) { std::printf("== %s\n", title.c_str()); }

void RunReport::Note(const std::string& text) { Line("note", text); }

void RunReport::Town(const std::string& text) { Line("town", text); }

void RunReport::PrintSaves(const std::string& dataPath) {
  namespace fs = std::filesystem;
  const fs::path dump = fs::path(dataPath) / "JsonData" / "Dump";
  std::error_code ec;
  int files = 0;
  std::uintmax_t bytes = 0;
  // The error code overloads do not throw: a folder that does not exist ends the loop at once and
  // reports 0 files. Subfolders are not entered.
  for (fs::directory_iterator it(dump, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    ++files;
    bytes += it->file_size(ec);
  }
  std::printf("  saves: %d files in %s (%ju bytes); %d files replaced in the run\n", files, dump.string().c_str(), bytes,
              engine::Engine::Get().files.replacementCount());
}

void RunReport::PrintSummary() {
  std::printf("== summary\n");
  std::printf("  requests: %d (%d failed)\n", requests_, failed_);
  // Taken from the full list, so events sent after the last Poll are counted though no line was
  // printed for them.
  std::printf("  analytics events: %zu\n", engine::platform::Analytics::Sent().size());
  std::printf("  popups shown: %zu", popupsShown_.size());
  for (const auto& p : popupsShown_) std::printf(" %s", p.c_str());
  std::printf("\n  scenes: ");
  for (const auto& s : scenes_) std::printf("%s ", s.c_str());
  std::printf("\n  error log lines: %d\n", errors_);
  std::printf("  call mismatches and second registrations: %zu\n", registryFaults_.size());
}

}  // namespace town
