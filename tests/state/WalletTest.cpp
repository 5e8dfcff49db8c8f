// The wallet: balances in the inventory records, gains and uses with their audit lines, mission
// reports, caps, events and saves; items, furniture copies, costumes and unlocks.
#include "support/RecordFixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/net/MemoryTransport.h"
#include "server/http/HttpManager.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_PlayerInventory.h"
#include "support/StandInObject.h"

namespace {

using engine::BigNumber;
using testing_support::RecordTest;

// Stands in for the toast widget of the scene object "UI_GameMessage".
class ToastProbe : public engine::Component {
 public:
  void ShowMessage(std::string message) { messages.push_back(std::move(message)); }
  std::vector<std::string> messages;
};

// Keeps mission reports and hub events in two lists in the order they arrive, so a test can check
// the order as well as the content. Balances are text in the inventory rows, apart from diamonds,
// which are the game manager's PlayerCash.
class WalletTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    ASSERT_NE(data().PlayerData(), nullptr);
    ServerManager::ClearAuditLines();
    // One listener takes every report and keeps key and count together; tests clear the list
    // before repeating a key, because ReportedCount looks at the first match.
    Managers::Mission().eMissionProgressReported.Add(this, [this](std::string key, int32_t count) {
      reports.emplace_back(std::move(key), count);
    });
    ObserverManager& hub = Managers::Observer();
    hub.eGainMoneyByType.Add(this, [this](MoneyType t) { events.push_back("GainByType:" + Name(t)); });
    hub.eGainMoney.Add(this, [this] { events.push_back("Gain"); });
    hub.eUseMoneyByType.Add(this, [this](MoneyType t) { events.push_back("UseByType:" + Name(t)); });
    hub.eUseMoney.Add(this, [this] { events.push_back("Use"); });
    hub.eGainRecipe.Add(this, [this] { events.push_back("Recipe"); });
    hub.eGainCostume.Add(this, [this] { events.push_back("Costume"); });
  }
  void TearDown() override {
    Managers::Mission().eMissionProgressReported.Remove(this);
    RecordTest::TearDown();
  }

  // Gives the enum's number, so events read as "GainByType:0" for coins, 1 for diamonds, 7 for cat
  // jelly and 9 for energy.
  static std::string Name(MoneyType t) { return std::to_string(static_cast<int>(t)); }
  GameManager& game() { return Managers::Game(); }
  // Returns the row's own text by reference, so tests set a balance by assigning to it. A missing
  // row fails the test and hands out a shared static string, which keeps the reference valid.
  std::string& Value(std::string_view code) {
    auto row = DataFinder::General().FindClientPlayerInventoryCodeNameBy(code);
    EXPECT_NE(row, nullptr) << code;
    static std::string none;
    return row ? row->value : none;
  }
  static std::string Change(std::string_view prev, std::string_view change, std::string_view now,
                            std::string_view cause) {
    return R"({"prev_value":")" + std::string(prev) + R"(","change_value":")" + std::string(change) +
           R"(","now_value":")" + std::string(now) + R"(","cause":")" + std::string(cause) + R"("})";
  }
  // The pointer goes into the live list, so it is good only until the next line is added or the
  // list is cleared; null means no line.
  const AuditLine* LastAudit() {
    const auto& lines = ServerManager::AuditLines();
    return lines.empty() ? nullptr : &lines.back();
  }
  int Reported(std::string_view key) {
    int n = 0;
    for (const auto& r : reports) n += r.first == key;
    return n;
  }
  // Gives the count of the first report with this key. -1 means no report, which has to stay apart
  // from a report with a count of 0.
  int32_t ReportedCount(std::string_view key) {
    for (const auto& r : reports)
      if (r.first == key) return r.second;
    return -1;
  }
  // The version-table entries written since the fixture started.
  bool Saved(std::string_view key) { return OxtelService::DumpLists.contains(std::string(key)); }

  std::vector<std::pair<std::string, int32_t>> reports;
  std::vector<std::string> events;
};

// ---- checking a price

TEST_F(WalletTest, CheckMoneyComparesWithTheBalanceAndOpensTheShortagePopupOnlyWhenAsked) {
  StandInPopup::Register("Shop_NotEnough_Moneys");
  Value("Coin") = "1000";
  Value("FishCoin") = "25.5";
  // Diamonds are compared with this field and not with an inventory row.
  game().PlayerCash = 300;
  EXPECT_TRUE(game().CheckMoney(MoneyType::Coin, BigNumber(1000), true)) << "equal to the balance can be paid";
  EXPECT_FALSE(game().CheckMoney(MoneyType::Coin, BigNumber(1001), false));
  EXPECT_TRUE(game().CheckMoney(MoneyType::FishCoin, BigNumber(25.5), false));
  EXPECT_TRUE(game().CheckMoney(MoneyType::Diamond, BigNumber(300), false));
  EXPECT_FALSE(game().CheckMoney(MoneyType::Diamond, BigNumber(301), false));
  // A popup may need some frames to open, so the check for none waits as long as the later check
  // that one did.
  RunFrames(3);
  EXPECT_EQ(StandInPopup::Find("Shop_NotEnough_Moneys"), nullptr) << "nothing opened without isPopup";

  // Kinds beyond the wallet's balances count as 0.
  for (MoneyType t : {MoneyType::CatJelly, MoneyType::RandomGift, MoneyType::Energy, MoneyType::EventCurrency}) {
    // A balance of 0 fails a price of 1 but covers a price of 0, since equality is enough.
    EXPECT_FALSE(game().CheckMoney(t, BigNumber(1), false));
    EXPECT_TRUE(game().CheckMoney(t, BigNumber(0), false));
  }

  EXPECT_FALSE(game().CheckMoney(MoneyType::Chur, BigNumber(1), true));
  RunFrames(3);
  StandInPopup* popup = StandInPopup::Find("Shop_NotEnough_Moneys");
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->initCalls.size(), 1u);
  EXPECT_EQ(std::get<0>(popup->InitArgs<MoneyType>(0)), MoneyType::Chur);
}

// ---- gains

TEST_F(WalletTest, CoinGainsChangeTheBigNumberBalanceAndCapTheMissionReport) {
  // Thirty digits are far more than a double can hold exactly, so a detour through double would
  // spoil the low digits that the gain of 25,000,000 changes.
  Value("Coin") = "123456789012345678901234567890";
  game().GainMoney(MoneyType::Coin, BigNumber(25000000), "Purchase_Coin", nullptr, false);
  EXPECT_EQ(Value("Coin"), "123456789012345678901259567890");
  ASSERT_NE(LastAudit(), nullptr);
  EXPECT_EQ(LastAudit()->type, "item_earn");
  EXPECT_EQ(LastAudit()->value, "Coin");
  EXPECT_EQ(LastAudit()->data,
            Change("123456789012345678901234567890", "25000000", "123456789012345678901259567890", "Purchase_Coin"));
  EXPECT_FALSE(LastAudit()->isDelay);
  EXPECT_EQ(ReportedCount("Get_Coin"), 10000000) << "a gain above 10 M reports 10 M";
  EXPECT_EQ(events, (std::vector<std::string>{"GainByType:0", "Gain"}));
  EXPECT_TRUE(Saved("Player"));
  EXPECT_TRUE(Saved("PlayerInventory"));

  // Station clicks and tips are merged per cause; a fractional amount reports its whole part.
  reports.clear();
  // The cause decides isDelay: this one marks the line as delayed, where Purchase_Coin above did
  // not.
  game().GainMoney(MoneyType::Coin, BigNumber(12.7), "CookwareTip", nullptr, false);
  EXPECT_TRUE(LastAudit()->isDelay);
  EXPECT_EQ(ReportedCount("Get_Coin"), 12);
}

TEST_F(WalletTest, DoubleCurrenciesGainAsDoublesWithTheirOwnReports) {
  struct Case {
    MoneyType type;
    const char* row;
    const char* subject;
    const char* report;  // "" for none
  };
  const Case cases[] = {{MoneyType::FishCoin, "FishCoin", "FishCoin", "Get_FishCoin"},
                        {MoneyType::GoldScoop, "GoldScoop", "GoldScoop", ""},
                        {MoneyType::Catnip, "Catnip", "Catnip", ""},
                        {MoneyType::CoffeeBeans, "CoffeeBeans", "CoffeeBeans", ""},
                        {MoneyType::Chur, "Chur", "Chur", "Get_Chur"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    reports.clear();
    Value(c.row) = "10";
    // 10 + 2.5 is stored as 12.5, written in the line as 3 and 13, and reported, where the kind
    // has a report, as the whole part 2.
    game().GainMoney(c.type, BigNumber(2.5), "Test", nullptr, false);
    EXPECT_EQ(Value(c.row), "12.5");
    EXPECT_EQ(LastAudit()->value, c.subject);
    EXPECT_EQ(LastAudit()->data, Change("10", "3", "13", "Test")) << "amounts in the audit line are F0";
    if (*c.report) {
      EXPECT_EQ(ReportedCount(c.report), 2);
    } else {
      EXPECT_TRUE(reports.empty());
    }
  }
}

TEST_F(WalletTest, ADiamondGainAsksTheServerAndUploadsTheRecords) {
  auto transport = std::make_unique<engine::net::MemoryTransport>();
  // The raw pointer is kept because ownership moves to Http; it can be used until the transport is
  // replaced at the end of the test.
  engine::net::MemoryTransport* mem = transport.get();
  engine::net::Http::SetTransport(std::move(transport));
  HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
  game().PlayerCash = 40;
  Value("Diamond") = "0";
  game().GainMoney(MoneyType::Diamond, BigNumber(10), "Mail", nullptr, false);
  EXPECT_EQ(game().PlayerCash, 40) << "the server alone changes diamonds";
  EXPECT_EQ(Value("Diamond"), "0");
  // The line already shows the sum 40 + 10 = 50, though the local balance is left at 40.
  EXPECT_EQ(LastAudit()->data, Change("40", "10", "50", "Mail"));
  EXPECT_EQ(mem->CountTo("player/info"), 1) << "the balance is asked of the server";
  EXPECT_EQ(events, (std::vector<std::string>{"GainByType:1", "Gain"}));
  std::string uploaded;
  // The bodies are joined so that the check holds whether the two records travel in one request or
  // in several.
  for (const auto& r : mem->RequestsTo("data/dump/save")) uploaded += r.body;
  EXPECT_NE(uploaded.find(R"("key":"Player")"), std::string::npos);
  EXPECT_NE(uploaded.find(R"("key":"PlayerInventory")"), std::string::npos);
  mem->ClearRequests();
  game().GainMoney(MoneyType::Coin, BigNumber(10), "Mail", nullptr, false);
  EXPECT_EQ(mem->CountTo("data/dump/save"), 0) << "other kinds save locally only";
  engine::net::Http::SetTransport(nullptr);
}

TEST_F(WalletTest, CatJellyEventGainsStopAtTheDailyCap) {
  Json_Client_Player& player = *data().PlayerData();
  // The daily cap is 10,000, so 100 is left: of the 300 offered, 100 go to the balance, today's
  // count and the total alike, giving 107, 10,000 and 150.
  player.EventRelease_TodayCount = 9900;
  player.EventRelease_TotalCount = 50;
  Value("EventRelease_Currency") = "7";
  // The last argument marks an event gain, which is what brings the cap into play.
  game().GainMoney(MoneyType::CatJelly, BigNumber(300), "Event", nullptr, true, false, true);
  EXPECT_EQ(Value("EventRelease_Currency"), "107") << "9,900 + 300 gives 100";
  EXPECT_EQ(player.EventRelease_TodayCount, 10000);
  EXPECT_EQ(player.EventRelease_TotalCount, 150);
  EXPECT_EQ(LastAudit()->data, Change("7", "100", "107", "Event"));

  // At the cap: nothing gained, no audit line, but the events and the saves still happen.
  ServerManager::ClearAuditLines();
  events.clear();
  OxtelService::DumpLists.clear();
  game().GainMoney(MoneyType::CatJelly, BigNumber(50), "Event", nullptr, true, false, true);
  EXPECT_EQ(Value("EventRelease_Currency"), "107");
  EXPECT_TRUE(ServerManager::AuditLines().empty());
  EXPECT_EQ(events, (std::vector<std::string>{"GainByType:7", "Gain"}));
  EXPECT_TRUE(Saved("PlayerInventory"));

  // Not an event gain: no cap.
  game().GainMoney(MoneyType::CatJelly, BigNumber(50), "Shop", nullptr, true, false, false);
  EXPECT_EQ(Value("EventRelease_Currency"), "157");
  EXPECT_EQ(player.EventRelease_TodayCount, 10000);
}

TEST_F(WalletTest, NotSavedSkipsTheSavesAndOtherKindsOnlyRaiseTheEvents) {
  OxtelService::DumpLists.clear();
  // With the sixth argument set, neither record is queued for saving.
  game().GainMoney(MoneyType::Coin, BigNumber(5), "Test", nullptr, false, true);
  EXPECT_FALSE(Saved("PlayerInventory"));
  EXPECT_FALSE(Saved("Player"));
  events.clear();
  ServerManager::ClearAuditLines();
  // The wallet holds no balance for energy, so there is no amount to audit; listeners are still
  // told.
  game().GainMoney(MoneyType::Energy, BigNumber(5), "Test", nullptr, false, true);
  EXPECT_TRUE(ServerManager::AuditLines().empty());
  EXPECT_EQ(events, (std::vector<std::string>{"GainByType:9", "Gain"}));
}

TEST_F(WalletTest, EventCurrencyByRewardKeyUsesTheContentRowsMultiplier) {
  data().Model_EventRelease_Content.clear();
  Json_Model_EventRelease_Content row;
  row.Reward = "Quest_Clear";
  row.Currency = 15;
  data().Model_EventRelease_Content.push_back(row);
  row.Reward = "Broken";
  // A multiplier of 0 must give no gain, just as a key with no row does.
  row.Currency = 0;
  data().Model_EventRelease_Content.push_back(row);
  // Starting at 0 keeps the daily cap out of the way: 15 x 3 = 45 goes in whole and is also added
  // to today's count.
  data().PlayerData()->EventRelease_TodayCount = 0;
  Value("EventRelease_Currency") = "0";
  game().GainCatJellyOnlyEventSeason("Quest_Clear", 3);
  EXPECT_EQ(Value("EventRelease_Currency"), "45");
  EXPECT_EQ(LastAudit()->data, Change("0", "45", "45", "Quest_Clear"));
  EXPECT_EQ(data().PlayerData()->EventRelease_TodayCount, 45);
  game().GainCatJellyOnlyEventSeason("Broken", 3);
  game().GainCatJellyOnlyEventSeason("Unknown", 3);
  EXPECT_EQ(Value("EventRelease_Currency"), "45");
}

// ---- uses

TEST_F(WalletTest, UsesSubtractAuditAndReport) {
  Value("Coin") = "5000000";
  game().UseMoney(MoneyType::Coin, BigNumber(2000000), "Upgrade");
  EXPECT_EQ(Value("Coin"), "3000000");
  EXPECT_EQ(LastAudit()->type, "item_use");
  EXPECT_EQ(LastAudit()->data, Change("5000000", "2000000", "3000000", "Upgrade"));
  EXPECT_EQ(ReportedCount("Use_Coin"), 1000000) << "a use above 1 M reports 1 M";
  EXPECT_EQ(events, (std::vector<std::string>{"UseByType:0", "Use"}));

  // Fish coins: the amount in the line is the big number's own text; the mission key is its own.
  Value("FishCoin") = "100";
  game().UseMoney(MoneyType::FishCoin, BigNumber(12.5), "Buy");
  EXPECT_EQ(Value("FishCoin"), "87.5");
  // Only the balances are rounded here: 87.5 appears as 88, while the amount keeps its fraction.
  EXPECT_EQ(LastAudit()->data, Change("100", "12.5", "88", "Buy"));
  // The fraction stays in the balance, but the report takes only the whole part, 12.
  EXPECT_EQ(ReportedCount("Use_FurnitureCoin"), 12);

  // Balances are not kept from going below zero here: callers check first.
  Value("Chur") = "10";
  // 10 - 25 is stored as -15 and the whole 25 is reported, so a caller that skips CheckMoney can
  // leave a debt in the row.
  game().UseMoney(MoneyType::Chur, BigNumber(25), "Remodel");
  EXPECT_EQ(Value("Chur"), "-15");
  EXPECT_EQ(ReportedCount("Use_Chur"), 25);
}

TEST_F(WalletTest, UsingDiamondsLocallyOnlyAuditsAndUploads) {
  game().PlayerCash = 70;
  events.clear();
  // As with a gain, PlayerCash stays as it is; the line alone shows 70 - 20 = 50, and no mission
  // report goes out.
  game().UseMoney(MoneyType::Diamond, BigNumber(20), "Test");
  EXPECT_EQ(game().PlayerCash, 70);
  EXPECT_EQ(LastAudit()->data, Change("70", "20", "50", "Test"));
  EXPECT_EQ(events, (std::vector<std::string>{"UseByType:1", "Use"}));
  EXPECT_TRUE(reports.empty());
}

TEST_F(WalletTest, TheBalancePropertiesReadAndWriteTheirRows) {
  // 10 to the power 40 goes through the row as text, so this shows that neither writing nor
  // reading loses a digit.
  game().SetCoin(BigNumber::Pow(BigNumber(10), 40));
  EXPECT_EQ(game().Coin(), BigNumber::Pow(BigNumber(10), 40));
  EXPECT_EQ(BigNumber::Parse(Value("Coin")), BigNumber::Pow(BigNumber(10), 40)) << "the text parses back";
  game().SetCatJelly(0.1);
  EXPECT_EQ(Value("EventRelease_Currency"), "0.1");
  EXPECT_DOUBLE_EQ(game().CatJelly(), 0.1);
  game().SetRecipePiece_02(17);
  EXPECT_EQ(Value("RecipePiece_02"), "17");
  EXPECT_EQ(game().RecipePiece_02(), 17);
  game().PlayerCash = 12;
  EXPECT_EQ(game().Diamond(), 12);
  // A row the inventory lacks reads 0 and takes nothing.
  EXPECT_EQ(game().PassEXP(), 0);
  game().SetPassEXP(5);
  EXPECT_EQ(game().PassEXP(), 0);
}

// ---- items

TEST_F(WalletTest, ItemsStopAt9999AndCurrenciesDoNot) {
  Value("Gift_Bell") = "9997";
  int reached = 0;
  // The callback tells the caller that the limit cut the gain: 9,997 + 5 would be 10,002, so 3 are
  // lost and it runs once.
  game().GainPlayerItem("Gift_Bell", "Tip_Pocket", BigNumber(5), [&] { ++reached; });
  EXPECT_EQ(Value("Gift_Bell"), "9999") << "9,997 + 5 gives 9,999";
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(LastAudit()->data, Change("9997", "5", "10002", "Tip_Pocket")) << "the line shows the uncut sum";
  auto bell = DataFinder::General().FindClientPlayerInventoryCodeNameBy("Gift_Bell");
  EXPECT_TRUE(bell->owned);
  EXPECT_TRUE(bell->notice);
  EXPECT_EQ(events, (std::vector<std::string>{"Recipe"}));
  // The question is whether the amount would go past 9,999, so a full item still has room for 0.
  EXPECT_TRUE(game().IsItemMaxQuantity("Gift_Bell", BigNumber(1)));
  EXPECT_FALSE(game().IsItemMaxQuantity("Gift_Bell", BigNumber(0)));

  events.clear();
  Value("Coin") = "9998";
  // Index 100 leads to the coin row. The count of callbacks stays at 1, as nothing is cut for a
  // currency.
  game().GainPlayerItem(100, "Mail", BigNumber(5), [&] { ++reached; });
  EXPECT_EQ(Value("Coin"), "10003") << "coins through the item road have no limit";
  EXPECT_EQ(LastAudit()->value, "Coin");
  EXPECT_EQ(reached, 1);
  // The typed event first, so the coin counter redraws, then the plain one.
  EXPECT_EQ(events, (std::vector<std::string>{"GainByType:0", "Gain"}));
  EXPECT_FALSE(game().IsItemMaxQuantity("Coin", BigNumber(100000)));

  ServerManager::ClearAuditLines();
  game().GainPlayerItem("NoSuchItem", "Mail", BigNumber(1));
  game().GainPlayerItem(9876, "Mail", BigNumber(1));
  EXPECT_TRUE(ServerManager::AuditLines().empty());
  EXPECT_TRUE(LogContains("Not Found NoSuchItem"));
  EXPECT_TRUE(LogContains("Not Found 9876"));
}

TEST_F(WalletTest, AFirstGainDuringATutorialIsOwnedButNotNew) {
  // The tutorial flag lives in a shared manager, so it is put back right after the gain.
  Managers::Tutorial().IsTutorial = true;
  game().GainPlayerItem("Gift_Yarn", "Tutorial", BigNumber(1));
  Managers::Tutorial().IsTutorial = false;
  auto yarn = DataFinder::General().FindClientPlayerInventoryCodeNameBy("Gift_Yarn");
  EXPECT_TRUE(yarn->owned);
  EXPECT_FALSE(yarn->notice);
}

TEST_F(WalletTest, UsingItemsStoresNoLessThanZero) {
  Value("RecipePiece_01") = "4";
  game().UsePlayerItem("RecipePiece_01", 10, "Recipe");
  // The row stops at 0, but the audit line keeps the true difference, 4 - 10 = -6.
  EXPECT_EQ(Value("RecipePiece_01"), "0");
  EXPECT_EQ(LastAudit()->type, "item_use");
  EXPECT_EQ(LastAudit()->data, Change("4", "10", "-6", "Recipe"));
  EXPECT_EQ(events, (std::vector<std::string>{"Recipe"}));

  Value("Gift_Mouse") = "3";
  game().UsePlayerItem("Gift_Mouse", 1, "Gift");
  EXPECT_EQ(Value("Gift_Mouse"), "2");
  // The one entry is still the event of the recipe piece above; the list isn't cleared in between.
  EXPECT_EQ(events.size(), 1u) << "only recipe items raise eGainRecipe";
}

TEST_F(WalletTest, OffNoticeClearsOwnedRowsOnly) {
  auto yarn = DataFinder::General().FindClientPlayerInventoryCodeNameBy("Gift_Yarn");
  auto bell = DataFinder::General().FindClientPlayerInventoryCodeNameBy("Gift_Bell");
  yarn->owned = yarn->notice = true;
  bell->owned = false;
  // A badge on a row that isn't owned serves as the control: it must survive.
  bell->notice = true;
  game().OffNoticePlayerInventory();
  EXPECT_FALSE(yarn->notice);
  EXPECT_TRUE(bell->notice);
}

// A plain test without the record fixture, as the name check is static and is run here without any
// tables. The match is case-sensitive and takes a currency name anywhere in the text, hence
// SuperCoinPack passes and coin does not.
TEST(WalletNames, CurrencyNamesAreFoundAsParts) {
  for (const char* name : {"Coin", "FishCoin", "Diamond", "Catnip", "Chur", "GoldScoop", "CoffeeBeans", "SuperCoinPack"})
    EXPECT_TRUE(GameManager::IsCurrency(name)) << name;
  for (const char* name : {"EventRelease_Currency", "RecipePiece_01", "Gift_Bell", "coin"})
    EXPECT_FALSE(GameManager::IsCurrency(name)) << name;
}

// ---- furniture

class WalletFurnitureTest : public WalletTest {
 protected:
  void SetUp() override {
    WalletTest::SetUp();
    // The toast reaches the probe by operation name on an object of the expected name, so both are
    // set up before a test can go past a furniture's maximum.
    engine::ComponentRegistry::RegisterOperation<ToastProbe, std::string>("ShowMessage", &ToastProbe::ShowMessage);
    toast = testing_support::CreateStandInObject("UI_GameMessage")->AddComponent<ToastProbe>();
  }
  std::shared_ptr<Json_Client_Furniture> Record(const std::string& code) {
    return DataFinder::Furniture().FindClientFurnitureBy(code, false);
  }
  ToastProbe* toast = nullptr;
};

TEST_F(WalletFurnitureTest, CopiesStopAtTheTablesMaximumWithTheToast) {
  // Fountain_01 holds at most 2.
  auto fountain = DataFinder::Furniture().FindClientFurnitureBy("Fountain_01", true);
  fountain->HeldQty = 1;
  fountain->TotalQty = 1;
  fountain->Owned = true;
  fountain->Notice = 2;
  // 1 + 4 = 5 copies meet a maximum of 2: the held number is cut, while the total, the toast, the
  // audit line and the mission report use the uncut numbers.
  game().UpdateFurnitureQty("Fountain_01", 4, "Purchase_Furniture", true, true);
  EXPECT_EQ(fountain->HeldQty, 2);
  EXPECT_EQ(fountain->TotalQty, 5);
  ASSERT_EQ(toast->messages.size(), 1u);
  EXPECT_EQ(toast->messages[0], "Item_Max ( 5/2 )");
  EXPECT_EQ(LastAudit()->type, "furniture_earn");
  EXPECT_EQ(LastAudit()->data, Change("1", "4", "5", "Purchase_Furniture"));
  EXPECT_EQ(fountain->Notice, 2) << "a seen badge stays seen";
  EXPECT_EQ(ReportedCount("Get_Furniture"), 4);
  EXPECT_EQ(Reported("Owned_Furniture"), 0) << "already owned";
}

TEST_F(WalletFurnitureTest, AFirstCopyIsNewOwnedAndReported) {
  // An empty list makes this the first copy of the kind, which is what sets the badges and raises
  // the Owned_Furniture report.
  data().Client_FurnitureList.clear();
  // With both flags off the copy is held, but TotalQty stays at 0 and no Get_Furniture report goes
  // out.
  game().UpdateFurnitureQty("Sofa_05", 1, "Recovery", false, false);
  auto sofa = Record("Sofa_05");
  ASSERT_TRUE(sofa);
  EXPECT_EQ(data().Client_FurnitureList.size(), 1u);
  EXPECT_EQ(sofa->HeldQty, 1);
  EXPECT_EQ(sofa->TotalQty, 0);
  EXPECT_EQ(sofa->Notice, 1);
  EXPECT_EQ(sofa->LibraryNotice, 1);
  EXPECT_TRUE(sofa->Owned);
  // The new kind's running total sets the achievement's total, which reports 0.
  EXPECT_EQ(Reported("Owned_Furniture"), 1);
  EXPECT_EQ(ReportedCount("Owned_Furniture"), 0);
  EXPECT_EQ(Reported("Get_Furniture"), 0);
  EXPECT_TRUE(toast->messages.empty());
  EXPECT_TRUE(Saved("Furniture"));
}

TEST_F(WalletFurnitureTest, UsingCopiesHoldsNoLessThanZero) {
  auto sofa = DataFinder::Furniture().FindClientFurnitureBy("Sofa_05", true);
  sofa->HeldQty = 2;
  game().UseFurniture("Sofa_05", 3, "Campfire", true);
  // Held copies stop at 0, while the line shows 2 - 3 = -1, as with items.
  EXPECT_EQ(sofa->HeldQty, 0);
  EXPECT_EQ(LastAudit()->data, Change("2", "3", "-1", "Campfire"));
  // The size is compared to show that using a missing furniture doesn't create a record for it.
  const std::size_t before = data().Client_FurnitureList.size();
  game().UseFurniture("Lamp_02", 1, "Campfire", true);
  EXPECT_EQ(data().Client_FurnitureList.size(), before) << "a furniture the player lacks is only audited";
  EXPECT_EQ(LastAudit()->value, "Lamp_02");
}

TEST_F(WalletFurnitureTest, ResetLeavesTheDefaultsAndNoPlacement) {
  game().UpdateFurnitureQty("Sofa_05", 1, "Test", true, false);
  for (int i = 0; i < 5; ++i) data().Client_PlacementFurnitureList.push_back(std::make_shared<Json_Client_PlacementFurniture>());
  game().ResetFurniture();
  EXPECT_TRUE(data().Client_PlacementFurnitureList.empty());
  // The expected rows come from the loader's own reset, so the test needs no list of defaults and
  // still notices any row that differs from them.
  EXPECT_EQ(data().ListToJsonString(StorableDataType::Furniture),
            RecordRowsToJson(FurnitureLoader().Reset()));
  EXPECT_TRUE(Saved("PlaceFurniture"));
}

TEST_F(WalletFurnitureTest, TheCheatGrantsChangeNoAuditOrSave) {
  OxtelService::DumpLists.clear();
  // The held number is cut at 9,999, while the total takes all 20,000; the badge is set to 2, so
  // the chair counts as seen at once.
  game().GainFurniture_Cheat("Chair_03", 20000);
  auto chair = Record("Chair_03");
  EXPECT_EQ(chair->HeldQty, 9999);
  EXPECT_EQ(chair->TotalQty, 20000);
  EXPECT_EQ(chair->Notice, 2);
  EXPECT_TRUE(ServerManager::AuditLines().empty());
  EXPECT_FALSE(Saved("Furniture"));
}

// ---- costumes, portraits, celebrities, levels

TEST_F(WalletTest, ACostumePartIsGainedOnceWithItsCollectionLine) {
  const auto& rows = data().Model_CustomizeList;
  ASSERT_FALSE(rows.empty());
  const auto& part = rows.back();
  int inCategory = 0;
  // Adding the result of the comparison counts the rows that share the part's category.
  for (const auto& r : rows) inCategory += r->Category == part->Category;
  // With nothing owned, the part gained below is the first of its category, so the collection line
  // has to read 1 out of the category's size.
  for (const auto& r : data().Client_CustomizeList) r->Owned = false;

  game().GainCustomize(part->CodeName, "Shop");
  auto record = DataFinder::Customize().FindClientCustomizeBy(part->CodeName, false);
  EXPECT_TRUE(record->Owned);
  EXPECT_EQ(record->Notice, 1);
  EXPECT_EQ(record->LibraryNotice, 1);
  ASSERT_EQ(AuditCount("customize_earn", part->CodeName), 1);
  const auto& lines = ServerManager::AuditLines();
  ASSERT_GE(lines.size(), 2u);
  // Two lines are written in a fixed order, the gain and then the collection, so the gain is the
  // last but one.
  EXPECT_EQ(lines[lines.size() - 2].data, Change("0", "1", "1", "Shop"));
  EXPECT_EQ(lines.back().type, "Collect_Costume");
  EXPECT_EQ(lines.back().data, "1/" + std::to_string(inCategory));
  EXPECT_EQ(ReportedCount("Custom_Get"), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"Costume"}));

  // Owned already: no second line or report, the event and save still come.
  game().GainCustomize(part->CodeName, "Shop");
  EXPECT_EQ(AuditCount("customize_earn"), 1);
  EXPECT_EQ(Reported("Custom_Get"), 1);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(WalletTest, ProfileImagesUnlockOnceTheirCountIsReached) {
  ASSERT_FALSE(data().Model_ProfileImageList.empty());
  const Json_Model_ProfileImage* counted = nullptr;
  // The portrait has to need more than one count, so that the test can first stop one short of it.
  for (const auto& row : data().Model_ProfileImageList)
    if (row.SuccessCount > 1) counted = &row;
  ASSERT_NE(counted, nullptr);
  auto record = DataFinder::General().FindClientProfileImageBy(counted->Index);
  ASSERT_TRUE(record);
  record->Owned = false;
  record->CurrentCount = 0;
  // For a need of 5 this adds 4, then the next call adds 1 and reaches 5 exactly; the count is
  // kept between the calls.
  game().CountUnlockProfileImage(counted->CodeName, "Visit", counted->SuccessCount - 1);
  EXPECT_FALSE(record->Owned);
  game().CountUnlockProfileImage(counted->CodeName, "Visit", 1);
  EXPECT_TRUE(record->Owned);
  EXPECT_EQ(record->Notice, 1);
  EXPECT_EQ(AuditCount("profileimage_earn", counted->CodeName, Change("0", "1", "1", "Visit")), 1);
  game().UnlockProfileImage(counted->CodeName, "Visit");
  EXPECT_EQ(AuditCount("profileimage_earn"), 1) << "an owned portrait is not unlocked again";
}

TEST_F(WalletTest, CelebritiesUnlockThenLevelUpToTheirMaximum) {
  StandInPopup::Register("CelebUnlocked");
  StandInPopup::Register("CelebInfo");
  const Json_Model_Guest_Celeb& row = data().Model_GuestCelebList.front();
  auto record = DataFinder::Guest().FindClientCelebIdxBy(row.Index);
  ASSERT_TRUE(record);
  record->Celeb_Get = false;
  // The level begins one below the top, so of the three gains one unlocks, and the other two would
  // carry it past the maximum were it not held there.
  record->Celeb_Lv = row.Max_Lv - 1;
  game().GainCeleb(row.Index);
  EXPECT_TRUE(record->Celeb_Get);
  RunFrames(3);
  ASSERT_NE(StandInPopup::Find("CelebUnlocked"), nullptr);
  EXPECT_EQ(std::get<0>(StandInPopup::Find("CelebUnlocked")->InitArgs<std::string>(0)), row.CodeName);
  game().GainCeleb(row.Index);
  game().GainCeleb(row.Index);
  EXPECT_EQ(record->Celeb_Lv, row.Max_Lv);
  game().GainCeleb(987654);
  EXPECT_TRUE(LogContains("[Celeb] Not found Celeb : 987654"));
}

TEST_F(WalletTest, DrawExperienceCanRaiseSeveralLevelsWithOneLine) {
  auto& levels = data().Model_GachaLevelList;
  levels.clear();
  for (int l = 1; l <= 4; ++l) {
    Json_Model_GachaLevel row;
    row.Level = l;
    row.Exp = l * 100;
    levels.push_back(row);
  }
  Json_Client_Player& player = *data().PlayerData();
  player.GachaLevel = 1;
  player.GachaExp = 50;
  int levelUps = 0, gains = 0;
  Managers::Observer().eGachaLevelUp.Add(this, [&] { ++levelUps; });
  Managers::Observer().eGainGachaExp.Add(this, [&] { ++gains; });
  game().GainGachaExp(560);  // 610: level 2 takes 200, level 3 takes 300, 110 stays
  EXPECT_EQ(player.GachaLevel, 3);
  EXPECT_EQ(player.GachaExp, 110);
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(gains, 1);
  // The change is given in levels: 1 + 2 = 3, with a single line and a single event for both.
  EXPECT_EQ(AuditCount("GachaLvUp", "LvUp1", Change("2", "1", "3", "GachaLevelUp")), 1);
  EXPECT_EQ(Managers::UI().HidePopupEventQueue.size(), 1u) << "the level-up popup waits for the popups to close";

  // The top level (row count + 1) takes no more experience, and a tutorial takes none at all.
  game().GainGachaExp(1000);
  EXPECT_EQ(player.GachaLevel, 5);
  game().GainGachaExp(1000);
  EXPECT_EQ(player.GachaLevel, 5);
  Managers::Tutorial().IsTutorial = true;
  // The counter is noted because a tutorial stops even the gain event.
  const int before = gains;
  game().GainGachaExp(1000);
  Managers::Tutorial().IsTutorial = false;
  EXPECT_EQ(gains, before);
}

TEST_F(WalletTest, MergeExperienceRaisesLevelsUpToTwentyAndKeepsTheRest) {
  // Row Lv n holds the experience from level n - 1 to n: 10 x n. 25 rows (Lv 2 to 26).
  auto& levels = data().Model_MergeLvList;
  levels.clear();
  for (int i = 1; i <= 25; ++i) {
    Json_Model_MergeLv row;
    row.Index = i;
    row.Lv = i + 1;
    row.Exp = (i + 1) * 10;
    levels.push_back(row);
  }
  Json_Client_Player& player = *data().PlayerData();
  int levelUps = 0, gains = 0;
  Managers::Observer().eMergeLevelUp.Add(this, [&] { ++levelUps; });
  Managers::Observer().eGainMergeExp.Add(this, [&] { ++gains; });

  player.MergeLevel = 1;
  player.MergeExp = 5;
  game().GainMergeExp(60);  // 65: 20 to level 2, 30 to level 3, 15 stays below the 40 of level 4
  EXPECT_EQ(player.MergeLevel, 3);
  EXPECT_EQ(player.MergeExp, 15);
  EXPECT_EQ(gains, 1);
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(AuditCount("MergeLvUp", "LvUp1", Change("2", "1", "3", "MergeLevelUp")), 1) << "one line for two levels";
  EXPECT_TRUE(Saved("Player"));

  game().GainMergeExp(24);  // 39 < 40: no level
  EXPECT_EQ(player.MergeLevel, 3);
  EXPECT_EQ(player.MergeExp, 39);
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(AuditCount("MergeLvUp"), 1);

  // Level 19 with enough for three levels stops at 20; the rest stays, above that level's need.
  player.MergeLevel = 19;
  player.MergeExp = 0;
  // The three amounts are the needs of levels 20, 21 and 22, 630 in all. Only the 200 for level 20
  // are spent, which leaves 430.
  game().GainMergeExp(200 + 210 + 220);
  EXPECT_EQ(player.MergeLevel, 20);
  EXPECT_EQ(player.MergeExp, 430);
  EXPECT_EQ(levelUps, 2);
  EXPECT_EQ(AuditCount("MergeLvUp", "LvUp1", Change("19", "1", "20", "MergeLevelUp")), 1);

  // At the top (or above it) nothing is gained or saved; only the gain event fires.
  OxtelService::DumpLists.clear();
  // A stored level above the top is brought back to 20 by the next gain.
  player.MergeLevel = 23;
  game().GainMergeExp(1000);
  EXPECT_EQ(player.MergeLevel, 20);
  EXPECT_EQ(player.MergeExp, 430);
  // Each of the four calls so far raised the gain event once, also the one that gained nothing.
  EXPECT_EQ(gains, 4);
  EXPECT_EQ(levelUps, 2);
  EXPECT_FALSE(Saved("Player"));

  // Beyond the table no experience passes a level.
  levels.resize(5);
  player.MergeLevel = 5;
  player.MergeExp = 0;
  // The player's level equals the number of rows left, so the million is stored and no level is
  // raised.
  game().GainMergeExp(1000000);
  EXPECT_EQ(player.MergeLevel, 5);
  EXPECT_EQ(player.MergeExp, 1000000);

  // A tutorial takes none at all.
  Managers::Tutorial().IsTutorial = true;
  game().GainMergeExp(1000);
  Managers::Tutorial().IsTutorial = false;
  EXPECT_EQ(player.MergeExp, 1000000);
  // The fifth came from the million above; the tutorial call added none.
  EXPECT_EQ(gains, 5);
}

}  // namespace
