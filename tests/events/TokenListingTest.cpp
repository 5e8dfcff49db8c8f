// The token events' listing from the server's event list, the static rows and the record rows;
// spending with its two audit lines; the reload after a mail claim; the written-back shop buys and
// bonus claims and the dump copy.
#include "support/RecordFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/handlers/EventDataHandler.h"
#include "events/TokenEventManager.h"
#include "server/EventLogic.h"
#include "server/ServerRecords.h"
#include "state/records/Json_Client_TokenEvent.h"

namespace {

using testing_support::RecordTest;

// Entries are separated by '@' and fields by '/'. The fourth field is the number of buys a reset
// gives back and the last is the reset kind, so the second entry allows 3 buys and has kind 2.
constexpr const char* kProducts = "Currency/100/30/5/200/1@Currency/200/1/3/50/2@Customize/Hat_0004/1/1/500/0";
constexpr const char* kWays = "Delivery/15@Resident_Gift/3";

// Sets up three events that exist as static rows, as player rows and in the server's event list,
// matched by Index 1 to 3. Each test changes one of these sources and then calls Init, which
// builds the manager's list from them.
class TokenListingTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    // Each step of a bonus ladder ends with the token total that earns it, so Halloween's targets
    // are 100, 300 and 600.
    data().Model_TokenEventList = {Model(1, "Event_Hopi", "null"), Model(2, "Event_Circus", ""),
                                   Model(3, "Event_Halloween25", "Currency/101/20/100@Celeb/6/1/300@Currency/104/1000/600")};
    // Halloween's row needs one claim flag per ladder step. With only the first step claimed, the
    // next target is the second, 300.
    data().Client_TokenEventList = {Row(1, ""), Row(2, ""), Row(3, "True/False/False")};
    EventData e;
    e.payload = "TokenEvent:Event_Hopi,Event_Circus;Event_Halloween25";
    e.end_at = 4000000000;
    EventLogic::EventList = std::vector<EventData>{e};
    Managers::Observer().eGainToken.Add(this, [this] { ++gains; });
    Managers::Observer().eUseToken.Add(this, [this] { ++uses; });
  }
  void TearDown() override {
    // The two callbacks capture this fixture and are keyed by it. If they stayed registered, the
    // next raise would call into a destroyed object.
    Managers::Observer().eGainToken.Remove(this);
    Managers::Observer().eUseToken.Remove(this);
    tokens().TokenEventList.clear();
    EventLogic::EventList.reset();
    RecordTest::TearDown();
  }
  static Json_Model_TokenEvent Model(int32_t index, std::string code, std::string bonuses) {
    Json_Model_TokenEvent m;
    m.Index = index;
    m.EventCode = std::move(code);
    m.MaxToken = 100;
    m.EventProducts = kProducts;
    m.EventBonusList = std::move(bonuses);
    m.EventTokenAcquisition = kWays;
    return m;
  }
  // The balance, today's count and the bonus progress are all different (40, 12, 120), so a value
  // copied into the wrong field shows up in the checks.
  static std::shared_ptr<Json_Client_TokenEvent> Row(int32_t index, std::string flags) {
    auto row = std::make_shared<Json_Client_TokenEvent>();
    row->Index = index;
    row->EventToken = 40;
    row->EventBuy = "5/3/1";
    row->EventBonusGet = std::move(flags);
    row->TodayToken = 12;
    row->BonusToken = 120;
    return row;
  }
  TokenEventManager& tokens() { return Managers::TokenEvent(); }
  // Keeps the order of the list, so comparing whole vectors checks which events are listed, how
  // many and in what order.
  std::vector<std::string> Listed() {
    std::vector<std::string> codes;
    for (const auto& e : tokens().TokenEventList) codes.push_back(e->TokenEventCode);
    return codes;
  }
  int gains = 0;
  int uses = 0;
};

TEST_F(TokenListingTest, AnnouncedEventsAreListedWithTheirShopLadderAndWays) {
  tokens().Init();
  // "null" bonuses leave Hopi out; an empty ladder lists Circus without bonuses.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Event_Circus", "Event_Halloween25"}));
  const TokenEventData& circus = *tokens().FindTokenEventBy("Event_Circus");
  EXPECT_TRUE(circus.TokenEventBonusList.empty());
  EXPECT_EQ(circus.TokenTargetBonusValue, 0);
  const TokenEventData& halloween = *tokens().FindTokenEventBy("Event_Halloween25");
  EXPECT_EQ(halloween.TokenValue, 40);
  EXPECT_EQ(halloween.TokenTodayValue, 12);
  EXPECT_EQ(halloween.TokenTodayMaxValue, 100);
  EXPECT_EQ(halloween.TokenBonusValue, 120);
  ASSERT_EQ(halloween.TokenEventProductList.size(), 3u);
  // The remaining buys come from the player row, the second value of "5/3/1", while the reset kind
  // below comes from the static row.
  EXPECT_EQ(halloween.TokenEventProductList[1].Products_CurBuy, 3);
  EXPECT_EQ(halloween.TokenEventProductList[1].Products_ResetType, 2);
  ASSERT_EQ(halloween.TokenEventAcquisitionList.size(), 2u);
  EXPECT_EQ(halloween.TokenEventAcquisitionList[0].Acquisition_Value, 15);
  EXPECT_EQ(halloween.TokenTargetBonusValue, 300) << "the first unclaimed bonus";

  // The flags are read whatever their letter case. With no unclaimed step left, the target stays
  // on the last one, 600.
  data().Client_TokenEventList[2]->EventBonusGet = "True/true/TRUE";
  tokens().Init();
  EXPECT_EQ(tokens().FindTokenEventBy("Event_Halloween25")->TokenTargetBonusValue, 600) << "all claimed: the last";
}

TEST_F(TokenListingTest, AMissingRowLeavesOnlyItsEventOutAndIsLogged) {
  data().Client_TokenEventList.erase(data().Client_TokenEventList.begin() + 1);  // Circus's row
  tokens().Init();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Event_Halloween25"}));
  EXPECT_TRUE(LogContains("[TokenEvent] Init : TokenEvent 2 (Event_Circus) not listed: no player row"));

  // Rows are found by their Index and not by their place: after the erase, Halloween's row 3 sits
  // at place 1. One flag for three steps makes bonus 2 the first without a flag, which drops the
  // whole event.
  data().Client_TokenEventList[1]->EventBonusGet = "True";  // Halloween's row lacks two flags
  tokens().Init();
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(LogContains("not listed: no claim flag for bonus 2"));
}

// A spend of 50 moves two values in opposite directions: progress goes from 120 to 170 and the
// balance from 40 to -10. The bonus line is written before the use line, and both values also
// reach the player row.
TEST_F(TokenListingTest, SpendingRaisesTheBonusProgressAndWritesBothAuditLines) {
  tokens().Init();
  ServerManager::ClearAuditLines();
  tokens().UseToken("Event_Halloween25", 50, "Shop");
  const auto& lines = ServerManager::AuditLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].type, "eventtoken_bonus");
  EXPECT_EQ(lines[0].value, "Event_Halloween25_Token_Bonus");
  EXPECT_NE(lines[0].data.find("\"prev_value\":\"120\""), std::string::npos) << lines[0].data;
  EXPECT_NE(lines[0].data.find("\"change_value\":\"50\""), std::string::npos) << lines[0].data;
  EXPECT_NE(lines[0].data.find("\"now_value\":\"170\""), std::string::npos) << lines[0].data;
  EXPECT_EQ(lines[1].type, "eventtoken_use");
  EXPECT_NE(lines[1].data.find("\"prev_value\":\"40\""), std::string::npos) << lines[1].data;
  EXPECT_NE(lines[1].data.find("\"now_value\":\"-10\""), std::string::npos) << "no balance check here";
  const auto row = DataFinder::Event().FindClientTokenEventBy(3);
  EXPECT_EQ(row->EventToken, -10);
  EXPECT_EQ(row->BonusToken, 170);
  EXPECT_EQ(uses, 1);

  // An event that is not in the list is ignored, so the audit list, still held by reference, stays
  // at two lines.
  tokens().UseToken("Event_Hopi", 5, "Shop");  // not listed
  EXPECT_EQ(lines.size(), 2u);
}

// UpdateToken copies the balance from the player row into the listed event. It raises the gain and
// the use event once per call without comparing old and new values, so listeners must cope with a
// call that changes nothing.
TEST_F(TokenListingTest, AReloadTakesTheRowsBalancesAndRaisesBothEvents) {
  tokens().Init();
  data().Client_TokenEventList[2]->EventToken = 95;  // a mail raised it
  tokens().UpdateToken();
  EXPECT_EQ(tokens().GetTokenEventValueBy("Event_Halloween25"), 95);
  EXPECT_EQ(gains, 1);
  EXPECT_EQ(uses, 1);
  tokens().UpdateToken();
  EXPECT_EQ(gains, 2) << "also when nothing changed";
}

TEST_F(TokenListingTest, BuysAndClaimsAreWrittenBackAndTheDumpCopyLeavesTheLiveRowAlone) {
  tokens().Init();
  TokenEventData& halloween = *tokens().FindTokenEventBy("Event_Halloween25");
  halloween.TokenEventProductList[0].Products_CurBuy = 2;
  // This is a copy, so the listed bonus stays unclaimed. The dump gets the claim only through the
  // argument and can describe a state that the live row has not reached.
  TokenEvent_Bonus claim = halloween.TokenEventBonusList[1];
  claim.Bonus_Get = true;
  const auto copy = tokens().GetUpdateDumpData("Event_Halloween25", &claim);
  ASSERT_EQ(copy.size(), 3u);
  EXPECT_EQ(copy[2]->EventBonusGet, "True/True/False");
  EXPECT_EQ(copy[2]->EventBuy, "2/3/1");
  EXPECT_EQ(data().Client_TokenEventList[2]->EventBonusGet, "True/False/False");

  halloween.TokenEventBonusList[1].Bonus_Get = true;
  // Only this call writes the listed event's buys and claims into the live row; until here the buy
  // count of 2 existed in the list and in the dump copy alone.
  tokens().SaveEventData("Event_Halloween25");
  EXPECT_EQ(data().Client_TokenEventList[2]->EventBonusGet, "True/True/False");
  EXPECT_EQ(data().Client_TokenEventList[2]->EventBuy, "2/3/1");
  // With the first two steps claimed, the target moves from 300 to the third step, 600.
  tokens().UpdateTargetBonus("Event_Halloween25");
  EXPECT_EQ(halloween.TokenTargetBonusValue, 600);
}

}  // namespace
