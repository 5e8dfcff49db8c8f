// Each endpoint of the local server over loopback HTTP: the reply shapes the client reads, the
// session rule, and bad input answered with 4xx without changing anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalServerFixture.h"
#include "engine/io/Compression.h"
#include "localserver/Tables.h"

namespace {

using engine::net::FormFields;
using engine::net::HttpResponse;
using testing_support::LocalServerTest;

class EndpointsTest : public LocalServerTest {
 protected:
  // The account's stored keys with their versions, as the server lists them. Tests use it to show
  // whether a save changed anything.
  std::string Versions(const std::optional<std::string>& who) {
    return Member(PostAs(who, "data/dump/list"));
  }
  // Dereferences the lookup directly, so cookie must belong to a session that the current server
  // knows.
  int64_t Account() { return *server->AccountOf(cookie); }
};

TEST_F(EndpointsTest, EveryEndpointNeedsAValidSession) {
  const std::vector<std::string> paths = {"model/list", "model/detail", "data/dump/list", "data/dump/load",
                                          "data/dump/save", "log/client", "util/time", "ranking/list",
                                          "ranking/put", "ranking/self"};
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    // Three ways to lack a session: no cookie, an unknown token, and a real token under the wrong
    // cookie name. "session=" is 8 characters long, so substr(8) leaves the bare token.
    for (const std::optional<std::string>& who :
         {std::optional<std::string>(), std::optional<std::string>("session=not-a-session"),
          std::optional<std::string>("other=" + cookie.substr(8))}) {
      // The save gets a JSON body and the others a form. These fields do not suit every path:
      // model/detail would answer them with 400 for a signed-in caller. A 401 everywhere shows
      // that the session is checked before the fields.
      HttpResponse r = path == "data/dump/save"
                           ? PostJson(path, R"([{"version":1,"data":"x","key":"Player"}])", who)
                           : PostAs(who, path, {{"type", "stage"}, {"score", "5"}});
      EXPECT_EQ(r.status, 401);
      EXPECT_EQ(r.reason, "Unauthorized");
      EXPECT_EQ(r.body, R"({"message":"UNAUTHORIZED"})");
    }
  }
  // Nothing reached the store.
  EXPECT_EQ(Versions(cookie), R"({"dump_version":{}})");
  EXPECT_TRUE(server->store().AuditLines().empty());
  // Rank 0 with score 0 stands for no score yet, so the refused ranking/put with score 5 left no
  // trace either.
  EXPECT_EQ(Member(Post("ranking/self", {{"type", "stage"}})), R"({"type":"stage","rank":0,"score":0})");
}

TEST_F(EndpointsTest, SuccessfulRepliesCarryTheEventChecksumAndThePayload) {
  HttpResponse r = Post("util/time");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.reason, "OK");
  EXPECT_EQ(Member(r), R"({"offset":0})");
  const std::string event = Member(r, "event");
  EXPECT_EQ(event.size(), 18u);  // a quoted 16-digit text
  // The checksum is the same on another endpoint, so it does not depend on the payload it travels
  // with.
  EXPECT_EQ(Member(Post("model/list"), "event"), event);
}

TEST_F(EndpointsTest, UtilTimeAnswersTheConfiguredOffset) {
  localserver::LocalServerOptions o;
  o.utcOffsetHours = 9;
  StartServer(o);
  // The cookie held so far came from the server that was just replaced, so a session is made on
  // the new one.
  cookie = server->CreateSession();
  EXPECT_EQ(Member(Post("util/time")), R"({"offset":9})");
}

TEST_F(EndpointsTest, ModelListGivesEveryTableWithAChecksumOfItsBytes) {
  WriteTable("bad-name", "[]");  // not a table key: left out
  const std::string furniture = R"([{"Index":1,"CodeName":"Sofa_01"},{"Index":2,"CodeName":"Lamp_02"}])";
  // The expected sums come from the same function the server offers, so this test pins which bytes
  // are summed and how the list is laid out, not the way the sum is computed.
  const int64_t sum = localserver::Tables::Checksum(furniture);
  HttpResponse r = Post("model/list");
  ASSERT_EQ(r.status, 200);
  // Tables come in key order and each checksum is a bare JSON number, not text.
  const std::string expected = R"({"model":[{"key":"Cookware","checksum":)" +
                               std::to_string(localserver::Tables::Checksum(R"([{"Index":10,"CodeName":"Grill"}])")) +
                               R"(},{"key":"Furniture","checksum":)" + std::to_string(sum) +
                               R"(},{"key":"Quest","checksum":)" + std::to_string(localserver::Tables::Checksum("[]")) +
                               "}]}";
  EXPECT_EQ(Member(r), expected);
  // A changed file changes its checksum, and only its own.
  WriteTable("Furniture", R"([{"Index":1,"CodeName":"Sofa_02"}])");
  // The running server reads the rewritten file for this call, without a restart. The old sum must
  // no longer appear anywhere in the list.
  const std::string after = Member(Post("model/list"));
  EXPECT_EQ(after.find(std::to_string(sum)), std::string::npos);
  EXPECT_NE(after.find(R"("key":"Quest")"), std::string::npos);
}

TEST_F(EndpointsTest, ChecksumsArePositiveAndExactInJson) {
  for (const std::string& bytes : std::vector<std::string>{"", "[]", "[{\"a\":1}]", std::string(100000, 'x')}) {
    const int64_t c = localserver::Tables::Checksum(bytes);
    EXPECT_GT(c, 0);
    // A double holds every whole number up to 2^53 exactly. A checksum below that survives a JSON
    // reader that turns all numbers into doubles.
    EXPECT_LT(c, int64_t{1} << 53);
  }
  EXPECT_NE(localserver::Tables::Checksum("[1]"), localserver::Tables::Checksum("[2]"));
}

TEST_F(EndpointsTest, ModelDetailAnswersEachRequestedTableUnderValue) {
  // Furniture is asked for twice but appears once in the reply, at the place of its first mention.
  HttpResponse r = Post("model/detail", {{"key", "Furniture"}, {"key", "Quest"}, {"key", "Furniture"}});
  ASSERT_EQ(r.status, 200);
  EXPECT_EQ(Member(r), R"({"Furniture":{"value":[{"Index":1,"CodeName":"Sofa_01"},{"Index":2,"CodeName":"Lamp_02"}]},)"
                       R"("Quest":{"value":[]}})");
}

TEST_F(EndpointsTest, ModelDetailRefusesBadRequests) {
  // This table exists but is not valid JSON. The request for it is well formed, so the answer is a
  // 500 and not a 4xx.
  WriteTable("Broken", "[{");
  struct Case {
    FormFields fields;
    int status;
    const char* message;
  };
  // A malformed key gets 400 and a well-formed one without a table gets 404, so the path-like key
  // is turned down for its form. One unknown key refuses the whole request: Furniture next to
  // Nothing yields no partial reply.
  const std::vector<Case> cases = {
      {{}, 400, "MISSING_FIELD"},
      {{{"key", "Nothing"}}, 404, "UNKNOWN_KEY"},
      {{{"key", "Furniture"}, {"key", "Nothing"}}, 404, "UNKNOWN_KEY"},
      {{{"key", "../tables/Furniture"}}, 400, "INVALID_KEY"},
      {{{"key", ""}}, 400, "INVALID_KEY"},
      {{{"key", "Furniture"}, {"table", "Furniture"}}, 400, "UNKNOWN_FIELD"},
      {{{"key", "Broken"}}, 500, "TABLE_UNREADABLE"},
  };
  for (const auto& c : cases) {
    HttpResponse r = Post("model/detail", c.fields);
    EXPECT_EQ(r.status, c.status) << c.message;
    EXPECT_EQ(r.body, std::string(R"({"message":")") + c.message + "\"}");
  }
}

TEST_F(EndpointsTest, DumpsRoundTripWithTheirVersionsAndTheNewestStays) {
  ASSERT_EQ(Versions(cookie), R"({"dump_version":{}})");
  HttpResponse saved = PostJson("data/dump/save", R"([{"version":1709294400,"data":"[{\"Index\":0}]","key":"Player"},)"
                                                  R"({"version":1709294000,"data":"H4sI","key":"Furniture"}])");
  EXPECT_EQ(saved.status, 200);
  EXPECT_EQ(Member(saved), "{}");
  // The list is in key order, although Player came first in the upload.
  EXPECT_EQ(Versions(cookie), R"({"dump_version":{"Furniture":1709294000,"Player":1709294400}})");

  // An older copy of a key is taken and left out, alone or behind a newer one of the same upload;
  // a newer or equal version replaces the stored one.
  struct Case {
    const char* body;
    const char* playerAfter;
  };
  // The cases run in this order on one account, each starting from what the last one left.
  // Versions 5 and 1709294399 lose to the stored 1709294400. Then 1709294500 is stored and
  // 1709294450 behind it is dropped. Last, an equal 1709294500 replaces "second" with "third".
  const std::vector<Case> cases = {
      {R"([{"version":5,"data":"stale","key":"Player"}])", R"({"key":"Player","version":1709294400,"data":"[{\"Index\":0}]"})"},
      {R"([{"version":1709294399,"data":"a second old","key":"Player"}])",
       R"({"key":"Player","version":1709294400,"data":"[{\"Index\":0}]"})"},
      {R"([{"version":1709294500,"data":"second","key":"Player"},{"version":1709294450,"data":"late","key":"Player"}])",
       R"({"key":"Player","version":1709294500,"data":"second"})"},
      {R"([{"version":1709294500,"data":"third","key":"Player"}])", R"({"key":"Player","version":1709294500,"data":"third"})"},
  };
  for (const Case& c : cases) {
    HttpResponse r = PostJson("data/dump/save", c.body);
    EXPECT_EQ(r.status, 200) << c.body;
    // A copy that was left out gets the same empty success as one that was stored, so the reply
    // does not say which happened. Only the load below shows it.
    EXPECT_EQ(Member(r), "{}") << c.body;
    EXPECT_EQ(Member(Post("data/dump/load", {{"key", "Player"}})), std::string(R"({"dump":[)") + c.playerAfter + "]}")
        << c.body;
  }

  // The reply follows the order of the request, skips a key with nothing stored and gives a
  // repeated key once.
  HttpResponse loaded = Post("data/dump/load", {{"key", "Player"}, {"key", "Missing"}, {"key", "Furniture"}, {"key", "Player"}});
  ASSERT_EQ(loaded.status, 200);
  EXPECT_EQ(Member(loaded), R"({"dump":[{"key":"Player","version":1709294500,"data":"third"},)"
                            R"({"key":"Furniture","version":1709294000,"data":"H4sI"}]})");
  // An empty list saves nothing and succeeds.
  EXPECT_EQ(PostJson("data/dump/save", "[]").status, 200);
  EXPECT_EQ(Versions(cookie), R"({"dump_version":{"Furniture":1709294000,"Player":1709294500}})");
}

// A database written before versions were checked may hold one beyond the calendar: it outranks
// nothing, so the device's next copy of the kind is stored.
TEST_F(EndpointsTest, AStoredVersionBeyondTheCalendarGivesWayToTheNextSave) {
  const auto account = server->AccountOf(cookie);
  ASSERT_TRUE(account);
  // Written straight to the store, because the save endpoint refuses such a version with 400. By
  // plain comparison this largest 64-bit value would beat every later save, and the account could
  // never replace its record.
  ASSERT_TRUE(server->store().SaveDumps(*account, {{"Player", 9223372036854775807, "forged"}}, 1));
  HttpResponse r = PostJson("data/dump/save", R"([{"version":1709294400,"data":"mine","key":"Player"}])");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(Member(Post("data/dump/load", {{"key", "Player"}})),
            R"({"dump":[{"key":"Player","version":1709294400,"data":"mine"}]})");
  // From then on the usual order holds.
  PostJson("data/dump/save", R"([{"version":1709294300,"data":"older","key":"Player"}])");
  EXPECT_EQ(Member(Post("data/dump/load", {{"key", "Player"}})),
            R"({"dump":[{"key":"Player","version":1709294400,"data":"mine"}]})");
}

TEST_F(EndpointsTest, AccountsSeeOnlyTheirOwnDumps) {
  PostJson("data/dump/save", R"([{"version":1,"data":"mine","key":"Player"}])");
  const std::string other = server->CreateSession("Other");
  EXPECT_EQ(Versions(other), R"({"dump_version":{}})");
  // Asking for a key that only another account holds gives an empty list, just as for a key nobody
  // saved.
  EXPECT_EQ(Member(PostAs(other, "data/dump/load", {{"key", "Player"}})), R"({"dump":[]})");
}

TEST_F(EndpointsTest, BadDumpSavesChangeNothing) {
  // The stored copy has version 1 and most of the bad uploads carry a higher one, so if any part
  // of them were taken it would replace "kept" and show in the final load.
  PostJson("data/dump/save", R"([{"version":1,"data":"kept","key":"Player"}])");
  // Two cases have a good first element and a bad second one. The upload is refused as a whole, so
  // every element must be checked before the first is stored. 253402300800 is one second past the
  // last version allowed.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not json", "[{"},
      {"not an array", R"({"version":2,"data":"x","key":"Player"})"},
      {"element not an object", R"([{"version":2,"data":"x","key":"Player"},3])"},
      {"missing data", R"([{"version":2,"key":"Player"}])"},
      {"data not text", R"([{"version":2,"data":[1],"key":"Player"}])"},
      {"version as text", R"([{"version":"2","data":"x","key":"Player"}])"},
      {"fractional version", R"([{"version":2.5,"data":"x","key":"Player"}])"},
      {"negative version", R"([{"version":-2,"data":"x","key":"Player"}])"},
      {"version zero", R"([{"version":0,"data":"x","key":"Player"}])"},
      {"version past the year 9999", R"([{"version":253402300800,"data":"x","key":"Player"}])"},
      {"largest 64-bit version", R"([{"version":9223372036854775807,"data":"x","key":"Player"}])"},
      {"version beyond 64 bits", R"([{"version":18446744073709551615,"data":"x","key":"Player"}])"},
      {"bad key", R"([{"version":2,"data":"x","key":"Pla yer"}])"},
      {"unknown member", R"([{"version":2,"data":"x","key":"Player","extra":1}])"},
      {"second bad", R"([{"version":2,"data":"x","key":"Player"},{"version":3,"data":"y"}])"},
  };
  for (const auto& [name, body] : cases) {
    HttpResponse r = PostJson("data/dump/save", body);
    EXPECT_EQ(r.status, 400) << name;
  }
  // The last second of the year 9999 is a version still.
  EXPECT_EQ(PostJson("data/dump/save", R"([{"version":253402300799,"data":"last","key":"Cookware"}])").status, 200);
  // A form body is not a dump list.
  HttpResponse form = Post("data/dump/save", {{"version", "2"}});
  // The body's type is refused before its fields are looked at, hence 415 and not 400.
  EXPECT_EQ(form.status, 415);
  EXPECT_EQ(Member(Post("data/dump/load", {{"key", "Player"}})), R"({"dump":[{"key":"Player","version":1,"data":"kept"}]})");
}

// Amounts no play makes are refused with the record, whichever road carries it (a save, a claim's
// records); a record within them is stored.
TEST_F(EndpointsTest, ARecordBeyondWhatPlayMakesIsRefused) {
  // Builds a one-element upload with data as a JSON string. Only quotes are escaped, so the data
  // passed in must hold no backslashes or control characters.
  auto record = [](const std::string& key, const std::string& data) {
    std::string text = data;
    // The inserted backslash pushes the quote one place on, so the search resumes two places
    // further. A step of one would find the same quote again and never end.
    for (std::size_t at = 0; (at = text.find('"', at)) != std::string::npos; at += 2) text.insert(at, "\\");
    return R"([{"version":1709294400,"key":")" + key + R"(","data":")" + text + R"("}])";
  };
  // The value goes in as written, so the caller decides its JSON type: "9999" with its own quotes
  // arrives as text, a bare 1.5 as a number.
  auto inventory = [](int index, const std::string& value) {
    return R"([{"Index":)" + std::to_string(index) + R"(,"value":)" + value + R"(,"owned":true,"notice":false}])";
  };
  struct Case {
    const char* what;
    std::string key, data;
    bool stored;
  };
  // Pairs on both sides of a limit show where it lies: item 200 may hold 10000 but not 99999, and
  // item 100 may hold 1E+33 but not 1e50. For item 102, 1e16 is above 2^53, about 9.007e15. The
  // compressed furniture must be unpacked to be judged, since 5 passes and 2000000000 does not.
  const std::vector<Case> cases = {
      {"an item at 9999", "PlayerInventory", inventory(200, R"("9999")"), true},
      {"an item bought at its cap", "PlayerInventory", inventory(200, R"("10000")"), true},
      {"an item at 99999", "PlayerInventory", inventory(200, R"("99999")"), false},
      {"an item in part", "PlayerInventory", inventory(200, "1.5"), false},
      {"an item below zero", "PlayerInventory", inventory(401, R"("-1")"), false},
      {"an item beyond any number", "PlayerInventory", inventory(401, R"("Infinity")"), false},
      {"coins of 1e50", "PlayerInventory", inventory(100, R"("1e50")"), false},
      {"coins of 1e33", "PlayerInventory", inventory(100, R"("1E+33")"), true},
      {"fish coins at 999,999,999", "PlayerInventory", inventory(102, R"("999999999")"), true},
      {"fish coins beyond 2^53", "PlayerInventory", inventory(102, R"("1e16")"), false},
      {"catnip below zero", "PlayerInventory", inventory(103, R"("-0.5")"), false},
      {"furniture held at 2,000,000,000, compressed", "Furniture",
       engine::Compression::CCompress(R"([{"Index":2001,"CodeName":"Sofa_01","HeldQty":2000000000,"TotalQty":1}])"), false},
      {"furniture held at 5, compressed", "Furniture",
       engine::Compression::CCompress(R"([{"Index":2001,"CodeName":"Sofa_01","HeldQty":5,"TotalQty":5}])"), true},
      {"furniture owned 10000 times", "Furniture", R"([{"Index":2001,"TotalQty":10000}])", false},
      {"the campfire in state 99", "Campfire", R"([{"Index":1,"State":99,"Count":0}])", false},
      {"the campfire with -4 pieces", "Campfire", R"([{"Index":1,"State":1,"Count":-4}])", false},
      {"the campfire burning", "Campfire", R"([{"Index":1,"State":1,"Count":4}])", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case signs in an account of its own, so the list checked at the end can hold nothing
    // but this case's record.
    const std::string who = server->CreateSession(c.what);
    HttpResponse r = PostJson("data/dump/save", record(c.key, c.data), who);
    EXPECT_EQ(r.status, c.stored ? 200 : 400) << r.body;
    if (!c.stored) {
      EXPECT_EQ(r.body, R"({"message":"INVALID_RECORD"})");
    }
    EXPECT_EQ(Member(PostAs(who, "data/dump/list")),
              c.stored ? R"({"dump_version":{")" + c.key + R"(":1709294400}})" : R"({"dump_version":{}})");
  }
}

TEST_F(EndpointsTest, DumpLoadNeedsWellFormedKeys) {
  // In turn: no key at all, a character that keys may not contain, a misspelt field name, and a
  // field sent to an endpoint that takes none.
  EXPECT_EQ(Post("data/dump/load").status, 400);
  EXPECT_EQ(Post("data/dump/load", {{"key", "a;b"}}).status, 400);
  EXPECT_EQ(Post("data/dump/load", {{"keys", "Player"}}).status, 400);
  EXPECT_EQ(Post("data/dump/list", {{"key", "Player"}}).status, 400);
}

TEST_F(EndpointsTest, ClientLogKeepsEachAuditLine) {
  const std::string data = R"({"prev_value":"10","change_value":"5","now_value":"15","cause":"CookwareTip"})";
  EXPECT_EQ(Post("log/client", {{"type", "item_earn"}, {"value", "Coin"}, {"user_data", data}}).status, 200);
  EXPECT_EQ(Post("log/client", {{"type", "DataLoad"}, {"value", "EmptyLocalData"}}).status, 200);
  const auto lines = server->store().AuditLines();
  // Asserted, not just expected, because the lines below index into the list.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].accountId, Account());
  EXPECT_EQ(lines[0].type, "item_earn");
  EXPECT_EQ(lines[0].value, "Coin");
  EXPECT_EQ(lines[0].userData, data);
  // The test clock counts milliseconds while audit lines are stamped in whole seconds.
  EXPECT_EQ(lines[0].at, kStartMs / 1000);
  // A field that was not sent is stored as absent, which stays distinct from an empty text.
  EXPECT_FALSE(lines[1].userData.has_value());
}

TEST_F(EndpointsTest, BadClientLogLinesAreRefused) {
  // In turn: no fields, no value, no type, an empty type, a type given twice and a field the
  // endpoint does not know.
  const std::vector<FormFields> cases = {
      {},
      {{"type", "item_earn"}},
      {{"value", "Coin"}},
      {{"type", ""}, {"value", "Coin"}},
      {{"type", "a"}, {"type", "b"}, {"value", "Coin"}},
      {{"type", "a"}, {"value", "Coin"}, {"level", "1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Post("log/client", c).status, 400);
  engine::net::HttpRequest raw = FormRequest("log/client", {}, cookie);
  // The body is set by hand to get a broken escape onto the wire: ZZ is not a pair of hex digits.
  // The form type set by FormRequest stays in place.
  raw.body = "type=item_earn&value=%ZZ";
  EXPECT_EQ(Exchange(raw).status, 400);
  EXPECT_TRUE(server->store().AuditLines().empty());
}

TEST_F(EndpointsTest, RankingKeepsTheBestScoreAndRanksByIt) {
  const std::string a = cookie;
  const std::string b = server->CreateSession("Bea");
  const std::string c = server->CreateSession("Cat");
  EXPECT_EQ(Member(PostAs(a, "ranking/put", {{"type", "stage"}, {"score", "300"}})), R"({"type":"stage","score":300,"rank":1})");
  // Moves the server's clock on by a second, so each score has its own time and the tie between a
  // and c at 300 has an earlier side.
  now += 1000;
  EXPECT_EQ(Member(PostAs(b, "ranking/put", {{"type", "stage"}, {"score", "500"}})), R"({"type":"stage","score":500,"rank":1})");
  now += 1000;
  PostAs(c, "ranking/put", {{"type", "stage"}, {"score", "300"}});  // ties rank after the earlier one
  // A lower score keeps the best one.
  EXPECT_EQ(Member(PostAs(b, "ranking/put", {{"type", "stage"}, {"score", "10"}})), R"({"type":"stage","score":500,"rank":1})");
  // Each type is a board of its own. If they were mixed, this 9999 would lift a above Bea's 500 on
  // the stage board.
  PostAs(a, "ranking/put", {{"type", "other"}, {"score", "9999"}});

  const int64_t ia = *server->AccountOf(a), ib = *server->AccountOf(b), ic = *server->AccountOf(c);
  auto entry = [](int rank, int64_t id, const char* name, int score) {
    return "{\"rank\":" + std::to_string(rank) + ",\"player_id\":" + std::to_string(id) + ",\"name\":\"" + name +
           "\",\"score\":" + std::to_string(score) + "}";
  };
  EXPECT_EQ(Member(Post("ranking/list", {{"type", "stage"}, {"start_offset", "0"}})),
            R"({"type":"stage","start_offset":0,"ranking":[)" + entry(1, ib, "Bea", 500) + "," +
                entry(2, ia, "Tester", 300) + "," + entry(3, ic, "Cat", 300) + "]}");
  // The offset skips entries but does not renumber them: with two skipped, Cat still has rank 3.
  EXPECT_EQ(Member(Post("ranking/list", {{"type", "stage"}, {"start_offset", "2"}})),
            R"({"type":"stage","start_offset":2,"ranking":[)" + entry(3, ic, "Cat", 300) + "]}");
  EXPECT_EQ(Member(PostAs(c, "ranking/self", {{"type", "stage"}})), R"({"type":"stage","rank":3,"score":300})");
}

TEST_F(EndpointsTest, BadRankingRequestsAreRefused) {
  // A score must be a whole number that fits: 1.5 is refused and not cut to 1, and
  // 99999999999999999999 is beyond 64 bits. Offsets may not be negative, and unknown fields are
  // refused here as elsewhere.
  const std::vector<std::pair<std::string, FormFields>> cases = {
      {"ranking/list", {{"type", "stage"}}},
      {"ranking/list", {{"type", "stage"}, {"start_offset", "-1"}}},
      {"ranking/list", {{"type", "stage"}, {"start_offset", "ten"}}},
      {"ranking/list", {{"type", "st age"}, {"start_offset", "0"}}},
      {"ranking/put", {{"type", "stage"}, {"score", "1.5"}}},
      {"ranking/put", {{"type", "stage"}, {"score", "99999999999999999999"}}},
      {"ranking/put", {{"score", "1"}}},
      {"ranking/self", {}},
      {"ranking/self", {{"type", "stage"}, {"score", "1"}}},
  };
  for (const auto& [path, fields] : cases) EXPECT_EQ(Post(path, fields).status, 400) << path;
  // The board is still empty, so none of the refused puts left a score behind.
  EXPECT_EQ(Member(Post("ranking/list", {{"type", "stage"}, {"start_offset", "0"}})),
            R"({"type":"stage","start_offset":0,"ranking":[]})");
}

TEST_F(EndpointsTest, UnknownPathsAndWrongBodiesGetTheEnvelope) {
  HttpResponse r = Post("player/nothing");
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.body, R"({"message":"NOT_FOUND"})");
  engine::net::HttpRequest json = FormRequest("util/time", {}, cookie);
  // This path exists and the session is valid, but the endpoint takes a form, so the JSON body
  // alone brings the 415.
  json.SetRawBody("{}", "application/json");
  EXPECT_EQ(Exchange(json).status, 415);
}

TEST_F(EndpointsTest, OversizedBodiesAreRefusedAndChangeNothing) {
  localserver::LocalServerOptions o;
  o.maxBodyBytes = 1024;
  StartServer(o);
  cookie = server->CreateSession();
  // The 2000 characters of data alone pass the limit of 1024 bytes, although the upload is
  // otherwise well formed.
  HttpResponse big = PostJson("data/dump/save", R"([{"version":1,"data":")" + std::string(2000, 'x') + R"(","key":"Player"}])");
  EXPECT_EQ(big.status, 413);
  EXPECT_EQ(big.body, R"({"message":"PAYLOAD_TOO_LARGE"})");
  EXPECT_EQ(Versions(cookie), R"({"dump_version":{}})");
  // The server goes on answering after the refusal, and a body within the limit is stored as
  // usual.
  EXPECT_EQ(PostJson("data/dump/save", R"([{"version":1,"data":"small","key":"Player"}])").status, 200);
}

TEST_F(EndpointsTest, StateSurvivesARestartOnTheSameFile) {
  testing_support::TempDir dir;
  localserver::LocalServerOptions o;
  // Both servers below are started with these options, so the second one opens the file the first
  // one wrote.
  o.databasePath = dir.path() + "/state.db";
  StartServer(o);
  cookie = server->CreateSession();
  PostJson("data/dump/save", R"([{"version":7,"data":"x","key":"Player"}])");
  Post("log/client", {{"type", "t"}, {"value", "v"}});
  UseCurl();  // drop the kept connection to the stopped server
  StartServer(o);
  // No new session is made after the restart. The old cookie still works, so sessions are kept in
  // the file along with the dumps and audit lines.
  EXPECT_EQ(Versions(cookie), R"({"dump_version":{"Player":7}})");
  EXPECT_EQ(server->store().AuditLines().size(), 1u);
}

}  // namespace
