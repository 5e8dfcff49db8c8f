// The client audit log: what one line sends, the 10-second merge of frequent gains per cause,
// and which reply statuses the player sees.
#include "SyncFixture.h"

#include <tuple>
#include <utility>

#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/time/Time.h"

namespace {

using engine::net::FormFields;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using testing_support::LocalSyncTest;
using testing_support::MemorySyncTest;

std::string Change(const std::string& prev, const std::string& change, const std::string& now, const std::string& cause) {
  return R"({"prev_value":")" + prev + R"(","change_value":")" + change + R"(","now_value":")" + now +
         R"(","cause":")" + cause + R"("})";
}

class AuditLogTest : public MemorySyncTest {
 protected:
  std::vector<HttpRequest> Lines() const { return mem->RequestsTo("log/client"); }
  void Gain(const std::string& cause, int64_t prev, int64_t change) {
    server().OnLog("item_earn", "Coin", std::to_string(prev), std::to_string(change), std::to_string(prev + change),
                   cause, true);
  }
};

TEST_F(AuditLogTest, ALineSendsItsTypeValueAndData) {
  server().OnLog("item_use", "Diamond", "120", "20", "100", "Shop_Buy_Furniture", false);
  server().OnLog("DataLoad", "EmptyLocalData", "Achievement", true);  // data lines never wait
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].form, (FormFields{{"type", "item_use"},
                                       {"value", "Diamond"},
                                       {"user_data", Change("120", "20", "100", "Shop_Buy_Furniture")}}));
  EXPECT_EQ(lines[1].form, (FormFields{{"type", "DataLoad"}, {"value", "EmptyLocalData"}, {"user_data", "Achievement"}}));
  // The recording list keeps every line as it was handed in.
  ASSERT_EQ(ServerManager::AuditLines().size(), 2u);
  EXPECT_EQ(ServerManager::AuditLines()[0].data, Change("120", "20", "100", "Shop_Buy_Furniture"));
  EXPECT_TRUE(ServerManager::AuditLines()[1].isDelay);
  RunFrames(2);
  EXPECT_EQ(LogCount("Success Log\t{}"), 2);
}

TEST_F(AuditLogTest, FrequentGainsOfACauseLeaveAsOneLineTenSecondsAfterTheLast) {
  Gain("CookwareClicker", 100, 10);  // 0 s
  RunFor(1);
  Gain("CookwareTip", 500, 4);  // 1 s
  RunFor(1);
  server().OnLog("furniture_earn", "Sofa_01", "0", "1", "1", "Purchase_Furniture", false);  // 2 s: at once
  EXPECT_EQ(Lines().size(), 1u);
  RunFor(1);
  Gain("CookwareClicker", 110, 5);  // 3 s
  RunFor(3);
  Gain("CookwareClicker", 115, 7);  // 6 s
  EXPECT_EQ(server().DelayedLogs().size(), 2u);

  RunFor(4.9);  // 10.9 s
  EXPECT_EQ(Lines().size(), 1u);
  RunFor(0.2);  // 11.1 s: the tip, 10 s after its only gain
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[1].form[2].second, Change("500", "4", "504", "CookwareTip"));
  RunFor(4.8);  // 15.9 s
  EXPECT_EQ(Lines().size(), 2u);
  RunFor(0.2);  // 16.1 s: the three clicks as one line, 10 s after the last
  ASSERT_EQ(Lines().size(), 3u);
  EXPECT_EQ(Lines()[2].form, (FormFields{{"type", "item_earn"},
                                         {"value", "Coin"},
                                         {"user_data", Change("100", "22", "122", "CookwareClicker")}}));
  EXPECT_TRUE(server().DelayedLogs().empty());
  RunFor(20);
  EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(AuditLogTest, TheMergeWaitsInGameTime) {
  Gain("CookwareClicker", 0, 1000000000);
  Gain("CookwareClicker", 1000000000, 2000000000);  // sums beyond 32 bits stay whole
  engine::Time::SetTimeScale(0);
  RunFor(30);
  EXPECT_TRUE(Lines().empty());
  engine::Time::SetTimeScale(1);
  RunFor(10.1);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0].form[2].second, Change("0", "3000000000", "3000000000", "CookwareClicker"));
}

TEST_F(AuditLogTest, OnlySessionEndingStatusesShowTheErrorPopup) {
  StandInPopup::Register("CheckError");
  struct Case {
    int status;
    bool popup;
  };
  const Case cases[] = {{401, true}, {403, true}, {409, true}, {503, true},
                        {500, false}, {404, false}, {422, false}, {0, false}};
  std::size_t inits = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    mem->On("log/client", [&c](const HttpRequest&) {
      return c.status ? HttpResponse::Reply(c.status, R"({"message":"X"})") : HttpResponse::NoStatus("reset");
    });
    engine::Debug::ClearLines();
    server().OnLog("LoginInfo", "UID Check", "Google_1", false);
    RunFrames(10);  // the reply, then the popup's whole show
    EXPECT_EQ(Managers::UI().IsPopupVisible("CheckError"), c.popup);
    EXPECT_FALSE(LogContains("[Error] Checkerror"));  // the popup's own entry, not the logged one
    if (c.popup) {
      StandInPopup* popup = StandInPopup::Find("CheckError");
      ASSERT_NE(popup, nullptr);
      ASSERT_EQ(popup->initCalls.size(), ++inits);
      EXPECT_EQ(popup->InitArgs<int>(inits - 1), std::tuple<int>(c.status));
      popup->Close();
      RunFrames(10);
    }
  }
}

using AuditLogServerTest = LocalSyncTest;

TEST_F(AuditLogServerTest, TheServerKeepsEachLineAsSent) {
  server().OnLog("item_earn", "Coin", "1", "2", "3", "CookwareTip", false);
  server().OnLog("DumpAccess", "New ID First Dump", "UID: GuestLogin", false);
  ASSERT_TRUE(Settle());
  // The two requests are in flight together, so the server may store them in either order.
  auto lines = localServer->store().AuditLines();
  ASSERT_EQ(lines.size(), 2u);
  if (lines[0].type != "item_earn") std::swap(lines[0], lines[1]);
  EXPECT_EQ(lines[0].accountId, account);
  EXPECT_EQ(lines[0].type, "item_earn");
  EXPECT_EQ(lines[0].value, "Coin");
  EXPECT_EQ(lines[0].userData, Change("1", "2", "3", "CookwareTip"));
  EXPECT_EQ(lines[1].type, "DumpAccess");
  EXPECT_EQ(lines[1].userData, "UID: GuestLogin");
  EXPECT_EQ(LogCount("Success Log\t{}"), 2);
}

}  // namespace
