// The curl transport against the in-process local server: exchanges complete in frames, several
// at once, cookies are kept for the run, and failures are told apart. Then the request layer on
// top of it, including a server that is down.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LocalServerFixture.h"
#include "server/http/HttpManager.h"

namespace {

using engine::net::FormFields;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using testing_support::LocalServerTest;

// A loopback port with nothing listening on it.
int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed struct leaves sin_port at 0, which asks the kernel to pick a free port when the
  // socket is bound. The number it picked is known only after getsockname has written it back into
  // the same struct.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

class CurlTransportTest : public LocalServerTest {};

TEST_F(CurlTransportTest, SeveralExchangesInFlightCompleteInLaterFrames) {
  std::vector<std::string> done;
  // The completion runs in a later frame, after this lambda's parameters are gone, so it holds its
  // own copy of tag. It refers to done, which lives until the test ends.
  auto send = [&](const std::string& path, FormFields fields, const std::string& tag) {
    engine::net::Http::Send(FormRequest(path, std::move(fields), cookie), [&done, tag](const HttpResponse& r) {
      done.push_back(tag + ":" + std::to_string(r.status));
    });
  };
  send("model/list", {}, "list");
  // The same field name appears twice here, so the fields must be kept as a list of pairs. A map
  // would drop one of the two tables.
  send("model/detail", {{"key", "Furniture"}, {"key", "Cookware"}}, "detail");
  send("util/time", {}, "time");
  send("model/detail", {{"key", "Nothing"}}, "missing");
  EXPECT_EQ(curl->InFlight(), 4u);
  EXPECT_TRUE(done.empty());  // nothing completes inside Send
  ASSERT_TRUE(RunUntil([&] { return done.size() == 4; }, 20));
  EXPECT_EQ(curl->InFlight(), 0u);
  // Exchanges in flight may finish in any order, so the results are sorted before the comparison.
  // The 404 counts as a completed exchange like the others.
  std::sort(done.begin(), done.end());
  EXPECT_EQ(done, (std::vector<std::string>{"detail:200", "list:200", "missing:404", "time:200"}));
}

TEST_F(CurlTransportTest, RepeatedFormKeysArriveInOrder) {
  HttpResponse r = Post("model/detail", {{"key", "Quest"}, {"key", "Cookware"}});
  ASSERT_EQ(r.status, 200);
  EXPECT_TRUE(r.success);
  // The reply lists Quest before Cookware, as asked. Alphabetical order would put Cookware first,
  // so a server or transport that sorted the keys would fail here.
  EXPECT_EQ(Member(r), R"({"Quest":{"value":[]},"Cookware":{"value":[{"Index":10,"CodeName":"Grill"}]}})");
}

TEST_F(CurlTransportTest, TheCookieJarKeepsTheSessionForTheRun) {
  // Without a cookie of our own the jar is empty: refused.
  EXPECT_EQ(PostAs(std::nullopt, "data/dump/list").status, 401);
  // This call also carries no cookie of its own. The reply sets one, and the only place it can be
  // kept for the next call is the transport's jar.
  HttpResponse signedIn = PostAs(std::nullopt, "test/session", {{"name", "Jar"}});
  ASSERT_EQ(signedIn.status, 200);
  // From now on the transport sends the cookie the server set.
  HttpResponse list = PostAs(std::nullopt, "data/dump/list");
  EXPECT_EQ(list.status, 200);
  EXPECT_EQ(Member(list), R"({"dump_version":{}})");
  const auto cookies = curl->Cookies();
  ASSERT_EQ(cookies.size(), 1u);
  EXPECT_NE(cookies[0].find("127.0.0.1"), std::string::npos);
  EXPECT_NE(cookies[0].find("session"), std::string::npos);
  // A new run starts with an empty jar.
  UseCurl();
  EXPECT_EQ(PostAs(std::nullopt, "data/dump/list").status, 401);
}

TEST_F(CurlTransportTest, NothingListeningIsAFailureWithoutResponse) {
  HttpRequest r;
  r.url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/util/time";
  r.SetForm({});
  HttpResponse res = Exchange(r);
  // With no response there is no status to read, so delivered is false and status stays 0. That is
  // how a caller tells this from a refusal such as 401, where a reply did arrive.
  EXPECT_FALSE(res.delivered);
  EXPECT_FALSE(res.success);
  EXPECT_EQ(res.status, 0);
  EXPECT_FALSE(res.error.empty());
}

TEST_F(CurlTransportTest, AddressesThatCannotBeUsedFailInAFrameToo) {
  // Two schemes other than http, and a port above 65535. libcurl itself knows the file scheme, so
  // the last address must be refused and not read from disk.
  for (const char* url : {"ftp://127.0.0.1/x", "http://127.0.0.1:99999/x", "file:///etc/hostname"}) {
    HttpRequest r;
    r.url = url;
    bool done = false;
    engine::net::Http::Send(r, [&](const HttpResponse& res) {
      done = true;
      EXPECT_FALSE(res.delivered) << url;
      EXPECT_EQ(res.status, 0);
    });
    // An address that could be rejected on the spot must still not complete inside Send. Callers
    // can then rely on the completion running after Send has returned, for failures as well.
    EXPECT_FALSE(done);
    EXPECT_TRUE(RunUntil([&] { return done; }, 5)) << url;
  }
}

TEST_F(CurlTransportTest, AReplyBeyondTheLimitIsNotASuccess) {
  std::string rows = "[";
  // Each entry takes 12 characters with its quotes, so the table is 500 * 12 + 499 commas + 2
  // brackets = 6501 bytes, well past the limit of 1000 set below.
  for (int i = 0; i < 500; ++i) rows += (i ? "," : "") + std::string("\"0123456789\"");
  WriteTable("Big", rows + "]");
  HttpRequest r = FormRequest("model/detail", {{"key", "Big"}}, cookie);
  r.maxResponseBytes = 1000;
  HttpResponse res = Exchange(r);
  // The server did answer, so delivered and the status 200 stand. Only success turns false, and
  // the error text names the limit that was passed.
  EXPECT_TRUE(res.delivered);
  EXPECT_EQ(res.status, 200);
  EXPECT_FALSE(res.success);
  EXPECT_NE(res.error.find("1000 bytes"), std::string::npos);
}

class RequestLayerTest : public LocalServerTest {
 protected:
  void SetUp() override {
    // The base class comes first because BaseUrl needs the server that it starts.
    LocalServerTest::SetUp();
    HttpManager::SetSite(HttpManager::Type::Main, server->BaseUrl());
  }
  // Runs frames until the slot is filled or the limit is reached. The result is empty if no reply
  // came, so callers assert on it before reading it.
  std::optional<Response> Wait(const std::shared_ptr<std::optional<Response>>& slot) {
    RunUntil([&] { return slot->has_value(); }, 20);
    return *slot;
  }
  // The completion shares ownership of the slot, so a reply that arrives after the test has
  // stopped waiting still writes to live memory.
  static HttpManager::Completion Into(const std::shared_ptr<std::optional<Response>>& slot) {
    return [slot](const Response& r) { *slot = r; };
  }
};

TEST_F(RequestLayerTest, TheCookieTravelsWithEveryCallAfterSignIn) {
  auto first = std::make_shared<std::optional<Response>>();
  HttpManager::Request("data/dump/list", true, Into(first));
  auto r = Wait(first);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->StatusCode, 401);
  EXPECT_EQ(r->ServerErrorMessage, "SERVER_UNAUTHORIZED");
  // The number in the log counts the calls of this test: list is 1, session 2, save 3 and load 4,
  // which is the number looked for at the end.
  EXPECT_TRUE(LogContains("<color=red>[Comm #1] Fail! 401 "));

  auto session = std::make_shared<std::optional<Response>>();
  HttpManager::Request("test/session", true, Into(session));
  ASSERT_TRUE(Wait(session));

  auto save = std::make_shared<std::optional<Response>>();
  HttpManager::RequestJson("data/dump/save", R"([{"version":12,"data":"[]","key":"Player"}])", true, Into(save));
  ASSERT_TRUE(Wait(save));
  EXPECT_TRUE((*save)->Success);
  auto load = std::make_shared<std::optional<Response>>();
  HttpManager::RequestArray("data/dump/load", HttpManager::MakeParam("key", "Player", "key", "Cookware"), true,
                            Into(load));
  auto loaded = Wait(load);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->Success);
  // Cookware was asked for too but never saved, so it is left out of the reply and is not an
  // error.
  EXPECT_EQ(loaded->Json.ToString(), R"({"dump":[{"key":"Player","version":12,"data":"[]"}]})");
  EXPECT_FALSE(loaded->EventChecksum.empty());
  EXPECT_EQ(Response::RememberedEventChecksum(), loaded->EventChecksum);
  EXPECT_TRUE(LogContains("[Comm #4] Success! "));
}

TEST_F(RequestLayerTest, ServerDownEveryCallCompletesWithStatusZero) {
  server->Stop();
  HttpManager::Init();
  HttpManager::SetSite(HttpManager::Type::Main, "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
  std::vector<std::shared_ptr<std::optional<Response>>> slots;
  // Each call gets a slot of its own. Filling the vector with copies of one pointer would make the
  // four calls overwrite a single result.
  for (int i = 0; i < 4; ++i) slots.push_back(std::make_shared<std::optional<Response>>());
  HttpManager::Request("model/list", true, Into(slots[0]));
  HttpManager::Request("log/client", HttpManager::MakeParam("type", "t", "value", "v"), true, Into(slots[1]));
  HttpManager::RequestArray("model/detail", HttpManager::MakeParam("key", "Furniture"), true, Into(slots[2]));
  HttpManager::RequestJson("data/dump/save", "[]", true, Into(slots[3]));
  ASSERT_TRUE(RunUntil([&] {
    for (auto& s : slots)
      if (!s->has_value()) return false;
    return true;
  }, 20));
  for (int i = 0; i < 4; ++i) {
    // The first star goes through the shared pointer, the second through the optional. The wait
    // above has already asserted that every slot holds a value.
    const Response& r = **slots[i];
    EXPECT_FALSE(r.Success);
    EXPECT_EQ(r.StatusCode, 0);
    EXPECT_FALSE(r.Message.has_value());
    EXPECT_FALSE(r.Json);
    // Exactly one error line per call, numbered from 1 in the order the calls were made.
    EXPECT_EQ(LogCount("[Comm #" + std::to_string(i + 1) + "] Error! invalid uri! "), 1);
  }
  // No default failure line follows an exchange that got no response.
  for (const auto& line : LogLines()) EXPECT_NE(line.rfind("<color=red>\t", 0), 0u) << line;
}

}  // namespace
