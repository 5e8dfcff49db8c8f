// The local server's mailbox: the sample mails of a new account, the list of unclaimed mails, a
// claim that stores its records and diamonds together or changes nothing, and the development
// sends.
#include "LocalServerFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "localserver/CashLedger.h"
#include "localserver/MailEndpoints.h"

namespace {

using localserver::CashLedger;
using localserver::MailRecord;
using localserver::MailStore;
using testing_support::LocalServerTest;

// The first mail sets every field; the other two leave out content, text_param, reward_type and
// reward_code, so the listing test can check the values served for absent fields. An expire_at of
// -1 means the mail does not expire, while 1801353600 lies well after the test clock's 1709294400.
constexpr const char* kSamples = R"({"mails": [
  {"title": "Set", "content": "c", "text_param": "Partner@x", "reward_type": 3, "reward_code": "",
   "reward_value": "Furniture/Sofa_01/1/", "expire_at": 1801353600},
  {"title": "Dia", "reward_value": "Dia/101/100/Dia/101/5", "expire_at": -1},
  {"title": "Empty", "reward_value": "", "expire_at": -1}
]})";

class MailEndpointsTest : public LocalServerTest {
 protected:
  // The sample file has to be written before Restart, because the server reads it while starting
  // and an unreadable one makes the start fail.
  void SetUp() override {
    LocalServerTest::SetUp();
    WriteServerContent("server/mails.json", kSamples);
    Restart(false);
  }
  // Signs in again after the start, so that cookie and account belong to the server now running.
  // Ids, cookies or accounts taken before a Restart should be fetched anew.
  void Restart(bool development) {
    localserver::LocalServerOptions options;
    options.development = development;
    StartServer(options);
    cookie = server->CreateSession("Tester");
    account = *server->AccountOf(cookie);
  }
  // The parent folder is created first because an ofstream does not create missing directories and
  // would write nothing.
  void WriteServerContent(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(content.path() + "/" + relative).parent_path());
    std::ofstream(content.path() + "/" + relative, std::ios::binary) << text;
  }
  // Reads the box straight from the server's store instead of through mail/list, so the checks do
  // not depend on the endpoint under test.
  std::vector<MailRecord> Mails() { return MailStore(server->store()).Unclaimed(account); }
  // Gives the id of the first mail with this title, or 0 when there is none. Titles should
  // therefore stay unique within a test.
  int64_t IdOf(const std::string& title) {
    for (const MailRecord& m : Mails())
      if (m.title == title) return m.id;
    return 0;
  }
  // A missing balance becomes -1, so it cannot pass for a real balance of 0.
  int64_t Balance() { return CashLedger(server->store()).Balance(account).value_or(-1); }
  // Builds the JSON body of a claim: a dump list with a single record. Both strings go through
  // Quote, so characters special to JSON cannot break the body; the version is fixed because no
  // check here depends on it.
  static std::string Body(const std::string& key, const std::string& data) {
    return R"({"dump":[{"version":1709294400,"data":)" + engine::json::Quote(data) + R"(,"key":)" +
           engine::json::Quote(key) + "}]}";
  }

  int64_t account = 0;
};

TEST_F(MailEndpointsTest, ANewAccountReceivesTheSampleMailsInOrder) {
  auto r = Post("mail/list", {{"language", "English"}});
  ASSERT_EQ(r.status, 200) << r.body;
  // Only the first id is looked up. The expected text then uses first + 1 and first + 2, so the
  // test also requires the samples to be stored in file order with consecutive ids.
  const int64_t first = IdOf("Set");
  EXPECT_EQ(Member(r), R"({"mail":[{"id":)" + std::to_string(first) +
                           R"(,"title":"Set","content":"c","text_param":"Partner@x","reward_type":3,"reward_code":"",)"
                           R"("reward_value":"Furniture/Sofa_01/1/","send_at":1709294400,"expire_at":1801353600},)"
                           R"({"id":)" + std::to_string(first + 1) +
                           R"(,"title":"Dia","content":"","text_param":"","reward_type":0,"reward_code":"",)"
                           R"("reward_value":"Dia/101/100/Dia/101/5","send_at":1709294400,"expire_at":-1},)"
                           R"({"id":)" + std::to_string(first + 2) +
                           R"(,"title":"Empty","content":"","text_param":"","reward_type":0,"reward_code":"",)"
                           R"("reward_value":"","send_at":1709294400,"expire_at":-1}]})");
  // Another account has its own box.
  const std::string other = server->CreateSession("Other");
  const int64_t otherAccount = *server->AccountOf(other);
  EXPECT_EQ(MailStore(server->store()).Unclaimed(otherAccount).size(), 3u);
  // The language field is required, so a signed-in call without it gets 400, whereas the next call
  // has the field but no session cookie and gets 401.
  EXPECT_EQ(Post("mail/list").status, 400);
  EXPECT_EQ(PostAs(std::nullopt, "mail/list", {{"language", "English"}}).status, 401);
}

TEST_F(MailEndpointsTest, AClaimStoresItsRecordsAndDiamondsTogetherAndOnlyOnce) {
  // A starting balance other than zero shows that a claim adds to the balance and does not replace
  // it.
  ASSERT_TRUE(CashLedger(server->store()).SetBalance(account, 7));
  const int64_t set = IdOf("Set");
  auto r = PostJson("mail/reward?id=" + std::to_string(set), Body("Furniture", "H4sI-sofa"));
  ASSERT_EQ(r.status, 200) << r.body;
  // A furniture reward holds no diamonds, so the reply repeats the unchanged balance of 7.
  EXPECT_EQ(Member(r), R"({"player_cash":{"cash":7}})");
  const auto stored = server->store().LoadDumps(account, {"Furniture"});
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].data, "H4sI-sofa");

  // The diamond mail carries no body; its "Dia" rewards reach the balance.
  const int64_t dia = IdOf("Dia");
  r = Post("mail/reward?id=" + std::to_string(dia));
  ASSERT_EQ(r.status, 200) << r.body;
  // The reward text holds two diamond entries, so the balance becomes 7 + 100 + 5 = 112.
  EXPECT_EQ(Member(r), R"({"player_cash":{"cash":112}})");
  EXPECT_EQ(Mails().size(), 1u);

  // A claimed, unknown or foreign id, or a broken body, changes nothing.
  const std::string other = server->CreateSession("Other");
  // This id exists and is unclaimed, but in the other account's box. The claim must answer 404
  // just as for an id that does not exist.
  const int64_t foreign = MailStore(server->store()).Unclaimed(*server->AccountOf(other)).front().id;
  struct Case {
    std::string path;
    std::string body;
    int status;
  };
  // The first four cases fail on the id and give 404. The "Empty" case names a mail that can still
  // be claimed, so its 400 can only come from the body. The last two have an id that is not a
  // number and no id at all.
  const Case cases[] = {{"mail/reward?id=" + std::to_string(set), Body("Furniture", "H4sI-again"), 404},
                        {"mail/reward?id=" + std::to_string(dia), "", 404},
                        {"mail/reward?id=999999", Body("Furniture", "H4sI-again"), 404},
                        {"mail/reward?id=" + std::to_string(foreign), Body("Furniture", "H4sI-again"), 404},
                        {"mail/reward?id=" + std::to_string(IdOf("Empty")), R"({"dump":[{"key":"../x"}]})", 400},
                        {"mail/reward?id=abc", "", 400},
                        {"mail/reward", "", 400}};
  for (const Case& c : cases) {
    // An empty body text in the table selects the plain form call; the other cases are sent as
    // JSON.
    const auto reply = c.body.empty() ? Post(c.path) : PostJson(c.path, c.body);
    EXPECT_EQ(reply.status, c.status) << c.path << " " << reply.body;
  }
  // The balance, the stored record and both boxes are compared with their state before the loop.
  // "H4sI-sofa" must not have become "H4sI-again", and the other account must still have its three
  // mails.
  EXPECT_EQ(Balance(), 112);
  EXPECT_EQ(server->store().LoadDumps(account, {"Furniture"})[0].data, "H4sI-sofa");
  EXPECT_EQ(Mails().size(), 1u);
  EXPECT_EQ(MailStore(server->store()).Unclaimed(*server->AccountOf(other)).size(), 3u);
}

TEST_F(MailEndpointsTest, AMailWhoseExpiryHasPassedIsNeitherListedNorClaimable) {
  ASSERT_TRUE(CashLedger(server->store()).SetBalance(account, 7));
  // Puts the mail directly into the store, since the server here does not run in development mode
  // and would refuse a send. The ASSERT inside leaves only the lambda, not the test.
  auto add = [&](const std::string& title, int64_t expireAt) {
    MailRecord mail;
    mail.title = title;
    mail.rewardValue = "Dia/101/50";
    mail.expireAt = expireAt;
    ASSERT_NE(MailStore(server->store()).Add(account, mail), 0);
  };
  // Zero is a real expiry time, the start of 1970, and must not be taken for "no expiry", which is
  // -1.
  add("Old", 0);
  // Expiry is kept in seconds while the test clock counts milliseconds, hence the division; this
  // mail expires 60 seconds after the start.
  add("Soon", kStartMs / 1000 + 60);
  // Collects the titles in the order served. A reply that does not parse or has no mail array
  // gives an empty list, which then fails the comparison.
  auto listed = [&] {
    std::vector<std::string> titles;
    auto doc = engine::json::Document::Parse(Post("mail/list", {{"language", "English"}}).body);
    if (!doc) return titles;
    engine::json::In mails = doc->Root().Member("response").Member("mail");
    for (std::size_t i = 0; mails.IsArray() && i < mails.Size(); ++i) {
      std::string title;
      mails.At(i).Member("title").GetString(title);
      titles.push_back(title);
    }
    return titles;
  };
  EXPECT_EQ(listed(), (std::vector<std::string>{"Set", "Dia", "Empty", "Soon"})) << "\"Old\" expired in 1970";
  EXPECT_EQ(Post("mail/reward?id=" + std::to_string(IdOf("Old"))).status, 404);

  // "Soon" is still there in the second it expires, and gone after it.
  now += 60 * 1000;
  EXPECT_EQ(listed(), (std::vector<std::string>{"Set", "Dia", "Empty", "Soon"}));
  now += 1000;
  // The clock is now 61 seconds past the start, one beyond the expiry. A mail is thus listed while
  // the time is at or below expire_at.
  EXPECT_EQ(listed(), (std::vector<std::string>{"Set", "Dia", "Empty"}));
  // The claim carries a record on purpose: the checks below show that a refused claim stores
  // neither the record nor the 50 diamonds.
  auto r = PostJson("mail/reward?id=" + std::to_string(IdOf("Soon")), Body("Furniture", "H4sI-late"));
  EXPECT_EQ(r.status, 404) << r.body;
  EXPECT_EQ(Member(r, "message"), R"("NO_MAIL")");
  EXPECT_TRUE(server->store().LoadDumps(account, {"Furniture"}).empty());
  EXPECT_EQ(Balance(), 7);
  EXPECT_EQ(Post("mail/reward?id=" + std::to_string(IdOf("Dia"))).status, 200) << "a mail without expiry stays";
  // Only the sample "Dia" mail has paid: 7 + 105 = 112.
  EXPECT_EQ(Balance(), 112);
}

TEST_F(MailEndpointsTest, DiamondsOfARewardText) {
  struct Case {
    const char* text;
    int64_t diamonds;
  };
  // The text is read in groups of three parts, type/code/amount, and only "Dia" groups count: the
  // second case gives 100 + 7 = 107 despite the group between them and the trailing slash. An
  // amount that is not a number, negative or missing counts as 0. In the last case the sum grows
  // too large, and the result is -1 instead of a total.
  const Case cases[] = {{"Dia/101/100", 100},
                        {"Dia/101/100/Currency/100/5/Dia/101/7/", 107},
                        {"Currency/101/100", 0},
                        {"Dia/101/lots", 0},
                        {"Dia/101/-5", 0},
                        {"Dia/101", 0},
                        {"", 0},
                        {"Dia/101/9007199254740991/Dia/101/1", -1}};
  for (const Case& c : cases) EXPECT_EQ(localserver::DiamondsOf(c.text), c.diamonds) << c.text;
}

TEST_F(MailEndpointsTest, SendsAppendMailsOnlyOnADevelopmentServer) {
  const engine::net::FormFields send{{"text_id", "123"}, {"text_param", "NPC@Mail"}, {"reward_type", ""},
                                     {"reward_code", ""}, {"reward_value", "Dia/101/99999"}};
  // The same form is sent before and after the restart, so the development option alone decides
  // between 403 and 200.
  EXPECT_EQ(Post("mail/send", send).status, 403);
  EXPECT_EQ(Mails().size(), 3u);

  Restart(true);
  auto r = Post("mail/send", send);
  ASSERT_EQ(r.status, 200) << r.body;
  std::vector<MailRecord> mails = Mails();
  ASSERT_EQ(mails.size(), 4u);
  // The new mail is appended after the three samples, so back() is the one just sent and its id
  // must be the one in the reply.
  EXPECT_EQ(Member(r), R"({"mail_id":)" + std::to_string(mails.back().id) + "}");
  EXPECT_EQ(mails.back().textParam, "NPC@Mail");
  EXPECT_EQ(mails.back().rewardValue, "Dia/101/99999");
  // The form has no expiry field, and a mail sent this way does not expire.
  EXPECT_EQ(mails.back().expireAt, -1);

  const std::string other = server->CreateSession("Other");
  const int64_t otherAccount = *server->AccountOf(other);
  engine::net::FormFields custom = send;
  // The player_id goes to the front so that custom[0] can be changed to an unknown player below.
  custom.insert(custom.begin(), {"player_id", std::to_string(otherAccount)});
  ASSERT_EQ(Post("mail/send/custom", custom).status, 200);
  EXPECT_EQ(MailStore(server->store()).Unclaimed(otherAccount).size(), 4u);
  // Our own box still has the three samples and the first send; the custom mail went only to the
  // named player.
  EXPECT_EQ(Mails().size(), 4u);
  custom[0].second = "999999";
  EXPECT_EQ(Post("mail/send/custom", custom).status, 404);
  // All the fields are there, but text_id is not a number. The last call has a valid text_id and
  // lacks the other fields; both are refused with 400.
  EXPECT_EQ(Post("mail/send", {{"text_id", "x"}, {"text_param", ""}, {"reward_type", ""}, {"reward_code", ""},
                               {"reward_value", ""}})
                .status,
            400);
  EXPECT_EQ(Post("mail/send", {{"text_id", "1"}}).status, 400);
}

TEST_F(MailEndpointsTest, UnreadableSampleMailsStopTheServerFromStarting) {
  WriteServerContent("server/mails.json", R"({"mails": [{"title": 5}]})");
  localserver::LocalServerOptions options;
  options.contentRoot = content.path();
  // The server is built by hand instead of through StartServer because this start is expected to
  // fail, so contentRoot has to be set here as well.
  localserver::LocalServer broken(options);
  std::string error;
  EXPECT_FALSE(broken.Start(&error));
  // The message must name the file, so that whoever edits the content can find what stopped the
  // start.
  EXPECT_NE(error.find("mails.json"), std::string::npos) << error;
}

}  // namespace
