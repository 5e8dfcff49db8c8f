// The local server pays each grant only as often as its claim rule says: the project's price table,
// row by row (the first calls its rule allows are paid, the next is refused with 409
// "ALREADY_CLAIMED" and pays and stores nothing; a daily or weekly claim pays again in the next
// period), grants that need a checked store purchase, and the store purchases themselves: checked by
// their receipt, paid once per transaction with the diamonds of their table row.
#include "LocalServerFixture.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/platform/StoreReceipt.h"
#include "support/StoreKeys.h"
#include "localserver/CashEndpoints.h"
#include "localserver/CashLedger.h"
#include "localserver/DiamondPrices.h"

namespace {

using localserver::CashLedger;
using localserver::DiamondPrices;
using testing_support::LocalServerTest;

std::string ReadProjectFile(const std::string& relative) {
  std::ifstream in(engine::DefaultContentRoot() + "/" + relative, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ClaimLedgerTest : public LocalServerTest {
 protected:
  void SetUp() override {
    LocalServerTest::SetUp();
    // The project's price table, with the static tables its spends read.
    WriteContent("server/diamond_prices.json", ReadProjectFile("server/diamond_prices.json"));
    for (const char* table : {"Furniture", "PlayerInventory", "MergeInventory"})
      WriteTable(table, ReadProjectFile(std::string("tables/") + table + ".json"));
    WriteTable("ShopPackage", R"([{"Index":1000,"CodeName":"Starter","Reward":"Currency/101/100/Currency/100/50000"},
                                  {"Index":11000,"CodeName":"LevelPass","Reward":""},
                                  {"Index":13000,"CodeName":"Step","Reward":"Currency/101/50@Currency/104/300"}])");
    WriteTable("EventPackage", R"([{"Index":10000,"CodeName":"Event_1","Reward":"TokenEvent/Event_X/300/Currency/101/30"}])");
    WriteTable("ShopMoneySlot", R"([{"Index":2,"Money":1,"Reward_Num":330},{"Index":11,"Money":2,"Reward_Num":200}])");
    WriteContent("server/products.json", R"({"available": [], "grants": {
        "shop.starter": {"table": "ShopPackage", "index": 1000},
        "shop.levelpass": {"table": "ShopPackage", "index": 11000},
        "shop.step": {"table": "ShopPackage", "index": 13000},
        "shop.event": {"table": "EventPackage", "index": 10000},
        "shop.cash": {"table": "ShopMoneySlot", "index": 2},
        "shop.gone": {"table": "ShopPackage", "index": 4444}}})");
    // The store's public key: receipts are signed with the stand-in's private one.
    WriteContent("server/store_public_key.pem", engine::platform::PublicKeyOf(testing_support::StoreSigningKey()));
    StartLongServer();
    cookie = server->CreateSession("Tester");
    account = *server->AccountOf(cookie);
    std::string error;
    prices = DiamondPrices::Load(content.path() + "/server/diamond_prices.json", &error);
    ASSERT_TRUE(prices) << error;
  }
  // Sessions that outlast the clock moves of a test.
  void StartLongServer() {
    localserver::LocalServerOptions options;
    options.sessionLifetimeSeconds = 60 * 24 * 3600;
    StartServer(options);
  }
  void WriteContent(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(content.path() + "/" + relative).parent_path());
    std::ofstream(content.path() + "/" + relative, std::ios::binary) << text;
  }
  CashLedger ledger() { return CashLedger(server->store()); }
  int64_t Balance() { return ledger().Balance(account).value_or(-1); }
  static std::string Body(const std::string& key, const std::string& data) {
    return R"({"dump":[{"version":1709294400,"data":)" + engine::json::Quote(data) + R"(,"key":)" +
           engine::json::Quote(key) + "}]}";
  }
  // The records a claim of the rule carries: the row its rule tells claims apart by, when it has one.
  static std::string ClaimBody(const DiamondPrices::ClaimRule& rule, const std::string& marker, int value = 1) {
    if (rule.record.empty()) return Body("Player", R"([{"Index":1,"Marker":")" + marker + R"("}])");
    if (!rule.countOf.empty()) {
      // A flags text with value flags set.
      std::string flags;
      for (int i = 0; i < rule.most; ++i) flags += std::string(i ? "/" : "") + (i < value ? rule.countOf : "x");
      return Body(rule.record, "[{\"" + rule.field + "\":\"" + flags + R"(","Marker":")" + marker + "\"}]");
    }
    return Body(rule.record, "[{\"" + rule.field + "\":" + std::to_string(value) + R"(,"Marker":")" + marker + "\"}]");
  }
  std::string Stored(const std::string& key) {
    const auto dumps = server->store().LoadDumps(account, {key});
    return dumps.empty() ? std::string() : dumps[0].data;
  }
  engine::net::HttpResponse Purchase(const std::string& product, const std::string& transaction,
                                     const std::string& receipt, const std::string& records = R"([])",
                                     const std::optional<std::string>& who = std::nullopt) {
    const std::string body = R"({"product":)" + engine::json::Quote(product) + R"(,"transaction":)" +
                             engine::json::Quote(transaction) + R"(,"receipt":)" + engine::json::Quote(receipt) +
                             R"(,"dump":[{"version":1709294400,"data":)" + engine::json::Quote(records) +
                             R"(,"key":"ShopPackage"}]})";
    return PostJson("shop/purchase", body, who ? who : std::optional<std::string>(cookie));
  }
  // The store's receipt of a purchase made for this account, or for another.
  std::string Signed(const std::string& product, const std::string& transaction,
                     std::optional<int64_t> forAccount = std::nullopt) const {
    return engine::platform::SignReceipt(testing_support::StoreSigningKey(), std::to_string(forAccount.value_or(account)),
                                         product, transaction);
  }

  int64_t account = 0;
  std::optional<DiamondPrices> prices;
};

TEST_F(ClaimLedgerTest, EveryGrantOfThePriceTablePaysAsOftenAsItsRuleAndRefusesTheNextClaim) {
  ASSERT_TRUE(ledger().SetBalance(account, 0));
  int rows = 0;
  for (const auto& [reason, rule] : prices->Rules(DiamondPrices::Kind::Earn)) {
    SCOPED_TRACE(reason);
    ASSERT_TRUE(rule.claim) << "every grant has its claim rule";
    const DiamondPrices::ClaimRule& claim = *rule.claim;
    if (claim.unlimited) continue;
    ++rows;
    std::string path = "cash/earn?type=" + reason;
    std::optional<int64_t> sub;
    if (!rule.bySubId.empty()) {
      sub = rule.bySubId.begin()->first;
      path += "&sub_id=" + std::to_string(*sub);
    }
    const int64_t price = *prices->Total(DiamondPrices::Kind::Earn, reason, sub ? std::vector<int64_t>{*sub} : std::vector<int64_t>{});
    if (const std::string& product = claim.RequiredProduct(sub); !product.empty()) {
      // Refused without the purchase it needs, then paid once the purchase is checked.
      auto r = PostJson(path, ClaimBody(claim, "before"));
      EXPECT_EQ(r.status, 403);
      EXPECT_EQ(Member(r, "message"), R"("NOT_PURCHASED")");
      ASSERT_EQ(ledger().Purchase(account, "TX-" + reason, product, 0, {}, now / 1000), CashLedger::Result::Applied);
    }
    const int64_t times = claim.TimesOf(sub);
    for (int64_t i = 0; i < times; ++i) {
      const int64_t before = Balance();
      auto r = PostJson(path, ClaimBody(claim, "paid"));
      ASSERT_EQ(r.status, 200) << "claim " << i + 1 << " of " << times << ": " << r.body;
      EXPECT_EQ(Balance(), before + price);
    }
    const int64_t before = Balance();
    auto r = PostJson(path, ClaimBody(claim, "refused"));
    EXPECT_EQ(r.status, 409);
    EXPECT_EQ(Member(r, "message"), R"("ALREADY_CLAIMED")");
    EXPECT_EQ(Balance(), before) << "a refused claim pays nothing";
    EXPECT_EQ(Stored(claim.record.empty() ? "Player" : claim.record).find("refused"), std::string::npos)
        << "and its records are not kept";
    // The claim a record tells apart is paid for another value of it.
    if (!claim.record.empty()) {
      EXPECT_EQ(PostJson(path, ClaimBody(claim, "next", 2)).status, 200);
    }
  }
  EXPECT_GT(rows, 40);
}

// The level pass's claims are told apart by how many steps the call's record marks claimed: one
// claim per count from 1 to 20, whatever the letter case; none or more than twenty is refused.
TEST_F(ClaimLedgerTest, ALevelPassClaimIsCountedByTheStepsItsRecordMarksClaimed) {
  ASSERT_TRUE(ledger().SetBalance(account, 0));
  auto flags = [](int set, const char* word = "true") {
    std::string text;
    for (int i = 0; i < 20; ++i) text += std::string(i ? "/" : "") + (i < set ? word : "false");
    return text;
  };
  struct Call {
    std::string freeOwned;
    int status;
  };
  const std::vector<Call> calls = {
      {flags(1), 200},  {flags(1), 409},         {flags(1, "TRUE"), 409}, {flags(3), 200}, {flags(2, "True"), 200},
      {flags(0), 400},  {flags(20), 200},        {flags(20) + "/true", 400},
  };
  int64_t paid = 0;
  for (const Call& c : calls) {
    SCOPED_TRACE(c.freeOwned);
    const auto r = PostJson("cash/earn?type=Pass_LevelUp_Free&sub_id=100",
                            Body("Level_Pass", R"([{"Index":11000,"FreeOwned":")" + c.freeOwned + R"("}])"));
    EXPECT_EQ(r.status, c.status) << r.body;
    if (c.status == 200) paid += 50;
    EXPECT_EQ(Balance(), paid);
  }
  EXPECT_EQ(PostJson("cash/earn?type=Pass_LevelUp_Free&sub_id=100", Body("Player", "[]")).status, 400)
      << "without the level pass record";
}

TEST_F(ClaimLedgerTest, DailyAndWeeklyClaimsPayAgainWhenTheGamesDayOrWeekTurns) {
  // 1 March 2024 was a Friday; the game's day turns at 12:00 UTC, its week on Monday at 12:00 UTC.
  struct Case {
    const char* path;
    int64_t laterMs;  // from the start (12:00 on the Friday)
    bool paidAgain;
  };
  constexpr int64_t kHour = 3600 * 1000, kDay = 24 * kHour;
  const Case cases[] = {
      {"cash/earn?type=Shop_Pacakge_Free", kDay - kHour, false},
      {"cash/earn?type=Shop_Pacakge_Free", kDay, true},
      {"cash/earn?type=DailyMissionComplete&sub_id=0", kDay, true},
      {"cash/earn?type=WeeklyMissionComplete&sub_id=0", 2 * kDay, false},
      {"cash/earn?type=WeeklyMissionComplete&sub_id=0", 3 * kDay, true},
      {"cash/earn?type=Review", 30 * kDay, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " +" + std::to_string(c.laterMs / kHour) + "h");
    now = kStartMs;
    StartLongServer();  // a fresh store: a fresh ledger
    cookie = server->CreateSession("Tester");
    account = *server->AccountOf(cookie);
    ASSERT_EQ(PostJson(c.path, Body("Player", "[]")).status, 200);
    ASSERT_EQ(PostJson(c.path, Body("Player", "[]")).status, 409);
    now = kStartMs + c.laterMs;
    EXPECT_EQ(PostJson(c.path, Body("Player", "[]")).status, c.paidAgain ? 200 : 409);
  }
}

TEST_F(ClaimLedgerTest, AFreshAccountCallingEachGrantFiveTimesIsPaidOnlyWhatItsRulesAllow) {
  ASSERT_TRUE(ledger().SetBalance(account, 0));
  struct Call {
    std::string path;
    std::string body;
    int64_t paid;  // what five calls pay
  };
  const std::string level1 = Body("Player", R"([{"Index":1,"Level":1,"GachaLevel":1}])");
  const std::string none = Body("Player", "[]");
  const std::vector<Call> calls = {
      {"cash/earn?type=Reward_SeasonPass&sub_id=5", none, 5 * 5},  // the tracks hold five rewards of 5
      {"cash/earn?type=Pass_Cookware&sub_id=12", none, 600},
      {"cash/earn?type=Pass_LevelUp_Pay&sub_id=101", none, 0},  // the level pass was never bought
      {"cash/earn?type=CookwareSkinDraw_Bonus", none, 750},
      {"cash/earn?type=Reward_LevelUp", level1, 10},
      {"cash/earn?type=Achieve_PlayerLv&sub_id=3", none, 25},
      {"cash/earn?type=Reward_Attendance&sub_id=4", none, 10},
      {"cash/earn?type=Event_Fullmoon25&sub_id=13", none, 20},
      {"cash/earn?type=Event_TrickorTreat25&sub_id=90", none, 5 * 90},  // ten door games a day
      {"cash/earn?type=TokenEvent_Bonus&sub_id=20", none, 20},
      {"cash/earn?type=Reward_Delivery&sub_id=15", none, 5 * 15},  // ten deliveries a day
      {"cash/earn?type=Shop_Pacakge_Free", none, 30},
      {"cash/earn?type=Purchase_Package&sub_id=1001", none, 0},  // packages pay through their purchase
  };
  int64_t expected = 0;
  for (const Call& call : calls) {
    SCOPED_TRACE(call.path);
    const int64_t before = Balance();
    for (int i = 0; i < 5; ++i) PostJson(call.path, call.body);
    EXPECT_EQ(Balance() - before, call.paid);
    expected += call.paid;
  }
  EXPECT_EQ(Balance(), expected);
  EXPECT_EQ(expected, 2015);
}

TEST_F(ClaimLedgerTest, AStorePurchaseIsCheckedByItsReceiptAndPaidOncePerTransaction) {
  ASSERT_TRUE(ledger().SetBalance(account, 0));
  // What is not a purchase the store signed changes nothing.
  struct Bad {
    std::string product, transaction, receipt;
    int status;
    const char* message;
  };
  const std::vector<Bad> bad = {
      {"shop.starter", "TX1", "0000", 403, "INVALID_RECEIPT"},
      {"shop.starter", "TX1", Signed("shop.starter", "TX2"), 403, "INVALID_RECEIPT"},
      {"shop.starter", "TX1", Signed("shop.cash", "TX1"), 403, "INVALID_RECEIPT"},
      {"shop.starter", "TX1",
       engine::platform::SignReceipt(testing_support::kForeignSigningKey, std::to_string(account), "shop.starter", "TX1"),
       403, "INVALID_RECEIPT"},
      {"shop.starter", "TX1", Signed("shop.starter", "TX1", account + 1), 403, "INVALID_RECEIPT"},
      {"shop.unknown", "TX1", Signed("shop.unknown", "TX1"), 400, "UNKNOWN_PRODUCT"},
      {"shop.gone", "TX1", Signed("shop.gone", "TX1"), 400, "UNKNOWN_PRODUCT"},
      {"shop.starter", "", Signed("shop.starter", ""), 400, "MISSING_FIELD"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.product + " " + b.transaction + " " + b.receipt);
    auto r = Purchase(b.product, b.transaction, b.receipt, R"([{"Index":1000,"Buy":0}])");
    EXPECT_EQ(r.status, b.status);
    EXPECT_EQ(Member(r, "message"), std::string("\"") + b.message + "\"");
  }
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(Stored("ShopPackage"), "");

  // Each product pays the diamonds of its row; the records come with it.
  struct Good {
    const char* product;
    int64_t diamonds;
  };
  const Good good[] = {{"shop.starter", 100}, {"shop.levelpass", 0}, {"shop.step", 50}, {"shop.event", 30}, {"shop.cash", 330}};
  int64_t expected = 0;
  int n = 0;
  for (const Good& g : good) {
    SCOPED_TRACE(g.product);
    const std::string tx = "TX" + std::to_string(++n);
    auto r = Purchase(g.product, tx, Signed(g.product, tx), "[" + std::to_string(n) + "]");
    ASSERT_EQ(r.status, 200) << r.body;
    expected += g.diamonds;
    EXPECT_EQ(Member(r), R"({"player_cash":{"cash":)" + std::to_string(expected) + R"(},"diamonds":)" +
                             std::to_string(g.diamonds) + "}");
    EXPECT_EQ(Balance(), expected);
    EXPECT_EQ(Stored("ShopPackage"), "[" + std::to_string(n) + "]");
    // The same transaction again is refused and pays nothing: granted before for this account and
    // product (409), never for another account or product (403), even under a receipt for it.
    auto again = Purchase(g.product, tx, Signed(g.product, tx), "[99]");
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(Member(again, "message"), R"("ALREADY_CLAIMED")");
    const std::string other = server->CreateSession("Other");
    const int64_t otherAccount = *server->AccountOf(other);
    auto foreign = Purchase(g.product, tx, Signed(g.product, tx, otherAccount), "[99]", other);
    EXPECT_EQ(foreign.status, 403);
    EXPECT_EQ(Member(foreign, "message"), R"("TRANSACTION_OF_ANOTHER")");
    EXPECT_EQ(Purchase(g.product, tx, Signed(g.product, tx), "[99]", other).status, 403) << "this account's receipt";
    const char* otherProduct = std::string(g.product) == "shop.cash" ? "shop.starter" : "shop.cash";
    EXPECT_EQ(Purchase(otherProduct, tx, Signed(otherProduct, tx), "[99]").status, 403);
    EXPECT_EQ(ledger().Balance(otherAccount), 0);
    EXPECT_EQ(Balance(), expected);
    EXPECT_EQ(Stored("ShopPackage"), "[" + std::to_string(n) + "]");
  }
  EXPECT_TRUE(ledger().HasPurchased(account, "shop.levelpass"));
  EXPECT_FALSE(ledger().HasPurchased(account, "shop.gone"));

  // A package's diamonds come only with its purchase: the old grant road pays nothing.
  EXPECT_EQ(PostJson("cash/earn?type=Purchase_Package&sub_id=1000", Body("Player", "[]")).status, 400);
  EXPECT_EQ(Balance(), expected);
}

TEST_F(ClaimLedgerTest, APaidBoxOfTheCookwarePassPaysOnlyOnceItsPassWasBought) {
  ASSERT_TRUE(ledger().SetBalance(account, 0));
  struct Case {
    const char* subId;
    const char* product;  // the pass its box needs, or none
    int64_t price;
  };
  const Case cases[] = {{"1", nullptr, 50}, {"2", "morvantle.pass.cookware1", 100}, {"5", "morvantle.pass.cookware2", 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subId);
    const std::string path = std::string("cash/earn?type=Pass_Cookware&sub_id=") + c.subId;
    if (c.product) {
      EXPECT_EQ(PostJson(path, Body("Cookware_Pass", "[]")).status, 403);
      ASSERT_EQ(ledger().Purchase(account, std::string("TX-") + c.subId, c.product, 0, {}, now / 1000),
                CashLedger::Result::Applied);
    }
    const int64_t before = Balance();
    EXPECT_EQ(PostJson(path, Body("Cookware_Pass", "[]")).status, 200);
    EXPECT_EQ(Balance(), before + c.price);
    EXPECT_EQ(PostJson(path, Body("Cookware_Pass", "[]")).status, 409);
  }
}

TEST(ClaimRule, PeriodsStartAtTheGamesReset) {
  DiamondPrices::ClaimRule rule;
  constexpr int64_t kFridayNoon = 1709294400;  // 1 March 2024 12:00 UTC
  rule.per = DiamondPrices::Period::Ever;
  EXPECT_EQ(rule.PeriodOf(kFridayNoon), 0);
  rule.per = DiamondPrices::Period::Day;
  EXPECT_EQ(rule.PeriodOf(kFridayNoon), rule.PeriodOf(kFridayNoon + 86399));
  EXPECT_EQ(rule.PeriodOf(kFridayNoon - 1) + 1, rule.PeriodOf(kFridayNoon));
  rule.per = DiamondPrices::Period::Week;
  const int64_t mondayNoon = kFridayNoon + 3 * 86400;
  EXPECT_EQ(rule.PeriodOf(kFridayNoon), rule.PeriodOf(mondayNoon - 1));
  EXPECT_EQ(rule.PeriodOf(kFridayNoon) + 1, rule.PeriodOf(mondayNoon));
  rule.times = 3;
  rule.timesBySubId[7] = 5;
  EXPECT_EQ(rule.TimesOf(7), 5);
  EXPECT_EQ(rule.TimesOf(8), 3);
  EXPECT_EQ(rule.TimesOf(std::nullopt), 3);
}

}  // namespace
