// The token events' daily and weekly resets over the record rows, and the listed events' shops
// taken from the rows.
#include <memory>
#include <stdexcept>
#include <string>

#include "support/RecordFixture.h"

#include "events/TokenEventManager.h"
#include "state/records/Json_Client_TokenEvent.h"

namespace {

// Products: index 0 resets daily (kind 1), 1 weekly (kind 2), 2 never (0), 3 is malformed.
constexpr const char* kProducts =
    "Currency/102/10/5/20/1@Item/200/1/3/50/2@Item/201/1/2/80/0@Item/202/1/9";

class TokenResetsTest : public testing_support::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    data().Model_TokenEventList = {Model(1, kProducts), Model(2, kProducts)};
    data().Client_TokenEventList = {Row(1, "0/0/0/0"), Row(2, "1/1/1/1")};
    tokens().TokenEventList.clear();
  }
  void TearDown() override {
    tokens().TokenEventList.clear();
    RecordTest::TearDown();
  }
  static Json_Model_TokenEvent Model(int32_t index, std::string products) {
    Json_Model_TokenEvent row;
    row.Index = index;
    row.EventProducts = std::move(products);
    return row;
  }
  static std::shared_ptr<Json_Client_TokenEvent> Row(int32_t index, std::string buys) {
    auto row = std::make_shared<Json_Client_TokenEvent>();
    row->Index = index;
    row->EventBuy = std::move(buys);
    row->TodayToken = 45;
    row->ADCount = 0;
    return row;
  }
  // Lists the event of record row 1 with three products whose buys left are 0.
  TokenEventData& ListFirst() {
    auto event = std::make_shared<TokenEventData>();
    event->TokenEventIndex = 1;
    event->TokenEventCode = "Event_Token01";
    event->TokenTodayValue = 45;
    event->TokenEventProductList.resize(3);
    tokens().TokenEventList.push_back(event);
    return *event;
  }
  TokenEventManager& tokens() { return Managers::TokenEvent(); }
  static bool Saved() { return OxtelService::DumpLists.count(ServerManager::GetKeyString(StorableDataType::TokenEvent)) != 0; }
};

TEST_F(TokenResetsTest, TheDailyResetRefillsDailyProductsAndClearsTodaysCounts) {
  tokens().Update_DailyToken();
  const auto& rows = data().Client_TokenEventList;
  EXPECT_EQ(rows[0]->EventBuy, "5/0/0/0");
  EXPECT_EQ(rows[1]->EventBuy, "5/1/1/1");
  for (const auto& row : rows) {
    EXPECT_EQ(row->TodayToken, 0);
    EXPECT_EQ(row->ADCount, 3);
  }
  EXPECT_TRUE(Saved());
}

TEST_F(TokenResetsTest, TheWeeklyResetRefillsOnlyWeeklyProducts) {
  tokens().Update_WeeklyToken();
  const auto& rows = data().Client_TokenEventList;
  EXPECT_EQ(rows[0]->EventBuy, "0/3/0/0");
  EXPECT_EQ(rows[1]->EventBuy, "1/3/1/1");
  EXPECT_EQ(rows[0]->TodayToken, 45);
  EXPECT_EQ(rows[0]->ADCount, 0);
  EXPECT_TRUE(Saved());
}

TEST_F(TokenResetsTest, ARowThatFailsIsLeftWhereItFailedAndTheOthersAreReset) {
  // Row 1's daily product is at place 1, where its EventBuy has no value.
  data().Model_TokenEventList[0].EventProducts = "Item/200/1/3/50/2@Currency/102/10/5/20/1";
  data().Client_TokenEventList[0]->EventBuy = "7";  // no value at place 1
  tokens().Update_DailyToken();
  const auto& rows = data().Client_TokenEventList;
  EXPECT_EQ(rows[0]->EventBuy, "7");
  EXPECT_EQ(rows[0]->TodayToken, 45) << "the rest of a failed row is not reset";
  EXPECT_EQ(rows[1]->EventBuy, "5/1/1/1");
  EXPECT_EQ(rows[1]->TodayToken, 0);
  EXPECT_TRUE(Saved());

  // Every row failing: nothing is saved.
  OxtelService::DumpLists.clear();
  data().Client_TokenEventList = {data().Client_TokenEventList[0]};
  tokens().Update_DailyToken();
  EXPECT_FALSE(Saved());

  // The weekly reset guards its rows the same way: a failing row is logged, nothing escapes.
  data().Model_TokenEventList[0].EventProducts = "Item/200/1/3/50/1@Currency/102/10/5/20/2";
  EXPECT_NO_THROW(tokens().Update_WeeklyToken());
  EXPECT_FALSE(Saved()) << "no row was reset";
  EXPECT_TRUE(LogContains("[TokenEvent] Update_WeeklyToken : TokenEvent 1 failed"));
  data().Client_TokenEventList.push_back(Row(2, "1/1/1/1"));
  tokens().Update_WeeklyToken();
  EXPECT_EQ(data().Client_TokenEventList[1]->EventBuy, "1/3/1/1") << "the next row is still reset";
  EXPECT_TRUE(Saved());
}

TEST_F(TokenResetsTest, ListedEventsTakeTheirShopAndTodaysCountFromTheRows) {
  TokenEventData& event = ListFirst();
  tokens().Update_DailyToken();
  ASSERT_EQ(event.TokenEventProductList.size(), 3u);
  EXPECT_EQ(event.TokenEventProductList[0].Products_CurBuy, 5);
  EXPECT_EQ(event.TokenEventProductList[1].Products_CurBuy, 0);
  EXPECT_EQ(event.TokenTodayValue, 0);
  // Row 2's event is not listed.
  EXPECT_TRUE(LogContains("[TokenEvent] UpdateTokenEventBuyCount : TokenEvent 2 not found"));

  data().Client_TokenEventList[0]->EventBuy = "2/x/4";
  tokens().UpdateTokenEventBuyCount(*data().Client_TokenEventList[0]);
  EXPECT_EQ(event.TokenEventProductList[0].Products_CurBuy, 2);
  EXPECT_EQ(event.TokenEventProductList[1].Products_CurBuy, 0) << "a value that is no integer is skipped";
  EXPECT_EQ(event.TokenEventProductList[2].Products_CurBuy, 4);
}

}  // namespace
