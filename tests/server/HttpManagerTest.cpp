// The request layer against the in-memory transport: sites, numbering, the three parameter
// roads, what goes on the wire, the timing lines and the failure cases.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/MemoryTransport.h"
#include "server/Sites.h"
#include "server/http/HttpManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::net::FormFields;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using engine::net::MemoryTransport;
using testing_support::EngineTest;

// Each test begins with one registered site, Main, and one answered path, "ok". The other site
// types have no address, and several tests lean on that to reach the missing-site branch.
class HttpManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto t = std::make_unique<MemoryTransport>();
    // The raw pointer has to be taken before the move: afterwards t is null and Http owns the
    // transport.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    // Init forgets the registered sites. SetSite ignores a second address for the same type, so
    // without this call an address left by an earlier test in the process could win over the one
    // below.
    HttpManager::Init();
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/api/");
    mem->Reply("ok", 200, R"({"response":{"n":1}})");
  }

  // Starts a call and returns the slot its completion fills.
  std::shared_ptr<std::optional<Response>> Capture() { return std::make_shared<std::optional<Response>>(); }
  // The lambda holds its own share of the slot, so the slot outlives whichever side lets go first.
  // An empty optional afterwards means the completion did not run, which a default Response could
  // not show.
  static HttpManager::Completion Into(const std::shared_ptr<std::optional<Response>>& slot) {
    return [slot](const Response& r) { *slot = r; };
  }

  // Not owned. It is good only while the transport made in SetUp stays installed; a test that
  // installs another one must keep its own pointer.
  MemoryTransport* mem = nullptr;
};

TEST_F(HttpManagerTest, SitesKeepTheFirstAddressUntilInit) {
  HttpManager::SetSite(HttpManager::Type::Main, "http://other.test/");
  EXPECT_EQ(HttpManager::Site(HttpManager::Type::Main), "http://game.test/api/");
  HttpManager::Init();
  EXPECT_EQ(HttpManager::Site(HttpManager::Type::Main), std::nullopt);
  HttpManager::SetSite(HttpManager::Type::Main, "http://other.test/");
  EXPECT_EQ(HttpManager::Site(HttpManager::Type::Main), "http://other.test/");
}

TEST_F(HttpManagerTest, BuildSitesAreSettingsWithATrailingSlash) {
  // Main was registered in SetUp, and a first address wins, so RegisterGameServer below would
  // change nothing without this Init.
  HttpManager::Init();
  Sites::Set(true, {"http://gate.dev/v1", "http://reward.dev/"});
  Sites::Set(false, {"http://gate.live/", "http://reward.live"});
  EXPECT_EQ(Sites::Get(false).reward, "http://reward.live/");
  Sites::RegisterServiceGate(true);
  Sites::RegisterReward(false);
  Sites::RegisterGameServer("http://127.0.0.1:9000");
  EXPECT_EQ(HttpManager::Site(HttpManager::Type::Service), "http://gate.dev/v1/");
  EXPECT_EQ(HttpManager::Site(HttpManager::Type::Reward), "http://reward.live/");
  EXPECT_EQ(HttpManager::Site(HttpManager::Type::Main), "http://127.0.0.1:9000/");
  EXPECT_EQ(HttpManager::Site(HttpManager::Type::IpApi), std::nullopt);
}

TEST_F(HttpManagerTest, RequestsAreNumberedFromOneWhenTheirRequestObjectIsMade) {
  auto a = Capture(), b = Capture();
  HttpManager::Request("ok", true, Into(a));
  // A type without a site fails before a request object exists: no number is used.
  HttpManager::Request(HttpManager::Type::Service, "gate/info", HttpParams{}, true, Into(b));
  EXPECT_TRUE(LogContains("<color=red>Comm.newBuilder site not exist\tService</color>"));
  HttpManager::Request("ok", true, Into(b));
  RunFrames(1);
  ASSERT_TRUE(a->has_value());
  ASSERT_TRUE(b->has_value());
  // The times count simulated frames, not wall time. One frame gives 16 ms, two give 33 and three
  // give 50 in this file, which fits frames of a sixtieth of a second with the fraction cut off.
  EXPECT_TRUE(LogContains("[Comm #1] Success! 16ms\tOK"));
  EXPECT_TRUE(LogContains("[Comm #2] Success! 16ms\tOK"));
  EXPECT_FALSE(LogContains("[Comm #3]"));
  EXPECT_EQ(mem->CountTo("gate/info"), 0);
}

// Both roads log the missing site and return without sending or calling back. A caller that waits
// for its completion to clear some state would wait for ever, so the site must be registered
// before the call.
TEST_F(HttpManagerTest, ACallWithoutASiteNeverCompletes) {
  HttpManager::Init();
  bool called = false;
  HttpManager::RequestJson("data/dump/save", "[]", true, [&](const Response&) { called = true; });
  HttpManager::RequestArray("model/detail", HttpManager::MakeParam("key", "A"), true,
                            [&](const Response&) { called = true; });
  RunFrames(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(LogCount("Comm.newBuilder site not exist\tMain"), 2);
  EXPECT_TRUE(mem->Requests().empty());
}

TEST_F(HttpManagerTest, BuilderRoadSendsEachKeyOnceAtItsFirstPlaceWithTheLastValue) {
  // The arguments are read as pairs. "key" takes the value A, then B replaces it without moving it
  // behind "n"; "skip" has a null value and "x" has a null key, so both pairs are left out. The
  // number 5 goes out as text, giving key=B&n=5.
  HttpManager::Request("ok", HttpManager::MakeParam("key", "A", "n", 5, "key", "B", "skip", nullptr, nullptr, "x"),
                       true, nullptr);
  // No frame has run yet: the transport records a request at the moment it is sent, and only the
  // answer waits for a frame.
  ASSERT_EQ(mem->Requests().size(), 1u);
  const HttpRequest& r = mem->Requests()[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.url, "http://game.test/api/ok");
  EXPECT_TRUE(r.isForm);
  EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(r.form, (FormFields{{"key", "B"}, {"n", "5"}}));
  EXPECT_EQ(r.body, "key=B&n=5");
  EXPECT_EQ(r.maxResponseBytes, 99999999u);
  EXPECT_TRUE(r.headers.empty());
}

TEST_F(HttpManagerTest, BuilderRoadWithAnOddArrayLogsAndSendsAnEmptyForm) {
  // Three items do not form pairs, so the whole array is refused, including the complete pair
  // "type", "a". The request itself is still sent.
  HttpManager::Request("ok", HttpManager::MakeParam("type", "a", "value"), true, nullptr);
  EXPECT_TRUE(LogContains("<color=red>RequestBuilder\taddParamArray\todds_number_param</color>"));
  ASSERT_EQ(mem->Requests().size(), 1u);
  EXPECT_TRUE(mem->Requests()[0].isForm);
  EXPECT_TRUE(mem->Requests()[0].form.empty());
  EXPECT_EQ(mem->Requests()[0].body, "");
}

TEST_F(HttpManagerTest, RequestRoadKeepsRepeatedKeysInOrder) {
  // RequestArray differs from the builder road in keeping all three "key" pairs. The form holds
  // the raw values; escaping happens only in the body, where the space becomes %20 and the
  // ampersand %26, so the latter cannot be read as the start of another pair.
  HttpManager::RequestArray("model/detail", HttpManager::MakeParam("key", "Furniture", "key", "Cookware", "key", "A B&C"),
                            true, nullptr);
  ASSERT_EQ(mem->Requests().size(), 1u);
  const HttpRequest& r = mem->Requests()[0];
  EXPECT_EQ(r.form, (FormFields{{"key", "Furniture"}, {"key", "Cookware"}, {"key", "A B&C"}}));
  EXPECT_EQ(r.body, "key=Furniture&key=Cookware&key=A%20B%26C");
}

TEST_F(HttpManagerTest, RequestRoadRejectsEmptyOrOddArraysAndDropsMissingValues) {
  // An empty array counts as invalid on this road, just like an odd one, and each logs one line.
  // Neither stops the request, so three requests go out in this test.
  HttpManager::RequestArray("ok", HttpParams{}, true, nullptr);
  HttpManager::RequestArray("ok", HttpManager::MakeParam("key"), true, nullptr);
  EXPECT_EQ(LogCount("<color=red>Request\taddArrayParam\tinvalid_param</color>"), 2);
  // A missing value costs only its own pair: a and c still go out in order, and the log gets one
  // line for the dropped pair.
  HttpManager::RequestArray("ok", HttpManager::MakeParam("key", "a", "key", std::optional<std::string>(), "key", "c"),
                            true, nullptr);
  EXPECT_EQ(LogCount("<color=red>Request\taddArrayParam\thave_null_param</color>"), 1);
  ASSERT_EQ(mem->Requests().size(), 3u);
  EXPECT_TRUE(mem->Requests()[0].form.empty());
  EXPECT_TRUE(mem->Requests()[1].form.empty());
  EXPECT_EQ(mem->Requests()[2].form, (FormFields{{"key", "a"}, {"key", "c"}}));
}

TEST_F(HttpManagerTest, JsonBodiesGoOutUnchangedWithTheirContentType) {
  const std::string body = R"([{"version":1,"data":"[]","key":"Player"}])";
  HttpManager::RequestJson("data/dump/save", body, true, nullptr);
  // An empty body is still sent, and still as JSON; it does not turn into an empty form.
  HttpManager::RequestJson("data/dump/save", "", true, nullptr);
  ASSERT_EQ(mem->Requests().size(), 2u);
  for (const auto& r : mem->Requests()) {
    EXPECT_FALSE(r.isForm);
    EXPECT_EQ(r.contentType, "application/json; charset=UTF-8");
    EXPECT_TRUE(r.form.empty());
  }
  EXPECT_EQ(mem->Requests()[0].body, body);
  EXPECT_EQ(mem->Requests()[1].body, "");
}

TEST_F(HttpManagerTest, TheActionIsAppendedUnescaped) {
  // The question mark and ampersand reach the URL as written, so a caller that puts parameters
  // into the action must escape their values itself.
  HttpManager::Request("cash/use?type=3&sub_id=12", true, nullptr);
  ASSERT_EQ(mem->Requests().size(), 1u);
  EXPECT_EQ(mem->Requests()[0].url, "http://game.test/api/cash/use?type=3&sub_id=12");
}

TEST_F(HttpManagerTest, RequestFieldsRecordWhatWasBuilt) {
  auto builder = HttpManager::MakeRequestBuilder(HttpManager::Type::Main);
  ASSERT_TRUE(builder);
  // The second "type" replaces item_earn in its first place, so the recorded string is
  // type=x&value=Coin.
  builder->SetAction("log/client").AddParam("type", "item_earn").AddParam("value", "Coin").AddParam("type", "x");
  ::Request r = builder->Build();
  EXPECT_EQ(r.ID, 1);
  EXPECT_EQ(r.Uri, "http://game.test/api/log/client");
  EXPECT_EQ(r.ParamString, "type=x&value=Coin");
  EXPECT_EQ(r.RequestType, ::Request::ParamType::KeyValue);
  auto json = HttpManager::MakeRequestBuilder(HttpManager::Type::Main);
  json->SetAction("a").SetRequestType(::Request::ParamType::Json).AddParamJson("{}");
  ::Request j = json->Build();
  // Nothing has been sent here, yet the second built request has number 2: numbers are used up by
  // building, not by sending.
  EXPECT_EQ(j.ID, 2);
  EXPECT_EQ(j.ParamString, "{}");
  // A JSON request has no parameter list at all, which differs from a list that is empty; its text
  // is kept in ParamString.
  EXPECT_FALSE(j.ParamList.has_value());
  EXPECT_FALSE(HttpManager::MakeRequestBuilder(HttpManager::Type::Reward).has_value());
}

struct OutcomeCase {
  // More than a label for the trace: the loop compares it with "unreachable" and "missing" to
  // choose further checks, so renaming a row changes which of them run.
  const char* name;
  HttpResponse reply;
  // The two no-status rows differ in this flag alone. With true a second, nearly empty red line
  // follows the first; with false it does not.
  bool useDefaultFail;
  bool success;
  int status;
  std::vector<std::string> lines;  // the lines written after the exchange, in order
};

TEST_F(HttpManagerTest, EveryOutcomeCompletesWithAResponseAndItsLine) {
  const std::vector<OutcomeCase> cases = {
      {"ok", HttpResponse::Reply(200, "{}"), true, true, 200, {"[Comm #1] Success! 33ms\tOK"}},
      {"not-modified", HttpResponse::Reply(304, ""), true, true, 304, {"[Comm #1] Success! 33ms\tNot Modified"}},
      {"missing",
       HttpResponse::Reply(404, R"({"message":"NOT_FOUND"})"),
       true,
       false,
       404,
       {"<color=red>[Comm #1] Fail! 404 33ms\tNot Found</color>"}},
      {"no-status",
       HttpResponse::NoStatus("Empty reply from server"),
       true,
       false,
       0,
       {"<color=red>[Comm #1] StatusCode is 0! Empty reply from server 33ms\t</color>", "<color=red>\t</color>"}},
      {"no-status-quiet",
       HttpResponse::NoStatus("Empty reply from server"),
       false,
       false,
       0,
       {"<color=red>[Comm #1] StatusCode is 0! Empty reply from server 33ms\t</color>"}},
      {"unreachable",
       HttpResponse::Failure("Could not connect to server"),
       true,
       false,
       0,
       {"<color=red>[Comm #1] Error! invalid uri! 33ms\tCould not connect to server</color>"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row expects number 1 and compares the entire log, so each needs a fresh host. The
    // transport and the site are then set up again, and the fixture's mem is not used in this
    // test.
    StopHost();
    StartHost();
    auto t = std::make_unique<MemoryTransport>();
    MemoryTransport* m = t.get();
    engine::net::Http::SetTransport(std::move(t));
    // Two frames of delay separate sending from completion, so the first RunFrames must leave the
    // slot empty. They also account for the 33 ms in the expected lines.
    m->SetDelayFrames(2);
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    m->On("call", [reply = c.reply](const HttpRequest&) { return reply; });
    auto slot = Capture();
    HttpManager::Request("call", c.useDefaultFail, Into(slot));
    RunFrames(1);
    EXPECT_FALSE(slot->has_value()) << "completes in a later frame, not at once";
    RunFrames(1);
    ASSERT_TRUE(slot->has_value());
    const Response& r = **slot;
    EXPECT_EQ(r.Success, c.success);
    EXPECT_EQ(r.StatusCode, c.status);
    EXPECT_EQ(LogLines(), c.lines);
    // Status 0 occurs both when the server answered without a status and when it could not be
    // reached. Text tells them apart: it is present in the first case and absent in the second.
    if (std::string(c.name) == "unreachable") {
      EXPECT_FALSE(r.Message.has_value());
      EXPECT_FALSE(r.Text.has_value());
      EXPECT_FALSE(r.Json);
    } else {
      EXPECT_TRUE(r.Text.has_value());
    }
    if (std::string(c.name) == "missing") {
      // The server's own message, NOT_FOUND, is given the prefix SERVER_. The JSON of this failed
      // answer is the whole body.
      EXPECT_EQ(r.ServerErrorMessage, "SERVER_NOT_FOUND");
      ASSERT_TRUE(r.Json);
      EXPECT_EQ(r.Json.ToString(), R"({"message":"NOT_FOUND"})");
    }
  }
}

TEST_F(HttpManagerTest, SeveralRequestsInFlightCompleteInTheirOwnFrames) {
  mem->On("slow", [](const HttpRequest&) { return HttpResponse::Reply(200, R"({"response":{"who":"slow"}})"); });
  std::vector<std::string> order;
  // For a successful answer Json is already the content of "response", so "who" is read directly.
  // The "ok" reply has only "n" there, so its "who" is missing and it is noted as "ok".
  auto note = [&order](const Response& r) { order.push_back(r.Json["who"].Missing() ? "ok" : "slow"); };
  mem->SetDelayFrames(3);
  HttpManager::Request("slow", true, note);
  // The delay applies to requests sent after the call, so "slow" keeps its three frames and "ok"
  // gets one.
  mem->SetDelayFrames(1);
  HttpManager::Request("ok", true, note);
  EXPECT_EQ(mem->InFlight(), 2u);
  RunFrames(2);
  // Replies keep the order they were sent in: the second waits behind the first.
  EXPECT_TRUE(order.empty());
  RunFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"slow", "ok"}));
  EXPECT_TRUE(LogContains("[Comm #1] Success! 50ms\tOK"));
  // The second request needed only one frame, but its time includes the wait behind the first, so
  // it also reports 50 ms.
  EXPECT_TRUE(LogContains("[Comm #2] Success! 50ms\tOK"));
}

// The inner request is sent while the first completion is still running. Its answer waits for the
// following frame, so the count goes to 1 and then 2 rather than straight to 2.
TEST_F(HttpManagerTest, ACompletionMayStartTheNextRequest) {
  int done = 0;
  HttpManager::Request("ok", true, [&](const Response&) {
    ++done;
    HttpManager::Request("ok", true, [&](const Response&) { ++done; });
  });
  RunFrames(1);
  EXPECT_EQ(done, 1);
  RunFrames(1);
  EXPECT_EQ(done, 2);
}

TEST_F(HttpManagerTest, UnhandledPathsAnswerNotFound) {
  auto slot = Capture();
  HttpManager::Request("nothing/here", true, Into(slot));
  RunFrames(1);
  ASSERT_TRUE(slot->has_value());
  EXPECT_EQ((*slot)->StatusCode, 404);
  // This 404 comes from the transport itself, as no registration matches the path. It gives
  // DATA_PARSE_ERROR, where the 404 with a JSON message in the outcome table gave
  // SERVER_NOT_FOUND.
  EXPECT_EQ((*slot)->ServerErrorMessage, "DATA_PARSE_ERROR");
}

}  // namespace
