/*
 * Reads the settings JSON into a struct, checks it and hands its values to the parts of the host
 * that use them. Load runs the content file, the optional override, Validate and Apply in that
 * order, and returns at the first failure, so a failed load leaves earlier settings in force.
 * ReadOver and Validate work only on the struct they are given; Apply writes the shared state that
 * IsLoaded and Get read.
 */
#include "server/BootSettings.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "core/SceneType.h"

#include "engine/host/Engine.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "server/OxtelService.h"
#include "server/ServerTime.h"
#include "server/Sites.h"
#include "engine/text/CaseFolding.h"

namespace {

struct BootSettingsState {
  // Set by Apply alone; until then Get returns default-constructed data.
  bool loaded = false;
  BootSettingsData data;
};

BootSettingsState& State() { return engine::Engine::Get().Service<BootSettingsState>(); }

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Validate's messages spell these limits out as text, so change both together.
constexpr int kMaxNtpTimeoutMilliseconds = 10000;
constexpr int kMaxConnectTimeoutMilliseconds = 120000;
constexpr int kMaxLowSpeedTimeSeconds = 600;

// Gives nullopt only when the file cannot be opened; an empty file gives empty text, which is left
// to the JSON parse to judge.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

// Case is folded first, so "Korean" and "KOREAN" both pick the Korean page; any other text, the
// empty one included, gets the English page.
const std::string& BootPage::For(std::string_view language) const {
  return engine::text::ToLowerAscii(language) == "korean" ? korean : english;
}

bool BootSettings::ReadOver(std::string_view text, BootSettingsData& base, std::string* error) {
  auto doc = engine::json::Document::Parse(text);
  if (!doc) {
    SetError(error, "not JSON");
    return false;
  }
  engine::json::ReadContext ctx;
  ctx.reportUnknown = true;
  // Reading goes into a copy, so a text that fails halfway leaves base untouched, and members the
  // text omits keep base's values.
  BootSettingsData read = base;
  engine::json::Read(doc->Root(&ctx), read);
  // Valid JSON such as [] must still be refused. An error Read has already noted stays in front
  // and is the one reported.
  if (!doc->Root().IsObject()) ctx.errors.push_back("the settings must be one object");
  if (!ctx.errors.empty()) {
    SetError(error, ctx.errors.front());
    return false;
  }
  base = std::move(read);
  return true;
}

// Returns the first problem found. Only the chosen server's gate address and client key are
// required, so development settings pass with the live ones blank.
std::string BootSettings::Validate(const BootSettingsData& s) {
  const char* server = s.development ? "development" : "live";
  if (s.serviceGate.For(s.development).empty()) return std::string("no service gate address for the ") + server + " server";
  if ((s.development ? s.clientKey.development : s.clientKey.live).empty())
    return std::string("no client key for the ") + server + " server";
  if (s.geolocation.empty()) return "no country look-up address";
  // Checked whichever server is chosen, so development settings that name a live test scene fail
  // too.
  if (!s.testScene.live.empty()) return "a test scene listed for the live server";
  // A blank host skips the port check. For the others the range matters because Apply narrows the
  // port to 16 bits, where 65536 would turn into 0.
  for (const BootNtpHost* h : {&s.ntp.first, &s.ntp.second})
    if (!h->host.empty() && (h->port < 1 || h->port > 65535)) return "a network-time port outside 1..65535";
  // The clock query waits on the main thread; 0 would mean waiting for good.
  if (s.ntp.receiveTimeoutMilliseconds < 1 || s.ntp.receiveTimeoutMilliseconds > kMaxNtpTimeoutMilliseconds)
    return "a network-time timeout outside 1..10000 milliseconds";
  // 0 would mean no time-out at all: a server that never answers would hold the boot for good.
  if (s.http.connectTimeoutMilliseconds < 1 || s.http.connectTimeoutMilliseconds > kMaxConnectTimeoutMilliseconds)
    return "an HTTP connect timeout outside 1..120000 milliseconds";
  if (s.http.lowSpeedTimeSeconds < 1 || s.http.lowSpeedTimeSeconds > kMaxLowSpeedTimeSeconds)
    return "an HTTP low-speed timeout outside 1..600 seconds";
  return {};
}

bool BootSettings::Load(const std::string& overridePath, std::string* error) {
  BootSettingsData data;
  auto text = engine::Engine::Get().resources.LoadText(kContentFile);
  if (!text) {
    SetError(error, std::string("missing content file ") + kContentFile);
    return false;
  }
  std::string why;
  if (!ReadOver(*text, data, &why)) {
    SetError(error, std::string(kContentFile) + ": " + why);
    return false;
  }
  if (!overridePath.empty()) {
    auto over = ReadFile(overridePath);
    if (!over) {
      SetError(error, "cannot read " + overridePath);
      return false;
    }
    // Read onto the same data before validation, so the override can supply a value the content
    // file leaves blank.
    if (!ReadOver(*over, data, &why)) {
      SetError(error, overridePath + ": " + why);
      return false;
    }
  }
  if (std::string invalid = Validate(data); !invalid.empty()) {
    SetError(error, invalid);
    return false;
  }
  Apply(data);
  return true;
}

// Does not validate: a caller that bypasses Load must run Validate first, as the port casts and
// time-outs below rely on its ranges.
void BootSettings::Apply(const BootSettingsData& settings) {
  BootSettingsState& s = State();
  s.data = settings;
  s.loaded = true;
  // Both servers' sites are registered whichever one is chosen; the flag is true for development.
  Sites::Set(true, SiteSettings{settings.serviceGate.development, settings.reward.development});
  Sites::Set(false, SiteSettings{settings.serviceGate.live, settings.reward.live});
  ServerTimeSettings time;
  time.google = NtpHost{settings.ntp.first.host, static_cast<uint16_t>(settings.ntp.first.port)};
  time.pool = NtpHost{settings.ntp.second.host, static_cast<uint16_t>(settings.ntp.second.port)};
  time.receiveTimeoutMilliseconds = settings.ntp.receiveTimeoutMilliseconds;
  ServerTime::SetSettings(time);
  std::vector<std::string> scenes(kSceneNames.begin(), kSceneNames.end());
  const std::string& testScene = settings.testScene.development;
  // A test scene with an unsafe path is left out without an error, and the rest of the settings
  // still apply.
  if (settings.development && !testScene.empty() && engine::Resources::IsSafeRelativePath(testScene))
    scenes.push_back(testScene);
  engine::Engine::Get().scenes.SetBuildScenes(std::move(scenes));
  engine::net::Http::SetTimeouts(
      engine::net::HttpTimeouts{settings.http.connectTimeoutMilliseconds, settings.http.lowSpeedTimeSeconds});
  // Once OxtelService is initialised its key stays, so applying settings again does not put the
  // pre-release key back.
  if (!OxtelService::_isInit) OxtelService::client_key = settings.clientKey.prerelease;
  engine::Debug::Log(std::string("[Boot] Settings loaded: ") + (settings.development ? "development" : "live") +
                     " server");
}

bool BootSettings::IsLoaded() { return State().loaded; }
const BootSettingsData& BootSettings::Get() { return State().data; }
