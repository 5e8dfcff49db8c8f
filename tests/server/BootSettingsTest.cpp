// The build's boot settings: the content file, a file read over it, what makes settings unusable,
// and what applying them sets up.
#include <gtest/gtest.h>

#include <fstream>

#include "core/Managers.h"
#include "engine/net/Http.h"
#include "server/BootSettings.h"
#include "server/OxtelService.h"
#include "server/ServerTime.h"
#include "server/Sites.h"
#include "server/TitleController.h"
#include "support/GameFixture.h"

namespace {

// Adds a way to put settings text into the fixture's data folder, so that a test can hand
// BootSettings::Load a real path.
class BootSettingsTest : public testing_support::GameTest {
 protected:
  // The stream is a temporary, so it is flushed and closed when its statement ends and the text is
  // on disk before the path is returned. A second call with the same name truncates the old text,
  // which the loop over bad.json relies on.
  std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = dataDir() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

TEST_F(BootSettingsTest, TheContentFileHoldsTheLocalDefaults) {
  std::string error;
  // An empty path means no file is read over the content file.
  ASSERT_TRUE(BootSettings::Load({}, &error)) << error;
  const BootSettingsData& s = BootSettings::Get();
  EXPECT_TRUE(s.development);
  EXPECT_EQ(s.clientKey.prerelease.size(), 20u);
  EXPECT_EQ(s.clientKey.development.size(), 20u);
  EXPECT_EQ(s.clientKey.live.size(), 22u);
  EXPECT_EQ(s.serviceGate.development, "http://127.0.0.1:10000/ox/");
  // A search from the right that starts at position 0 can match nowhere else, so this is a prefix
  // test.
  EXPECT_EQ(s.serviceGate.live.rfind("https://", 0), 0u);
  EXPECT_EQ(s.reward.development, "http://127.0.0.1:10012/ox/");
  // From here on the checks read the places the settings are applied to, not the settings
  // themselves.
  EXPECT_EQ(Sites::Get(true).serviceGate, "http://127.0.0.1:10000/ox/");
  EXPECT_EQ(ServerTime::Settings().google.port, 10123);
  EXPECT_EQ(OxtelService::client_key, s.clientKey.prerelease) << "until the gate step picks the server's key";
  EXPECT_EQ(engine::net::Http::Timeouts().connectMilliseconds, 10000);
  EXPECT_EQ(engine::net::Http::Timeouts().lowSpeedSeconds, 30);
}

TEST_F(BootSettingsTest, AFileGivenOnTheCommandLineReplacesTheMembersItNames) {
  // Names one of the gate's addresses and one of the two clock servers, so the merge has to work
  // inside nested objects: replacing the whole "ntp" object would lose the second server's port
  // 10123.
  const std::string path = WriteFile("local.json", R"({"serviceGate": {"development": "http://127.0.0.1:4567/ox/"},
      "ntp": {"first": {"host": "127.0.0.1", "port": 4568}}})");
  std::string error;
  ASSERT_TRUE(BootSettings::Load(path, &error)) << error;
  const BootSettingsData& s = BootSettings::Get();
  EXPECT_EQ(s.serviceGate.development, "http://127.0.0.1:4567/ox/");
  EXPECT_EQ(s.serviceGate.live, "https://gate.cattown.invalid/ox/") << "members it does not name stay";
  EXPECT_EQ(s.ntp.first.port, 4568);
  EXPECT_EQ(s.ntp.second.port, 10123);
  EXPECT_EQ(ServerTime::Settings().google.port, 4568);
}

TEST_F(BootSettingsTest, UnusableSettingsAreRefusedAndNothingIsApplied) {
  struct Case {
    const char* name;
    const char* text;
    const char* reason;
  };
  // The content file has development on, so "no gate" empties the development address, while "no
  // key" must first turn development off to make the live key count. Port 70000 is above 65535,
  // the highest a port can be.
  const Case cases[] = {
      {"not JSON", "{", "not JSON"},
      {"a typo", R"({"serviceGates": {}})", "serviceGates"},
      {"a wrong type", R"({"development": "yes"})", "development"},
      {"no gate", R"({"serviceGate": {"development": ""}})", "no service gate address"},
      {"no key", R"({"development": false, "clientKey": {"live": ""}})", "no client key"},
      {"no look-up", R"({"geolocation": ""})", "no country look-up"},
      {"a bad port", R"({"ntp": {"second": {"host": "h", "port": 70000}}})", "network-time port"},
      {"no connect time-out", R"({"http": {"connectTimeoutMilliseconds": 0}})", "HTTP connect timeout"},
      {"no low-speed time-out", R"({"http": {"lowSpeedTimeSeconds": 0}})", "HTTP low-speed timeout"},
      {"a low-speed time-out of hours", R"({"http": {"lowSpeedTimeSeconds": 7200}})", "HTTP low-speed timeout"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(BootSettings::Load(WriteFile("bad.json", c.text), &error));
    // The reason is searched for within the message, so the rest of the wording may change freely.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_FALSE(BootSettings::IsLoaded());
  }
  std::string error;
  EXPECT_FALSE(BootSettings::Load(dataDir() + "/missing.json", &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST_F(BootSettingsTest, WithoutSettingsTheTitleDoesNotStartTheRoad) {
  // The fixture's title started without settings.
  EXPECT_TRUE(LogContains("[Boot] No boot settings loaded: the boot road does not start"));
  // Two seconds of frames give a boot road that had started time to send its first request.
  RunFor(2);
  EXPECT_EQ(engine::net::Http::Transport().InFlight(), 0u);
  EXPECT_FALSE(TitleController::IsReadyToStart());
}

}  // namespace
