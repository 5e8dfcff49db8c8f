// The reply envelope: payload, server message, checksums and the refetches they start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "server/EventLogic.h"
#include "server/OxtelService.h"
#include "server/http/HttpManager.h"
#include "server/http/Response.h"
#include "support/EngineFixture.h"

namespace {

using engine::net::HttpResponse;
using testing_support::EngineTest;

// Checks how a status and a body turn into a Response and when its checksums start a refetch. Read
// wraps both in an HttpResponse and builds the Response from it; building it also compares the
// event and urgent checksums with the remembered ones. SetUp replaces the two refetches with
// counters, so a refetch shows as a number. The remembered checksums outlive a single Response, so
// the order of the Read calls in a test matters.
class ResponseTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Response::SetRefetch([this] { ++eventPages; }, [this] { ++urgentNotices; });
  }
  static Response Read(int status, const std::string& body, Response::Type type = Response::Type::Json) {
    const HttpResponse reply = HttpResponse::Reply(status, body);
    return Response(type, &reply);
  }
  int eventPages = 0;
  int urgentNotices = 0;
};

// One body and what reading it must give. hasJson tells whether a payload is there at all; json is
// compared only then.
struct EnvelopeCase {
  const char* name;
  std::string body;
  bool hasJson;
  std::string json;  // Json as text when present
  std::string serverError;
  int64_t eventCheck = 0;
};

TEST_F(ResponseTest, ReadsTheEnvelopeMembers) {
  // A server message gets SERVER_ in front, so BANNED reads SERVER_BANNED; without one the error
  // is DATA_PARSE_ERROR even if the payload was read. The payload is the response member, or the
  // whole object when there is none. A member of the wrong type spoils the envelope: with response
  // [1] the whole object is kept and the message "m" is not used.
  const std::vector<EnvelopeCase> cases = {
      {"empty body", "", false, "", "DATA_PARSE_ERROR"},
      {"not json", "<html>", false, "", "DATA_PARSE_ERROR"},
      {"json but no object", "[1,2]", false, "", "DATA_PARSE_ERROR"},
      {"message only", R"({"message":"BANNED"})", true, R"({"message":"BANNED"})", "SERVER_BANNED"},
      {"response without message", R"({"response":{"a":1}})", true, R"({"a":1})", "DATA_PARSE_ERROR"},
      {"both", R"({"message":"ok","response":{"a":[1]},"event_check":7})", true, R"({"a":[1]})", "SERVER_ok", 7},
      {"response not an object", R"({"message":"m","response":[1]})", true, R"({"message":"m","response":[1]})",
       "DATA_PARSE_ERROR"},
      {"event_check not a number", R"({"event_check":"x","response":{}})", true,
       R"({"event_check":"x","response":{}})", "DATA_PARSE_ERROR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Response r = Read(200, c.body);
    // Success follows the status, not the body: even "<html>" with 200 counts as a success.
    EXPECT_TRUE(r.Success);
    EXPECT_EQ(r.StatusCode, 200);
    EXPECT_EQ(r.Message, "OK");
    EXPECT_EQ(r.Text, c.body);
    EXPECT_EQ(static_cast<bool>(r.Json), c.hasJson);
    if (c.hasJson) {
      EXPECT_EQ(r.Json.ToString(), c.json);
    }
    EXPECT_EQ(r.ServerErrorMessage, c.serverError);
    EXPECT_EQ(r.EventCheck, c.eventCheck);
  }
}

TEST_F(ResponseTest, ErrorRepliesAreReadToo) {
  const Response r = Read(422, R"({"message":"NOT_ENOUGH","event":"e1"})");
  EXPECT_FALSE(r.Success);
  EXPECT_EQ(r.StatusCode, 422);
  EXPECT_EQ(r.ServerErrorMessage, "SERVER_NOT_ENOUGH");
  EXPECT_EQ(r.EventChecksum, "e1");
  // A failed request still updates the remembered checksum.
  EXPECT_EQ(Response::RememberedEventChecksum(), "e1");
}

TEST_F(ResponseTest, TextRepliesKeepOnlyTheBody) {
  // The same members would be read from a Json reply; as Text they are neither parsed nor
  // remembered.
  const Response r = Read(200, R"({"event":"e9","message":"x"})", Response::Type::Text);
  EXPECT_EQ(r.Text, R"({"event":"e9","message":"x"})");
  EXPECT_FALSE(r.Json);
  EXPECT_EQ(r.EventChecksum, "");
  EXPECT_EQ(r.ServerErrorMessage, "");
  EXPECT_EQ(Response::RememberedEventChecksum(), "");
}

TEST_F(ResponseTest, NoReplyIsTheEmptyResponse) {
  const Response r(Response::Type::Json, nullptr);
  EXPECT_FALSE(r.Success);
  EXPECT_EQ(r.StatusCode, 0);
  // No value at all, which differs from an empty body: that one has a Text and the error
  // DATA_PARSE_ERROR.
  EXPECT_FALSE(r.Message.has_value());
  EXPECT_FALSE(r.Text.has_value());
  EXPECT_FALSE(r.Json);
  EXPECT_EQ(r.ServerErrorMessage, "");
  // A transfer that failed does pass a reply object, yet it reads like no reply.
  const HttpResponse failed = HttpResponse::Failure("refused");
  const Response f(Response::Type::Json, &failed);
  EXPECT_EQ(f.StatusCode, 0);
  EXPECT_FALSE(f.Text.has_value());
}

TEST_F(ResponseTest, TheEventChecksumPrimesThenRefetchesOncePerChange) {
  Read(200, R"({"response":{}})");
  EXPECT_EQ(Response::RememberedEventChecksum(), "");
  Read(200, R"({"event":"a"})");  // the first one only primes
  EXPECT_EQ(eventPages, 0);
  Read(200, R"({"event":"a"})");
  EXPECT_EQ(eventPages, 0);
  Read(200, R"({"event":"b"})");
  EXPECT_EQ(eventPages, 1);
  Read(500, R"({"event":"b"})");  // two replies with the same new checksum: one refetch
  EXPECT_EQ(eventPages, 1);
  Read(200, R"({"response":{}})");  // absent: nothing changes
  EXPECT_EQ(Response::RememberedEventChecksum(), "b");
  Read(200, R"({"event":"c"})");
  // Only the last value is remembered, so going back to "a" is a change again: b, c and a make
  // three refetches.
  Read(200, R"({"event":"a"})");
  EXPECT_EQ(eventPages, 3);
  EXPECT_EQ(urgentNotices, 0);
}

TEST_F(ResponseTest, TheUrgentChecksumWorksTheSameWay) {
  Read(200, R"({"urgent":"u1"})");
  EXPECT_EQ(urgentNotices, 0);
  // This reply has no urgent member, so "u1" stays remembered. Its event checksum is the first one
  // and only primes, which keeps eventPages at 0.
  const Response without = Read(200, R"({"event":"e"})");
  EXPECT_EQ(without.UrgentCheck, "");
  EXPECT_EQ(Response::RememberedUrgentChecksum(), "u1");
  Read(200, R"({"urgent":"u2"})");
  Read(200, R"({"urgent":"u2"})");
  EXPECT_EQ(urgentNotices, 1);
  EXPECT_EQ(eventPages, 0);
}

TEST_F(ResponseTest, RefetchesGoToTheEventListAndTheUrgentNotice) {
  StopHost();
  StartHost();  // fresh run: the default refetches
  using Fn = void (*)();
  // target() gives null when the function holds another type, such as the lambdas from SetUp, so
  // it is checked before it is dereferenced.
  ASSERT_NE(Response::EventRefetch().target<Fn>(), nullptr);
  EXPECT_EQ(*Response::EventRefetch().target<Fn>(), &EventLogic::EventPage);
  ASSERT_NE(Response::UrgentRefetch().target<Fn>(), nullptr);
  EXPECT_EQ(*Response::UrgentRefetch().target<Fn>(), &OxtelService::Check_Urgent);
}

TEST_F(ResponseTest, ARefetchIsUnderWayBeforeTheCallerSeesTheReply) {
  auto t = std::make_unique<engine::net::MemoryTransport>();
  auto* mem = t.get();
  engine::net::Http::SetTransport(std::move(t));
  HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
  mem->Reply("one", 200, R"({"event":"x1","response":{}})");
  mem->Reply("two", 200, R"({"event":"x2","response":{}})");
  // -1 means the callback never ran, 0 that it ran before the refetch.
  int seenAtCompletion = -1;
  HttpManager::Request("one", true, nullptr);
  // This frame delivers the first reply, so "x1" is remembered before "x2" arrives and counts as a
  // change.
  RunFrames(1);
  HttpManager::Request("two", true, [&](const Response&) { seenAtCompletion = eventPages; });
  RunFrames(1);
  EXPECT_EQ(seenAtCompletion, 1);
}

}  // namespace
