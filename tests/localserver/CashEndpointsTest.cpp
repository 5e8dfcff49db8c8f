// The local server's player and diamond endpoints: prices by reason code and sub id, refusals
// that change nothing, balance and dumps stored together.
#include "LocalServerFixture.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Resources.h"
#include "localserver/CashEndpoints.h"
#include "localserver/CashLedger.h"
#include "localserver/DiamondPrices.h"

namespace {

using localserver::CashLedger;
using localserver::DiamondPrices;
using testing_support::LocalServerTest;

constexpr const char* kPrices = R"({
  "use": {
    "Shop_Buy_Furniture": {"by_sub_id": {"1014": 80, "1018": 40}},
    "Premium_Remodeling": {"amount": 500},
    "Salesman_Item_Sale": {"by_sub_id": {"103": 10, "200": 5},
                           "over_cap": {"record": "PlayerInventory", "above": 9999, "amount": 100, "except": [103]}}
  },
  "earn": {
    "Reward_LevelUp": {"amount": 10, "claim": {"per": "ever", "by": "reason", "times": 100}},
    "RemodelEvent_Mission": {"by_sub_id": {"10": 10, "50": 50}, "claim": {"per": "ever"}},
    "Pass_Cookware": {"by_sub_id": {"3": 30, "7": 70}, "claim": {"per": "ever"}},
    "Cheat_Diamond": {"amount": 1000000, "claim": {"unlimited": true}}
  }
})";

class CashEndpointsTest : public LocalServerTest {
 protected:
  void SetUp() override {
    LocalServerTest::SetUp();
    WriteServerContent("server/diamond_prices.json", kPrices);
    StartServer();
    cookie = server->CreateSession("Tester");
    account = *server->AccountOf(cookie);
  }
  void WriteServerContent(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(content.path() + "/" + relative).parent_path());
    std::ofstream(content.path() + "/" + relative, std::ios::binary) << text;
  }
  CashLedger ledger() { return CashLedger(server->store()); }
  int64_t Balance() { return ledger().Balance(account).value_or(-1); }
  static std::string Body(const std::string& key, const std::string& data, int64_t version = 1709294400) {
    return R"({"dump":[{"version":)" + std::to_string(version) + R"(,"data":)" + engine::json::Quote(data) +
           R"(,"key":)" + engine::json::Quote(key) + "}]}";
  }
  std::vector<localserver::DumpRecord> Stored(const std::string& key) {
    return server->store().LoadDumps(account, {key});
  }

  int64_t account = 0;
};

TEST_F(CashEndpointsTest, PlayerInfoGivesTheIdsAndTheBalance) {
  ASSERT_TRUE(ledger().SetBalance(account, 1234));
  auto r = Post("player/info");
  ASSERT_EQ(r.status, 200);
  const std::string code = localserver::CharacterCodeOf(account);
  EXPECT_EQ(code.size(), 16u);
  EXPECT_EQ(Member(r), R"({"player":{"id":")" + std::to_string(account) + R"(","character_code":")" + code +
                           R"(","name":"Tester"},"player_cash":{"cash":1234}})");
  EXPECT_NE(Member(r, "event"), "<missing>");
  EXPECT_EQ(PostAs(std::nullopt, "player/info").status, 401);
  EXPECT_EQ(Post("player/info", {{"x", "1"}}).status, 400);
  EXPECT_NE(localserver::CharacterCodeOf(1), localserver::CharacterCodeOf(2));
}

TEST_F(CashEndpointsTest, ASpendTakesThePriceAndKeepsTheDumpTogether) {
  ASSERT_TRUE(ledger().SetBalance(account, 100));
  auto r = PostJson("cash/use?type=Shop_Buy_Furniture&sub_id=1014", Body("Furniture", "H4sI-first"));
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(Member(r), R"({"player_cash":{"cash":20}})");
  EXPECT_EQ(Balance(), 20);
  auto stored = Stored("Furniture");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].data, "H4sI-first");
  EXPECT_EQ(stored[0].version, 1709294400);

  // Above the balance: refused, nothing changes, the refused dump is not kept.
  r = PostJson("cash/use?type=Shop_Buy_Furniture&sub_id=1018", Body("Furniture", "second"));
  EXPECT_EQ(r.status, 422);
  EXPECT_EQ(Member(r, "message"), R"("NOT_ENOUGH_CASH")");
  EXPECT_EQ(Balance(), 20);
  EXPECT_EQ(Stored("Furniture")[0].data, "H4sI-first");

  // Equal to the balance: accepted.
  ASSERT_TRUE(ledger().SetBalance(account, 40));
  r = PostJson("cash/use?type=Shop_Buy_Furniture&sub_id=1018", Body("Furniture", "third"));
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(Stored("Furniture")[0].data, "third");
}

TEST_F(CashEndpointsTest, AnUploadSentBeforeAPurchaseButHandledAfterItLeavesThePurchasesCopy) {
  ASSERT_TRUE(ledger().SetBalance(account, 100));
  ASSERT_EQ(PostJson("data/dump/save", R"([{"version":1709294400,"data":"before","key":"Furniture"}])").status, 200);
  auto r = PostJson("cash/use?type=Shop_Buy_Furniture&sub_id=1014", Body("Furniture", "bought", 1709294401));
  ASSERT_EQ(r.status, 200) << r.body;

  // The start-up upload of the same second lands late, with another kind that is newer.
  r = PostJson("data/dump/save", R"([{"version":1709294400,"data":"before","key":"Furniture"},)"
                                 R"({"version":1709294400,"data":"[]","key":"Player"}])");
  EXPECT_EQ(r.status, 200);
  auto furniture = Stored("Furniture");
  ASSERT_EQ(furniture.size(), 1u);
  EXPECT_EQ(furniture[0].data, "bought");
  EXPECT_EQ(furniture[0].version, 1709294401);
  ASSERT_EQ(Stored("Player").size(), 1u);
  EXPECT_EQ(Balance(), 20);

  // The device's next save of the kind is newer than the purchase and replaces it.
  ASSERT_EQ(PostJson("data/dump/save", R"([{"version":1709294402,"data":"placed","key":"Furniture"}])").status, 200);
  EXPECT_EQ(Stored("Furniture")[0].data, "placed");
}

TEST_F(CashEndpointsTest, AGoodTheDumpHoldsBeyondItsCapIsPricedAsWhatReplacesIt) {
  // The item sale's dump holds the inventory as it will be: one more of the item.
  struct Case {
    const char* subId;
    const char* rows;
    int64_t price;
  };
  const Case cases[] = {
      {"200", R"([{"Index":200,"value":"10000"}])", 100},
      {"200", R"([{"Index":200,"value":"9999"}])", 5},
      {"200", R"([{"Index":200,"value":1e4}])", 100},
      {"200", R"([{"Index":201,"value":"10000"},{"Index":200,"value":"3"}])", 5},
      {"200", R"([{"Index":200,"value":"10000"},{"Index":200,"value":"3"}])", 100},
      {"200", R"([])", 5},
      {"200", R"([{"Index":200,"value":"many"}])", 5},
      {"200", "H4sIcompressed", 5},
      {"103", R"([{"Index":103,"value":"20000"}])", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.subId) + " " + c.rows);
    ASSERT_TRUE(ledger().SetBalance(account, 1000));
    auto r = PostJson(std::string("cash/use?type=Salesman_Item_Sale&sub_id=") + c.subId, Body("PlayerInventory", c.rows));
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(Balance(), 1000 - c.price);
  }
  // Only another record kind holds the count: the item's own price.
  ASSERT_TRUE(ledger().SetBalance(account, 1000));
  ASSERT_EQ(PostJson("cash/use?type=Salesman_Item_Sale&sub_id=200", Body("Furniture", R"([{"Index":200,"value":"10000"}])")).status, 200);
  EXPECT_EQ(Balance(), 995);
  // A sub id the rule does not sell stays refused, whatever the dump holds.
  EXPECT_EQ(PostJson("cash/use?type=Salesman_Item_Sale&sub_id=300", Body("PlayerInventory", R"([{"Index":300,"value":"10000"}])")).status, 400);
  // Short of the replacement's price: refused and nothing stored.
  ASSERT_TRUE(ledger().SetBalance(account, 50));
  auto r = PostJson("cash/use?type=Salesman_Item_Sale&sub_id=200", Body("PlayerInventory", R"([{"Index":200,"value":"10000"}])"));
  EXPECT_EQ(r.status, 422);
  EXPECT_EQ(Balance(), 50);
}

// The records a call carries are judged as a save's are: amounts no play makes refuse the call,
// with nothing paid and nothing stored.
TEST_F(CashEndpointsTest, ACallCarryingAnAmountNoPlayMakesIsRefused) {
  ASSERT_TRUE(ledger().SetBalance(account, 1000));
  struct Case {
    std::string path;
    std::string rows;
  };
  const Case cases[] = {
      {"cash/use?type=Premium_Remodeling&sub_id=0", R"([{"Index":200,"value":"99999"}])"},
      {"cash/use?type=Premium_Remodeling&sub_id=0", R"([{"Index":102,"value":"1e300"}])"},
      {"cash/earn?type=Reward_LevelUp&sub_id=0", R"([{"Index":100,"value":"-1"}])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " " + c.rows);
    auto r = PostJson(c.path, Body("PlayerInventory", c.rows));
    EXPECT_EQ(r.status, 400) << r.body;
    EXPECT_EQ(Member(r, "message"), R"("INVALID_RECORD")");
    EXPECT_EQ(Balance(), 1000);
    EXPECT_TRUE(Stored("PlayerInventory").empty());
  }
}

TEST_F(CashEndpointsTest, GrantsArePricedByTheirRules) {
  struct Case {
    const char* path;
    int64_t gain;
  };
  const Case cases[] = {{"cash/earn?type=Reward_LevelUp&sub_id=0", 10},
                        {"cash/earn?type=Reward_LevelUp", 10},
                        {"cash/earn?type=RemodelEvent_Mission&sub_id=50", 50},
                        {"cash/earn?type=Pass_Cookware&sub_id=7", 70}};
  int64_t expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto r = PostJson(c.path, R"({"dump":[]})");
    ASSERT_EQ(r.status, 200) << r.body;
    expected += c.gain;
    EXPECT_EQ(Balance(), expected);
  }
}

TEST_F(CashEndpointsTest, TheDeveloperGrantIsHonouredOnlyByADevelopmentServer) {
  const std::string body = Body("Player", "[{\"Level\":3}]");
  auto r = PostJson("cash/earn?type=Cheat_Diamond&sub_id=0", body);
  EXPECT_EQ(r.status, 403);
  EXPECT_EQ(Member(r, "message"), R"("DEVELOPMENT_ONLY")");
  EXPECT_EQ(Balance(), 0);
  EXPECT_TRUE(Stored("Player").empty()) << "the refused call's dump is not kept";

  localserver::LocalServerOptions development;
  development.development = true;
  StartServer(development);
  cookie = server->CreateSession("Developer");
  account = *server->AccountOf(cookie);
  r = PostJson("cash/earn?type=Cheat_Diamond&sub_id=0", body);
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(Balance(), 1000000);
  EXPECT_EQ(Stored("Player").size(), 1u);
}

TEST_F(CashEndpointsTest, BadCallsAreRefusedAndChangeNothing) {
  ASSERT_TRUE(ledger().SetBalance(account, 1000));
  const std::string good = Body("Player", "[]");
  struct Case {
    const char* path;
    std::string body;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"cash/use?type=Unknown_Reason&sub_id=1", good, 400, "UNKNOWN_REASON"},
      {"cash/use?type=Shop_Buy_Furniture&sub_id=9999", good, 400, "UNKNOWN_SUB_ID"},
      {"cash/use?type=Shop_Buy_Furniture", good, 400, "INVALID_SUB_ID"},
      {"cash/use?type=Shop_Buy_Furniture&sub_id=1014&sub_id=1018", good, 400, "REPEATED_FIELD"},
      {"cash/use?type=Shop_Buy_Furniture&type=Premium_Remodeling&sub_id=1014", good, 400, "REPEATED_FIELD"},
      {"cash/use?type=Shop_Buy_Furniture&sub_id=abc", good, 400, "INVALID_SUB_ID"},
      {"cash/use?sub_id=1014", good, 400, "MISSING_FIELD"},
      {"cash/use?type=Shop_Buy_Furniture&sub_id=1014&extra=1", good, 400, "UNKNOWN_FIELD"},
      {"cash/earn?type=RemodelEvent_Mission&sub_id=101", good, 400, "UNKNOWN_SUB_ID"},
      {"cash/earn?type=Pass_Cookware", good, 400, "UNKNOWN_SUB_ID"},
      {"cash/earn?type=Pass_Cookware&sub_id=3&sub_id=7", good, 400, "REPEATED_FIELD"},
      {"cash/earn?type=RemodelEvent_Mission&sub_id=50&sub_id=50", good, 400, "REPEATED_FIELD"},
      // ";" separates pairs too.
      {"cash/earn?type=Pass_Cookware&sub_id=1;sub_id=12", good, 400, "REPEATED_FIELD"},
      {"cash/earn?type=Pass_Cookware;type=Reward_LevelUp&sub_id=1", good, 400, "REPEATED_FIELD"},
      {"cash/earn?type=Unknown_Grant&sub_id=0", good, 400, "UNKNOWN_REASON"},
      {"cash/use?type=Premium_Remodeling&sub_id=0", "not json", 400, "MALFORMED_BODY"},
      {"cash/use?type=Premium_Remodeling&sub_id=0", R"([{"version":1,"data":"[]","key":"Player"}])", 400,
       "MALFORMED_BODY"},
      {"cash/use?type=Premium_Remodeling&sub_id=0", R"({"dump":[],"more":1})", 400, "UNKNOWN_FIELD"},
      {"cash/use?type=Premium_Remodeling&sub_id=0", Body("bad key!", "[]"), 400, "INVALID_KEY"},
      {"cash/use?type=Premium_Remodeling&sub_id=0", Body("Player", "[]", -5), 400, "INVALID_VERSION"},
      {"cash/use?type=Premium_Remodeling&sub_id=0", Body("Player", "[]", 0), 400, "INVALID_VERSION"},
      {"cash/use?type=Premium_Remodeling&sub_id=0", Body("Player", "[]", 253402300800), 400, "INVALID_VERSION"},
      {"cash/use?type=Premium_Remodeling&sub_id=0", Body("Player", "[]", INT64_MAX), 400, "INVALID_VERSION"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + (" " + c.body));
    auto r = PostJson(c.path, c.body);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(Member(r, "message"), std::string("\"") + c.message + "\"");
  }
  EXPECT_EQ(Balance(), 1000);
  EXPECT_TRUE(Stored("Player").empty());

  // Without a session, or with a form body, nothing is looked at.
  EXPECT_EQ(PostJson("cash/use?type=Premium_Remodeling&sub_id=0", good, std::nullopt).status, 401);
  EXPECT_EQ(Post("cash/use?type=Premium_Remodeling&sub_id=0").status, 415);
  EXPECT_EQ(Balance(), 1000);
}

TEST_F(CashEndpointsTest, ABalanceCannotGrowBeyondExactNumbers) {
  ASSERT_TRUE(ledger().SetBalance(account, CashLedger::kMaxBalance - 5));
  auto r = PostJson("cash/earn?type=Reward_LevelUp&sub_id=0", Body("Player", "[1]"));
  EXPECT_EQ(r.status, 422);
  EXPECT_EQ(Balance(), CashLedger::kMaxBalance - 5);
  EXPECT_TRUE(Stored("Player").empty());
  EXPECT_FALSE(ledger().SetBalance(account, -1));
  EXPECT_FALSE(ledger().SetBalance(account + 100, 5)) << "no such account";
}

TEST_F(CashEndpointsTest, AccountsHaveTheirOwnBalances) {
  const std::string other = server->CreateSession("Other");
  const int64_t otherAccount = *server->AccountOf(other);
  ASSERT_TRUE(ledger().SetBalance(otherAccount, 600));
  ASSERT_TRUE(ledger().SetBalance(account, 0));
  EXPECT_EQ(PostJson("cash/use?type=Premium_Remodeling&sub_id=0", R"({"dump":[]})").status, 422);
  EXPECT_EQ(PostJson("cash/use?type=Premium_Remodeling&sub_id=0", R"({"dump":[]})", other).status, 200);
  EXPECT_EQ(ledger().Balance(otherAccount), 100);
  EXPECT_EQ(Balance(), 0);
}

TEST_F(CashEndpointsTest, AnInflatedGrantIsRefusedWithNothingPaid) {
  // The project's own price table and the tables it reads.
  UseProjectPriceTable();
  WriteTable("PlayerInventory", R"([{"Index":200,"CodeName":"Gift_Yarn","Price":5}])");  // the item sale's prices
  StartServer();
  cookie = server->CreateSession("Tester");
  account = *server->AccountOf(cookie);
  ASSERT_TRUE(ledger().SetBalance(account, 100));
  std::string everyAmount = "cash/earn?type=Reward_SeasonPass";
  for (int n = 1; n <= 500; ++n) everyAmount += "&sub_id=" + std::to_string(n);
  struct Case {
    std::string path;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {everyAmount, 400, "REPEATED_FIELD"},
      {"cash/earn?type=Reward_SeasonPass&sub_id=5&sub_id=5", 400, "REPEATED_FIELD"},
      {"cash/earn?type=Reward_SeasonPass&sub_id=500", 400, "UNKNOWN_SUB_ID"},
      {"cash/earn?type=Reward_SeasonPass&sub_id=49", 400, "UNKNOWN_SUB_ID"},
      {"cash/earn?type=RemodelEvent_Mission&sub_id=500", 400, "UNKNOWN_SUB_ID"},
      {"cash/earn?type=Free_Diamonds&sub_id=0", 400, "UNKNOWN_REASON"},
      {"cash/earn?type=Cheat_Diamond&sub_id=0", 403, "DEVELOPMENT_ONLY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.substr(0, 80));
    auto r = PostJson(c.path, Body("SeasonPass", "[]"));
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(Member(r, "message"), std::string("\"") + c.message + "\"");
  }
  EXPECT_EQ(Balance(), 100) << "nothing paid";
  EXPECT_TRUE(Stored("SeasonPass").empty()) << "nothing stored";
  // A reward of a level the season pass has reached is paid what the table says: its fourth free
  // reward is 5 diamonds.
  const std::string pass = R"([{"Index":10000,"PassPurchase":false,"PassLevel":5,"PassExp":1000,"FreeOwned":")";
  ASSERT_EQ(PostJson("data/dump/save", R"([{"version":1709294000,"data":)" +
                                           engine::json::Quote(pass + R"(false/false/false/false","PayOwned":""}])") +
                                           R"(,"key":"SeasonPass"}])")
                .status,
            200);
  ASSERT_EQ(PostJson("cash/earn?type=Reward_SeasonPass&sub_id=5",
                     Body("SeasonPass", pass + R"(false/false/false/true","PayOwned":""}])"))
                .status,
            200);
  EXPECT_EQ(Balance(), 105);
}

TEST_F(CashEndpointsTest, AnUnreadablePriceTableRefusesEveryCashCall) {
  WriteServerContent("server/diamond_prices.json", R"({"use": {"X": {"amount": -1}}})");
  StartServer();
  cookie = server->CreateSession("Tester");
  auto r = PostJson("cash/earn?type=Reward_LevelUp&sub_id=0", R"({"dump":[]})");
  EXPECT_EQ(r.status, 500);
  EXPECT_EQ(Member(r, "message"), R"("PRICE_TABLE_UNREADABLE")");
  EXPECT_EQ(Post("player/info").status, 200);
}

TEST(DiamondPriceTable, RulesAndTheirOrder) {
  auto prices = DiamondPrices::Parse(
      R"({"use":{"A":{"amount":5,"by_sub_id":{"2":9},"sub_id_is_amount":3}},"earn":{"B":{"by_sub_id":{"-1":4},"claim":{}}}})");
  ASSERT_TRUE(prices);
  using K = DiamondPrices::Kind;
  EXPECT_EQ(prices->Price(K::Use, "A", 2), 9) << "an entry of the sub id wins";
  EXPECT_EQ(prices->Price(K::Use, "A", 3), 3) << "then the sub id as the amount";
  EXPECT_EQ(prices->Price(K::Use, "A", 4), 5) << "then the amount";
  EXPECT_EQ(prices->Price(K::Earn, "B", -1), 4);
  EXPECT_EQ(prices->Price(K::Earn, "B", 0), std::nullopt);
  EXPECT_EQ(prices->Price(K::Earn, "A", 2), std::nullopt) << "uses and earns are apart";
  EXPECT_EQ(prices->Total(K::Earn, "B", {}), std::nullopt);
  EXPECT_EQ(prices->Total(K::Use, "A", {2, 3, 4}), 17);

  for (const char* bad : {"[]", R"({"use":[]})", R"({"use":{"A":{"amount":"5"}}})", R"({"use":{"A":{"amount":1.5}}})",
                          R"({"use":{"A":{"by_sub_id":{"x":1}}}})", R"({"use":{"A":{"price":1}}})",
                          R"({"earn":{"B":{"sub_id_is_amount":500}}})",
                          R"({"use":{"A":{"amount":1,"over_cap":{"record":"X","above":9}}}})",
                          R"({"use":{"A":{"amount":1,"over_cap":{"record":"X","above":9,"amount":5,"except":["1"]}}}})",
                          R"({"use":{"A":{"amount":1,"over_cap":{"record":"","above":9,"amount":5}}}})",
                          R"({"use":{"A":{"amount":1,"over_cap":{"record":"X","above":9,"amount":5,"cap":1}}}})",
                          // A grant needs its claim rule, and a spend has none.
                          R"({"earn":{"B":{"amount":1}}})", R"({"use":{"A":{"amount":1,"claim":{}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"per":"month"}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"by":"everything"}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"by":{"record":"Player"}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"by":{"record":"P","field":"F","count":"true"}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"by":{"record":"P","field":"F","count":"","most":2}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"by":{"record":"P","field":"F","count":"true","most":0}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"times":0}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"times_by_sub_id":{"1":-2}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"requires":""}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"once":true}}}})",
                          // Only the developer tools' grant may be unlimited.
                          R"({"earn":{"B":{"amount":1,"claim":{"unlimited":true}}}})",
                          // A proof is checks of known kinds on tables that exist; a claim by step
                          // needs a proof that names one.
                          R"({"earn":{"B":{"amount":1,"claim":{"proof":[]}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"proof":{"kind":"guess"}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"proof":{"kind":"count","record":"P","field":"F"}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"proof":{"kind":"count","record":"P","field":"F","reaches":{"table":"Nowhere","field":"X"}}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"proof":{"kind":"count","record":"P","field":"F","reaches":"ten"}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"proof":{"kind":"is","record":"P","field":"F"}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"proof":{"kind":"before","record":"P","field":"F","value":2,"day":0}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"proof":{"kind":"rows","record":"P","reaches":1}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"by":"step","proof":{"kind":"count","record":"P","field":"F","reaches":1}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"by":"step"}}}})",
                          // A carried count of one target that says nothing of how far one act takes it.
                          R"({"earn":{"B":{"amount":1,"claim":{"proof":{"kind":"count","record":"P","field":"F","reaches":3,"carried":true}}}}})",
                          R"({"earn":{"B":{"amount":1,"claim":{"proof":{"kind":"count","record":"P","field":"F","reaches":3,"carried":true,"within":{"record":"Q"}}}}}})"})
    EXPECT_FALSE(DiamondPrices::Parse(bad)) << bad;
  EXPECT_TRUE(DiamondPrices::Parse(
      R"({"earn":{"B":{"amount":1,"claim":{"proof":[{"kind":"count","record":"P","field":"F","reaches":"sub_id","carried":true,"most":1},)"
      R"({"kind":"is","record":"Q","row":{"Index":[1,2]},"field":"G","value":true}]}}}})"));
  EXPECT_TRUE(DiamondPrices::Parse(R"({"earn":{"Cheat_B":{"amount":1,"claim":{"unlimited":true}}}})"));
  auto counted =
      DiamondPrices::Parse(R"({"earn":{"B":{"amount":1,"claim":{"by":{"record":"P","field":"F","count":"true","most":20}}}}})");
  ASSERT_TRUE(counted);
  EXPECT_EQ(counted->ClaimOf("B")->countOf, "true");
  EXPECT_EQ(counted->ClaimOf("B")->most, 20);
}

TEST(DiamondPriceTable, TheContentTablePricesEveryReasonCodeOfTheGame) {
  std::string error;
  auto prices = DiamondPrices::Load(localserver::DiamondPricesPath(""), &error);
  ASSERT_TRUE(prices) << error;
  using K = DiamondPrices::Kind;
  for (const char* reason :
       {"Shop_Buy_Furniture", "Shop_Buy_Package_Furniture", "Shop_Furniture_Landmark", "Shop_Furniture_House",
        "Salesman_Buy_Furniture", "Shop_Buy_Customize", "Salesman_Buy_Customize", "Salesman_Item_Sale",
        "Shop_Item_Sale_30", "Premium_Remodeling", "Charge_MergeEnergy", "Buy_SeasonPassLevel",
        "Shop_Rotation_SpecialSale", "Shop_Rotation_Customize", "MainHousingExpansion", "PlayerHousingExpansion",
        "Buy_CustomzieSlot", "Open_Celeb", "Buy_Recipe_1", "Buy_Recipe_2", "Buy_Recipe_3", "FoodmarketDecoPurchase",
        "ResidentSlotPurchase", "ResidentHousePurchase", "DeliverySlotPurchase", "Shop_Money_Coin",
        "Shop_Money_FishCoin", "Shop_CookwareSkin_GoldScoop", "Buy_MergeInventory", "CampfireSkip"})
    EXPECT_TRUE(prices->Knows(K::Use, reason)) << reason;
  for (const char* reason :
       {"Reward_LevelUp", "GuideMissionClear", "Shop_AD_Diamond", "DailyMissionComplete", "WeeklyMissionComplete",
        "Reward_Attendance", "MergeItem_Diamond", "MergeShop_Diamond", "EventMergeShop_Diamond",
        "ResidentHouse_RepeatReward", "Catch_Fairy", "GachaLevelUpReward", "SpecialPack_Remodel", "ResidentReward_Lv_2",
        "ResidentReward_Lv_6",
        "Shop_Pacakge_Free", "Mail_AD_Diamond", "Review", "TumblbergReward", "CollectFriend", "Cheat_Diamond",
        "CookwareSkinDraw_Bonus", "RemodelEvent_Mission", "Reward_SeasonPass", "TokenEvent_Bonus",
        "TokenEvent_Purchase", "EventDailyMission", "RemodelEvent_Atend", "Pass_LevelUp_Free", "Pass_LevelUp_Pay",
        "Pass_Cookware", "Reward_Delivery", "Event_TrickorTreat25", "Achieve_Sell_Food", "AdvertisingBalloon"})
    EXPECT_TRUE(prices->Knows(K::Earn, reason)) << reason;
  // The furniture the shop sells for diamonds costs what its table row says.
  EXPECT_EQ(prices->Price(K::Use, "Shop_Buy_Furniture", 1014), 80);
  EXPECT_EQ(prices->Price(K::Use, "Shop_Furniture_Landmark", 1006), 1200);
  // A storage slot costs its price row's Price.
  EXPECT_EQ(prices->Price(K::Use, "Buy_MergeInventory", 3), 20);
  EXPECT_EQ(prices->Price(K::Use, "Buy_MergeInventory", 8), 200);
  EXPECT_EQ(prices->Price(K::Earn, "Pass_LevelUp_Pay", 101), 300);
  EXPECT_EQ(prices->Price(K::Earn, "AdvertisingBalloon", 0), 10);
  EXPECT_EQ(prices->Price(K::Earn, "GachaLevelUpReward", 0), 30);
  // The campfire's diamond skip costs one diamond per whole minute left, the minutes being the
  // sub id; a longest fire burns 150 minutes, and no minute at all is never charged.
  for (auto [minutes, price] : std::vector<std::pair<int64_t, std::optional<int64_t>>>{
           {1, 1}, {37, 37}, {150, 150}, {0, std::nullopt}, {151, std::nullopt}, {-3, std::nullopt}})
    EXPECT_EQ(prices->Price(K::Use, "Campfire_Skip", minutes), price) << minutes;
}

}  // namespace
