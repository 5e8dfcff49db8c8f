// The local service gate and country look-up: what they answer, the client key, the display texts
// as lines, and the answers tests can ask for (maintenance, versions, failing endpoints).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/json/Json.h"
#include "localserver/GateEndpoints.h"
#include "localserver/Tables.h"
#include "LocalServerFixture.h"

namespace {

using engine::net::FormFields;
using engine::net::HttpRequest;
using testing_support::LocalServerTest;

// Accepted as long as the gate options hold no key list; once a list is set that lacks it,
// requests carrying it get 403.
constexpr const char* kKey = "devel0cattown0key020";

class GateEndpointsTest : public LocalServerTest {
 protected:
  // Writes below the server's content folder, creating parent folders as needed. Binary mode keeps
  // the bytes exactly as given, which the checksum comparison relies on, and the temporary stream
  // closes at the end of the statement, so the file is complete before a server reads it.
  void WriteFile(const std::string& relative, const std::string& text) {
    const std::string path = content.path() + "/" + relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // Posts without a session cookie, so what these tests see depends on the form fields and the
  // gate options, not on a signed-in player.
  engine::net::HttpResponse Gate(const std::string& path, FormFields fields) {
    return PostAs(std::nullopt, "ox/" + path, std::move(fields));
  }
  engine::net::HttpResponse Info() {
    return Gate("gate/info", {{"client_key", kKey}, {"provider", "googleplay"}, {"version", "1.0.0"}, {"locale", "english"}});
  }
};

TEST_F(GateEndpointsTest, TheCountryLookUpAnswersAPlainGet) {
  HttpRequest r;
  r.method = "GET";
  r.url = server->BaseUrl() + "json";
  auto reply = Exchange(r);
  ASSERT_EQ(reply.status, 200);
  EXPECT_EQ(Member(reply, "countryCode"), "\"KR\"");
  // The options are taken as a copy, changed and set back, and the running server uses them for
  // its next answer without a restart. The same request is sent twice, so only the option can
  // explain the change from KR to JP.
  auto gate = server->Gate();
  gate.countryCode = "JP";
  server->SetGateOptions(gate);
  EXPECT_EQ(Member(Exchange(r), "countryCode"), "\"JP\"");
}

TEST_F(GateEndpointsTest, TheGateNamesThisServerTheVersionsAndTheTextChecksums) {
  // In this raw string the \n is a backslash and an n, a JSON escape. The expected checksum is
  // taken over this text as it stands in the file, not over the parsed strings.
  const std::string english = R"({"Loading": "Loading...", "Note": "two\nlines"})";
  WriteFile("locale/English.json", english);
  WriteFile("locale/Korean.json", R"({"Loading": "KO"})");
  // The fixture's server was already running when the locale files were written. Texts are read at
  // start, so a new start is needed to pick them up.
  StartServer();
  auto reply = Info();
  ASSERT_EQ(reply.status, 200) << reply.body;
  auto doc = engine::json::Document::Parse(reply.body);
  ASSERT_TRUE(doc);
  engine::json::In r = doc->Root().Member("response");
  std::string text;
  ASSERT_TRUE(r.Member("server").At(0).Member("game_url").GetString(text));
  EXPECT_EQ(text, server->BaseUrl());
  // The state and the master flag travel as JSON strings, not as a number and a boolean, hence the
  // quotes inside the expected text.
  EXPECT_EQ(r.Member("server").At(0).Member("state").Serialize(), "\"1\"");
  EXPECT_EQ(r.Member("is_master").Serialize(), "\"false\"");
  EXPECT_EQ(r.Member("provider").Serialize(),
            R"({"limit_version":"1.0.0","update_url":"https://store.cattown.invalid/app/cattown","provider":"googleplay","recom_version":"1.0.0"})");
  EXPECT_EQ(r.Member("value").Serialize(), R"([{"key":"coupon_version","value":"1.0.1"}])");
  // Each locale is named after its file in lower case, English.json becoming "english", and the
  // list is expected with english before korean.
  EXPECT_EQ(r.Member("locale").Serialize(),
            "[{\"locale\":\"english\",\"checksum\":\"" + std::to_string(localserver::Tables::Checksum(english)) +
                "\"},{\"locale\":\"korean\",\"checksum\":\"" +
                std::to_string(localserver::Tables::Checksum(R"({"Loading": "KO"})")) + "\"}]");

  auto gate = server->Gate();
  gate.maintenance = true;
  gate.master = true;
  gate.limitVersion = "1.2.0";
  server->SetGateOptions(gate);
  doc = engine::json::Document::Parse(Info().body);
  // Taken again from the new document, because the earlier value came from the one just replaced.
  r = doc->Root().Member("response");
  EXPECT_EQ(r.Member("server").At(0).Member("state").Serialize(), "\"0\"");
  EXPECT_EQ(r.Member("is_master").Serialize(), "\"true\"");
  EXPECT_EQ(r.Member("provider").Member("limit_version").Serialize(), "\"1.2.0\"");
  EXPECT_EQ(r.Member("message").Member("stop_title").Serialize(), "\"Maintenance\"");
}

TEST_F(GateEndpointsTest, TheDisplayTextsComeAsOneLinePerCode) {
  WriteFile("locale/English.json", R"({"A": "x", "B": "line one\nline two", "C": "a || b"})");
  StartServer();
  auto reply = Gate("gate/locale/get", {{"client_key", kKey}, {"locale", "English"}});
  ASSERT_EQ(reply.status, 200);
  // A line break inside a text is sent as a backslash and an n, which keeps one line per code. The
  // separator is not escaped: code C with the text "a || b" becomes "C||a || b", so only the first
  // "||" on a line divides code from text.
  EXPECT_EQ(reply.body, "A||x\nB||line one\\nline two\nC||a || b\n");
  EXPECT_EQ(Gate("gate/locale/get", {{"client_key", kKey}, {"locale", "klingon"}}).status, 404);
}

TEST_F(GateEndpointsTest, TheGateWantsAClientKeyItAccepts) {
  EXPECT_EQ(Gate("gate/info", {{"locale", "english"}}).status, 403);
  // An empty key is refused just like a missing one, even while no key list is set.
  EXPECT_EQ(Gate("gate/info", {{"client_key", ""}}).status, 403);
  EXPECT_EQ(Info().status, 200) << "without a key list any key is accepted";
  auto gate = server->Gate();
  gate.clientKeys = {"other0cattown0key020"};
  server->SetGateOptions(gate);
  EXPECT_EQ(Info().status, 403);
  // The key list covers the user check as well. The device is given here, so the 403 can only come
  // from the key.
  EXPECT_EQ(Gate("user/check", {{"client_key", kKey}, {"device_uid", "d"}}).status, 403);
  EXPECT_EQ(Gate("gate/info", {{"client_key", "other0cattown0key020"}}).status, 200);
}

TEST_F(GateEndpointsTest, TheUserCheckNeedsTheDevice) {
  EXPECT_EQ(Gate("user/check", {{"client_key", kKey}}).status, 400);
  // An empty network_uid is accepted; the device_uid is the field whose absence gave the 400
  // above.
  auto reply = Gate("user/check", {{"client_key", kKey}, {"device_uid", "local-device-0001"}, {"network_uid", ""}});
  ASSERT_EQ(reply.status, 200);
  EXPECT_EQ(Member(reply), R"({"result":"ok"})");
}

TEST_F(GateEndpointsTest, ChosenEndpointsFailAsOftenAsAsked) {
  auto gate = server->Gate();
  // Each fault is a path, a status and a number of uses: 2 fails twice, -1 keeps failing, 0 never
  // fails. The path is written as it follows the base URL, so the gate's entry needs its "ox/"
  // prefix.
  gate.faults = {{"model/list", 503, 2}, {"ox/gate/info", 500, -1}, {"util/time", 409, 0}};
  server->SetGateOptions(gate);
  EXPECT_EQ(Post("model/list").status, 503);
  auto second = Post("model/list");
  EXPECT_EQ(second.status, 503);
  EXPECT_EQ(Member(second, "message"), "\"INJECTED_FAILURE\"");
  EXPECT_EQ(Post("model/list").status, 200) << "two uses, then served again";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Info().status, 500);
  EXPECT_EQ(Post("util/time").status, 200) << "a fault with no uses left is off";
  // The server keeps the fault list up to date as it goes: three entries were set and two are left
  // after these calls.
  EXPECT_EQ(server->Gate().faults.size(), 2u);
}

TEST_F(GateEndpointsTest, AnUnreadableTextFileStopsTheServerFromStarting) {
  // Valid JSON, but the text for A is a number instead of a string, which is enough to make the
  // start fail.
  WriteFile("locale/English.json", R"({"A": 3})");
  server->Stop();
  localserver::LocalServerOptions options;
  options.contentRoot = content.path();
  localserver::LocalServer broken(options);
  std::string error;
  EXPECT_FALSE(broken.Start(&error));
  EXPECT_NE(error.find("English.json"), std::string::npos) << error;
  // The file has to go before the restart, since StartServer asserts a successful start on this
  // same content folder.
  std::filesystem::remove(content.path() + "/locale/English.json");
  StartServer();  // the fixture's own server again, for its tear-down
}

}  // namespace
