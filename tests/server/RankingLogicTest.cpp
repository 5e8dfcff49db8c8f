// The ranking area: what each call sends and what it logs.
#include <gtest/gtest.h>

#include <memory>

#include "engine/net/MemoryTransport.h"
#include "server/RankingLogic.h"
#include "server/http/HttpManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::net::FormFields;
using engine::net::MemoryTransport;

// Sends the ranking calls through an in-memory transport and compares the recorded requests and
// the log with what is expected. SetUp gives the transport to the HTTP layer and keeps a plain
// pointer to it, through which a test queues replies and reads requests. The site address is set
// there too, so the calls have to come after it.
class RankingLogicTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto t = std::make_unique<MemoryTransport>();
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
  }
  MemoryTransport* mem = nullptr;
};

TEST_F(RankingLogicTest, EachCallSendsItsFormFields) {
  RankingLogic::RankingList("stage", 20);
  // The score is above the 32-bit range, so a narrowing on the way to the form text would show.
  RankingLogic::RankingPut("stage", int64_t{9000000000});
  RankingLogic::RankingSelf("stage");
  ASSERT_EQ(mem->Requests().size(), 3u);
  EXPECT_EQ(mem->Requests()[0].url, "http://game.test/ranking/list");
  EXPECT_EQ(mem->Requests()[0].form, (FormFields{{"type", "stage"}, {"start_offset", "20"}}));
  EXPECT_EQ(mem->Requests()[1].url, "http://game.test/ranking/put");
  EXPECT_EQ(mem->Requests()[1].form, (FormFields{{"type", "stage"}, {"score", "9000000000"}}));
  EXPECT_EQ(mem->Requests()[2].url, "http://game.test/ranking/self");
  EXPECT_EQ(mem->Requests()[2].form, (FormFields{{"type", "stage"}}));
}

TEST_F(RankingLogicTest, SuccessLogsThePayloadAndFailureOnlyTheRequestLine) {
  mem->Reply("ranking/self", 200, R"({"response":{"rank":3,"score":50}})");
  mem->Reply("ranking/list", 500, R"({"message":"INTERNAL_ERROR"})");
  RankingLogic::RankingSelf("stage");
  RankingLogic::RankingList("stage", 0);
  RunFrames(1);
  EXPECT_TRUE(LogContains("Success\t{\"rank\":3,\"score\":50}"));
  EXPECT_EQ(LogCount("Success\t"), 1);
  // RankingSelf goes out first and RankingList second, so the failed call is #2.
  EXPECT_TRUE(LogContains("[Comm #2] Fail! 500"));
  // The exact total catches an extra line, such as the failed reply's body.
  EXPECT_EQ(LogLines().size(), 3u);
}

}  // namespace
