// The local server's sign-in and the calls that need its session: accounts by platform account or
// device, the session cookie, bans, account deletion, single values, events, notices and mail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LocalServerFixture.h"
#include "engine/json/Json.h"
#include "localserver/AuthStore.h"

namespace {

using engine::net::FormFields;
using testing_support::LocalServerTest;

class AuthEndpointsTest : public LocalServerTest {
 protected:
  void WriteFile(const std::string& relative, const std::string& text) {
    const std::string path = content.path() + "/" + relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // Signs in; later calls without a cookie of their own use the one the reply set.
  engine::net::HttpResponse Login(const std::string& device, const std::string& network = "") {
    return PostAs(std::nullopt, "auth/login",
                  {{"device_uid", device}, {"build_type", "1"}, {"network_uid", network}, {"country", "KR"},
                   {"culture", "en-US"}});
  }
  std::string PlayerId(const engine::net::HttpResponse& r) {
    auto doc = engine::json::Document::Parse(r.body);
    std::string id;
    if (doc) doc->Root().Member("response").Member("user").Member("player_id").GetString(id);
    return id;
  }
  engine::net::HttpResponse Signed(const std::string& path, FormFields fields = {}) {
    return PostAs(std::nullopt, path, std::move(fields));
  }
};

TEST_F(AuthEndpointsTest, EveryGameCallNeedsASession) {
  for (const char* path : {"data/single/get/all", "data/single/get", "data/single/set", "event/page", "event/apply",
                           "notice/urgent_notice", "notice/main_notice", "mail/list", "auth/resign",
                           "friend/recommend_list", "player/data", "friend/invite_link"}) {
    auto r = PostAs(std::nullopt, path, {});
    EXPECT_EQ(r.status, 401) << path;
    EXPECT_EQ(Member(r, "message"), "\"UNAUTHORIZED\"") << path;
  }
  EXPECT_EQ(PostJson("data/single/set/bulk", "[]", std::nullopt).status, 401);
}

TEST_F(AuthEndpointsTest, SignInMakesTheAccountOnceAndSetsTheSession) {
  auto first = Login("dev-1", "g-1");
  ASSERT_EQ(first.status, 200) << first.body;
  const std::string id = PlayerId(first);
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(Member(first), "{\"user\":{\"player_id\":\"" + id + "\",\"cs_id\":\"" +
                               localserver::AuthStore::SupportId(std::stoll(id)) +
                               "\",\"country\":\"KR\",\"culture\":\"en-US\"}}");
  bool jar = false;
  for (const auto& line : curl->Cookies()) jar = jar || line.find("session") != std::string::npos;
  EXPECT_TRUE(jar);
  EXPECT_EQ(Signed("data/single/get/all").status, 200);

  EXPECT_EQ(PlayerId(Login("dev-2", "g-1")), id) << "the platform account decides, not the device";
  EXPECT_NE(PlayerId(Login("dev-1", "g-2")), id);
  const std::string guest = PlayerId(Login("dev-1"));
  EXPECT_NE(guest, id);
  EXPECT_EQ(PlayerId(Login("dev-1")), guest) << "a guest signs in to the account of the device";
  EXPECT_EQ(PostAs(std::nullopt, "auth/login", {{"network_uid", "g-1"}}).status, 400);
  EXPECT_EQ(PostAs(std::nullopt, "auth/login", {{"device_uid", std::string(200, 'x')}}).status, 400);
}

TEST_F(AuthEndpointsTest, ABanTravelsWithTheSignIn) {
  auto gate = server->Gate();
  gate.banType = "0";
  gate.banEndAt = "1803902400";
  server->SetGateOptions(gate);
  auto r = Login("dev-1", "g-1");
  ASSERT_EQ(r.status, 200);
  const std::string id = PlayerId(r);
  auto doc = engine::json::Document::Parse(r.body);
  EXPECT_EQ(doc->Root().Member("response").Member("user_ban").Serialize(),
            "{\"type\":\"0\",\"cs_id\":\"" + localserver::AuthStore::SupportId(std::stoll(id)) +
                "\",\"end_at\":\"1803902400\"}");
}

TEST_F(AuthEndpointsTest, DeletingTheAccountTakesEverythingItHeld) {
  const std::string id = PlayerId(Login("dev-1", "g-1"));
  const int64_t account = std::stoll(id);
  ASSERT_EQ(PostJson("data/dump/save", R"([{"version":5,"data":"[]","key":"Player"}])", std::nullopt).status, 200);
  ASSERT_EQ(Signed("data/single/set", {{"key", "device_uid"}, {"value", "dev-1"}}).status, 200);
  EXPECT_EQ(server->store().DumpVersions(account).size(), 1u);

  auto resign = Signed("auth/resign");
  ASSERT_EQ(resign.status, 200);
  EXPECT_EQ(Member(resign), "{}");
  EXPECT_TRUE(server->store().DumpVersions(account).empty());
  EXPECT_FALSE(localserver::AuthStore(server->store()).AccountExists(account));
  EXPECT_EQ(Signed("data/single/get/all").status, 401) << "the session went with the account";
  const std::string again = PlayerId(Login("dev-1", "g-1"));
  EXPECT_NE(again, id);
  EXPECT_EQ(Member(Signed("data/single/get/all")), "{}");
}

TEST_F(AuthEndpointsTest, TheInviteLinkIsTheAccountsOwn) {
  auto linkOf = [](const engine::net::HttpResponse& r) {
    auto doc = engine::json::Document::Parse(r.body);
    return doc ? doc->Root().Member("response").Member("link").Serialize() : std::string("<not json>");
  };
  const std::string id = PlayerId(Login("dev-1", "g-1"));
  auto first = Signed("friend/invite_link");
  ASSERT_EQ(first.status, 200) << first.body;
  const std::string link =
      "\"https://cattown.invalid/invite/" + localserver::AuthStore::SupportId(std::stoll(id)) + "\"";
  EXPECT_EQ(linkOf(first), link);
  EXPECT_EQ(linkOf(Signed("friend/invite_link")), link) << "the same link on every call";
  EXPECT_EQ(Signed("friend/invite_link", {{"player_id", id}}).status, 400) << "the call takes no fields";

  Login("dev-2", "g-2");
  EXPECT_NE(linkOf(Signed("friend/invite_link")), link);
}

TEST_F(AuthEndpointsTest, SingleValuesByKey) {
  Login("dev-1");
  EXPECT_EQ(Member(Signed("data/single/get/all")), "{}") << "an account without values";
  EXPECT_EQ(Member(Signed("data/single/set", {{"key", "PlayerLevel"}, {"value", "3"}})),
            R"({"key":"PlayerLevel","value":"3"})");
  ASSERT_EQ(PostJson("data/single/set/bulk",
                     R"([{"key":"device_uid","value":"dev-1"},{"key":"PlayerLevel","value":"4"},{"key":"k1","value":"v"}])",
                     std::nullopt)
                .status,
            200);
  EXPECT_EQ(Member(Signed("data/single/get/all")),
            R"({"data_single":[{"key":"PlayerLevel","value":"4"},{"key":"device_uid","value":"dev-1"},{"key":"k1","value":"v"}]})");
  EXPECT_EQ(Member(Signed("data/single/get", {{"key", "k1"}, {"key", "missing"}, {"key", "k1"}})),
            R"({"data_single":[{"key":"k1","value":"v"}]})");

  struct Bad {
    const char* path;
    FormFields fields;
    int status;
  };
  const Bad bad[] = {{"data/single/set", {{"key", "a b"}, {"value", "x"}}, 400},
                     {"data/single/set", {{"key", "k"}}, 400},
                     {"data/single/set", {{"key", "k"}, {"value", std::string(5000, 'v')}}, 400},
                     {"data/single/set", {{"key", "k"}, {"value", "1"}, {"other", "2"}}, 400},
                     {"data/single/get", {}, 400},
                     {"data/single/get/all", {{"key", "k"}}, 400}};
  for (const Bad& b : bad) EXPECT_EQ(Signed(b.path, b.fields).status, b.status) << b.path;
  for (const char* body : {"{}", "[1]", R"([{"key":"k"}])", R"([{"key":"k","value":1}])", "["})
    EXPECT_EQ(PostJson("data/single/set/bulk", body, std::nullopt).status, 400) << body;
  EXPECT_EQ(Member(Signed("data/single/get", {{"key", "PlayerLevel"}})),
            R"({"data_single":[{"key":"PlayerLevel","value":"4"}]})")
      << "a refused bulk write changes nothing";
}

TEST_F(AuthEndpointsTest, EventsComeFromTheContentAndKnownOnesCanBeApplied) {
  WriteFile("server/events.json",
            R"([{"id": 12, "action_type": "attendance", "reward_type": "", "reward_id": 0, "start_at": 100, "end_at": 200, "payload": "P"},
                {"id": 15, "action_type": "token", "reward_type": "Currency", "reward_id": 107, "start_at": 100, "end_at": 300, "payload": "Q"}])");
  StartServer();
  Login("dev-1");
  auto page = Signed("event/page");
  ASSERT_EQ(page.status, 200);
  EXPECT_EQ(Member(page),
            R"({"event":[{"id":12,"action_type":"attendance","reward_type":"","reward_id":0,"start_at":100,"end_at":200,"payload":"P"},)"
            R"({"id":15,"action_type":"token","reward_type":"Currency","reward_id":107,"start_at":100,"end_at":300,"payload":"Q"}]})");
  EXPECT_EQ(Member(page, "event"), "\"" + server->store().EventChecksum() + "\"");
  EXPECT_EQ(Member(Signed("event/apply?id=12&id=15")), R"({"applied":[12,15]})");
  EXPECT_EQ(Signed("event/apply?id=13").status, 400);
  EXPECT_EQ(Signed("event/apply?id=x").status, 400);
  EXPECT_EQ(Signed("event/apply").status, 400);
}

TEST_F(AuthEndpointsTest, EventWindowsCanBeGivenRelativeToTheServersClock) {
  WriteFile("server/events.json",
            R"([{"id": 3, "action_type": "merge", "reward_type": "", "reward_id": 0, "starts_in": -100, "ends_in": 50, "payload": "M"},
                {"id": 4, "action_type": "merge", "reward_type": "", "reward_id": 0, "start_at": 7, "ends_in": -10, "payload": "N"}])");
  now = 1800000000000;  // unix milliseconds
  StartServer();
  Login("dev-1");
  EXPECT_EQ(Member(Signed("event/page")),
            R"({"event":[{"id":3,"action_type":"merge","reward_type":"","reward_id":0,"start_at":1799999900,"end_at":1800000050,"payload":"M"},)"
            R"({"id":4,"action_type":"merge","reward_type":"","reward_id":0,"start_at":7,"end_at":1799999990,"payload":"N"}]})");
}

TEST_F(AuthEndpointsTest, RelativeEventWindowsCountFromTheStoresFirstCreationAtEveryLaterStart) {
  WriteFile("server/events.json",
            R"([{"id": 5, "action_type": "token", "reward_type": "", "reward_id": 0, "starts_in": 0, "ends_in": 604800, "payload": "T"}])");
  const std::string database = content.path() + "/store.sqlite";
  const auto window = [&] {
    localserver::LocalServerOptions options;
    options.databasePath = database;
    StartServer(options);
    Login("dev-1");
    return Member(Signed("event/page"));
  };
  constexpr int64_t kDayMs = 86400000;
  now = 1800000000000;
  const std::string first = window();
  EXPECT_EQ(first, R"({"event":[{"id":5,"action_type":"token","reward_type":"","reward_id":0,"start_at":1800000000,"end_at":1800604800,"payload":"T"}]})");
  // Three days on the week-long window has four days left; a start with an earlier clock sees the
  // same dates.
  now = 1800000000000 + 3 * kDayMs;
  EXPECT_EQ(window(), first);
  now = 1800000000000 - kDayMs;
  EXPECT_EQ(window(), first);
  // A new store lays the windows from its own first moment.
  server->Stop();
  std::filesystem::remove(database);
  now = 1800000000000 + 9 * kDayMs;
  EXPECT_EQ(window(), R"({"event":[{"id":5,"action_type":"token","reward_type":"","reward_id":0,"start_at":1800777600,"end_at":1801382400,"payload":"T"}]})");
}

TEST_F(AuthEndpointsTest, BrokenEventsStopTheServerFromStarting) {
  WriteFile("server/events.json", R"([{"id": 1}])");
  localserver::LocalServerOptions options;
  options.contentRoot = content.path();
  localserver::LocalServer broken(options);
  std::string error;
  EXPECT_FALSE(broken.Start(&error));
  EXPECT_NE(error.find("events.json"), std::string::npos) << error;
  std::filesystem::remove(content.path() + "/server/events.json");
}

TEST_F(AuthEndpointsTest, NoticesAndTheMailbox) {
  WriteFile("server/notices.json",
            R"({"urgent_notice": {"message": "Down at noon", "start_at": 10, "change_at": 11, "expire_at": 20},
                "main_notice": [{"link": "", "expire_at": 9, "id": 1, "title": "T", "start_at": 2, "type": "notice", "content": "C", "order": 1}]})");
  StartServer();
  Login("dev-1");
  EXPECT_EQ(Member(Signed("notice/urgent_notice", {{"language", "English"}})),
            R"({"urgent_notice":{"message":"Down at noon","start_at":10,"change_at":11,"expire_at":20}})");
  EXPECT_EQ(Member(Signed("notice/main_notice", {{"language", "English"}})),
            R"({"main_notice":[{"link":"","expire_at":9,"id":1,"title":"T","start_at":2,"type":"notice","content":"C","order":1}]})");
  EXPECT_EQ(Member(Signed("mail/list", {{"language", "English"}})), R"({"mail":[]})");
  EXPECT_EQ(Signed("mail/list").status, 400);
  EXPECT_EQ(Signed("notice/main_notice", {{"language", "English"}, {"x", "y"}}).status, 400);

  std::filesystem::remove(content.path() + "/server/notices.json");
  StartServer();
  Login("dev-1");
  EXPECT_EQ(Member(Signed("notice/urgent_notice", {{"language", "English"}})),
            R"({"urgent_notice":{"message":"","start_at":0,"change_at":0,"expire_at":0}})")
      << "no notice: an empty message";
}

}  // namespace

namespace {

TEST_F(AuthEndpointsTest, TownsToVisitAreListedAndServedByCode) {
  WriteFile("server/visit_towns.json",
            R"({"towns": [{"id": "7", "character_code": "A", "dump": [{"key": "Player", "version": 1, "data": "[]"}]},
                          {"character_code": "G", "guided": true, "dump": []},
                          {"character_code": "B", "dump": []}]})");
  StartServer();
  Login("dev-1");
  // A guided visit's town is served by its code but never recommended.
  EXPECT_EQ(Member(Signed("friend/recommend_list")), R"({"recommend_list":"[A,B]"})");
  EXPECT_EQ(Member(Signed("player/data", {{"character_code", "G"}})), R"({"player":{"id":"","character_code":"G"},"dump":[]})");
  EXPECT_EQ(Member(Signed("player/data", {{"character_code", "A"}})),
            R"({"player":{"id":"7","character_code":"A"},"dump":[{"key":"Player","version":1,"data":"[]"}]})");
  EXPECT_EQ(Member(Signed("player/data", {{"character_code", "B"}})), R"({"player":{"id":"","character_code":"B"},"dump":[]})");
  EXPECT_EQ(Signed("player/data", {{"character_code", "C"}}).status, 404);
  EXPECT_EQ(Signed("player/data").status, 400);

  WriteFile("server/visit_towns.json", R"({"towns": [{"dump": []}]})");
  localserver::LocalServerOptions options;
  options.contentRoot = content.path();
  localserver::LocalServer broken(options);
  std::string error;
  EXPECT_FALSE(broken.Start(&error));
  EXPECT_NE(error.find("visit_towns.json"), std::string::npos) << error;
  std::filesystem::remove(content.path() + "/server/visit_towns.json");
}

}  // namespace
