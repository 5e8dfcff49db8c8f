// The engine's HTTP pieces that need no sockets: form encoding and the in-memory transport.
#include <gtest/gtest.h>

#include <memory>

#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "support/EngineFixture.h"

namespace {

using engine::net::FormFields;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using engine::net::MemoryTransport;

// Encoding must survive a round trip: repeated names, their order and an empty value all come back
// from DecodeForm as they went in.
TEST(FormEncoding, KeepsOrderAndRepeatsAndEscapesEverythingButUnreserved) {
  const FormFields fields = {{"key", "a b"}, {"key", "x&y=z"}, {"user_data", R"({"cause":"Tip"})"}, {"e", ""}};
  const std::string body = engine::net::EncodeForm(fields);
  EXPECT_EQ(body, "key=a%20b&key=x%26y%3Dz&user_data=%7B%22cause%22%3A%22Tip%22%7D&e=");
  FormFields back;
  ASSERT_TRUE(engine::net::DecodeForm(body, back));
  EXPECT_EQ(back, fields);
  // Escaping works byte by byte, so one accented letter of two UTF-8 bytes becomes two escapes.
  EXPECT_EQ(engine::net::EncodeComponent("\xC3\xA9-_.~"), "%C3%A9-_.~");
}

TEST(FormEncoding, DecodingRejectsMalformedBodies) {
  FormFields out;
  EXPECT_TRUE(engine::net::DecodeForm("", out));
  EXPECT_TRUE(out.empty());
  // The decoder accepts more than the encoder writes: a plus sign is read as a space, and a name
  // without an equals sign gets an empty value.
  ASSERT_TRUE(engine::net::DecodeForm("a=1+2&b", out));
  EXPECT_EQ(out, (FormFields{{"a", "1 2"}, {"b", ""}}));
  // In order: an escape that is not hexadecimal, one cut short, an empty pair in the middle, an
  // empty name, and an empty pair at the end.
  for (const char* bad : {"a=%zz", "a=%4", "a=1&&b=2", "=1", "a=1&"}) EXPECT_FALSE(engine::net::DecodeForm(bad, out)) << bad;
}

TEST(HttpStatus, SuccessIsTwoHundredsOrNotModified) {
  EXPECT_TRUE(engine::net::IsSuccessStatus(200));
  EXPECT_TRUE(engine::net::IsSuccessStatus(299));
  EXPECT_TRUE(engine::net::IsSuccessStatus(304));
  EXPECT_FALSE(engine::net::IsSuccessStatus(300));
  EXPECT_FALSE(engine::net::IsSuccessStatus(0));
  EXPECT_FALSE(HttpResponse::NoStatus("x").success);
  // Delivered means that the server answered in some way, even without a status; only Failure
  // reports that no exchange took place.
  EXPECT_TRUE(HttpResponse::NoStatus("x").delivered);
  EXPECT_FALSE(HttpResponse::Failure("x").delivered);
}

class MemoryTransportTest : public testing_support::EngineTest {};

TEST_F(MemoryTransportTest, MatchesPathsByTheirEndAndTheLongestRegistration) {
  EXPECT_EQ(MemoryTransport::PathOf("http://h:8/api/a/b?x=1"), "/api/a/b");
  // A registration must start at a path segment, so "xdump/list" does not match. With a leading
  // slash it must equal the whole path.
  EXPECT_TRUE(MemoryTransport::Matches("http://h/api/dump/list", "dump/list"));
  EXPECT_FALSE(MemoryTransport::Matches("http://h/api/xdump/list", "dump/list"));
  EXPECT_TRUE(MemoryTransport::Matches("http://h/api/dump/list", "/api/dump/list"));
  EXPECT_FALSE(MemoryTransport::Matches("http://h/x/api/dump/list", "/api/dump/list"));

  MemoryTransport mem;
  // Both registrations match the URL; the longer one answers although the shorter was registered
  // first.
  mem.Reply("list", 200, "short");
  mem.Reply("dump/list", 200, "long");
  std::string got;
  HttpRequest r;
  r.url = "http://h/data/dump/list";
  mem.Send(r, [&](const HttpResponse& res) { got = res.body; });
  EXPECT_TRUE(got.empty());  // never inside Send
  RunFrames(1);
  EXPECT_EQ(got, "long");
  EXPECT_EQ(mem.CountTo("dump/list"), 1);
  EXPECT_EQ(mem.InFlight(), 0u);
}

TEST_F(MemoryTransportTest, ADestroyedTransportDropsItsPendingAnswers) {
  auto mem = std::make_unique<MemoryTransport>();
  bool called = false;
  HttpRequest r;
  r.url = "http://h/x";
  mem->Send(r, [&](const HttpResponse&) { called = true; });
  mem.reset();
  // One frame would be enough to deliver an answer, so two show that it was dropped and not merely
  // late.
  RunFrames(2);
  EXPECT_FALSE(called);
}

}  // namespace
