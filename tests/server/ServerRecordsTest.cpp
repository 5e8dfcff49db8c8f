// The records that travel in replies: events, mails and single values.
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "server/ServerRecords.h"

namespace {

// EXPECT is used because gtest's ASSERT macros need a function returning void. Texts passed in
// must be valid JSON; wrong members are left for SetJsonData to refuse.
engine::json::Document Parse(const char* text) {
  auto d = engine::json::Document::Parse(text);
  EXPECT_TRUE(d.has_value());
  return std::move(*d);
}

TEST(ServerRecords, EventDataReadsEveryMember) {
  auto doc = Parse(R"({"id":12,"action_type":"token","reward_type":"item","reward_id":"104",
                       "start_at":1700000000,"end_at":1700600000,"payload":"a/b@c"})");
  EventData e;
  ASSERT_TRUE(e.SetJsonData(doc.Root()));
  EXPECT_EQ(e.id, 12);
  EXPECT_EQ(e.action_type, "token");
  // The reply carries this number as the string "104", so quoted digits must convert.
  EXPECT_EQ(e.reward_id, 104);
  EXPECT_EQ(e.start_at, 1700000000);
  EXPECT_EQ(e.end_at, 1700600000);
  EXPECT_EQ(e.payload, "a/b@c");
}

// One fault per case: payload absent, an id that is not a number, and an array instead of an
// object. Each temporary document lives until its full statement ends, so Root() stays usable
// during the call.
TEST(ServerRecords, EventDataFailsOnAMissingOrBadMember) {
  EventData e;
  EXPECT_FALSE(e.SetJsonData(Parse(R"({"id":1,"action_type":"t","reward_type":"r","reward_id":2,"start_at":3,"end_at":4})").Root()));
  EXPECT_FALSE(e.SetJsonData(Parse(R"({"id":"x","action_type":"t","reward_type":"r","reward_id":2,"start_at":3,"end_at":4,"payload":""})").Root()));
  EXPECT_FALSE(e.SetJsonData(Parse("[]").Root()));
}

TEST(ServerRecords, MailIdsAreThirtyTwoBitNumbers) {
  const char* base = R"({"id":%s,"title":"T","content":"C","text_param":"","reward_type":1,"reward_code":"101",
                        "reward_value":"50","send_at":10,"expire_at":20})";
  char text[512];
  std::snprintf(text, sizeof text, base, "2147483647");
  Mail m;
  ASSERT_TRUE(m.SetJsonData(Parse(text).Root()));
  EXPECT_EQ(m.Id, 2147483647);
  EXPECT_EQ(m.Title, "T");
  EXPECT_EQ(m.RewardType, 1);
  EXPECT_EQ(m.RewardCode, "101");
  EXPECT_EQ(m.RewardValue, "50");
  EXPECT_EQ(m.SendAt, 10);
  EXPECT_EQ(m.ExpireAt, 20);
  // One above the 32-bit maximum, 2^31 - 1 = 2147483647. The read must fail here, not wrap to
  // -2147483648.
  std::snprintf(text, sizeof text, base, "2147483648");
  Mail big;
  EXPECT_FALSE(big.SetJsonData(Parse(text).Root()));
}

TEST(ServerRecords, SingleDataMapsKeyThenValue) {
  // The text is compared exactly, so member order and the lack of spaces count too.
  EXPECT_EQ(engine::json::ToJson(SingleData("device_uid", "abc")), R"({"key":"device_uid","value":"abc"})");
}

}  // namespace
