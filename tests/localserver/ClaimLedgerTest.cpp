// The local server pays each grant only as its rules say. Rewards for progress pay only what the
// account's stored records show reached (a claim they do not show is refused with 422
// "NOT_EARNED" and pays and stores nothing), once per step; rewards for an act no record keeps pay
// as often as their period allows. The project's price table is tested row by row, with the
// grants that need a checked store purchase and the store purchases themselves: checked by their
// receipt, paid once per transaction with the diamonds of their table row.
#include "LocalServerFixture.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Compression.h"
#include "engine/io/Resources.h"
#include "engine/platform/StoreReceipt.h"
#include "localserver/CashEndpoints.h"
#include "localserver/CashLedger.h"
#include "localserver/DiamondPrices.h"
#include "support/StoreKeys.h"

namespace {

using localserver::CashLedger;
using localserver::DiamondPrices;
using testing_support::LocalServerTest;

// Records by server key, as JSON row lists.
using Records = std::vector<std::pair<std::string, std::string>>;

constexpr int64_t kStoredVersion = 1709294000;   // what the account saved before the claim
constexpr int64_t kCarriedVersion = 1709294400;  // the claim's own records: newer

// A "/"-joined list of n flags, the given positions (from 1) "true".
std::string Flags(int n, std::set<int> set = {}, const char* yes = "true", const char* no = "false") {
  std::string text;
  for (int i = 1; i <= n; ++i) text += std::string(i > 1 ? "/" : "") + (set.count(i) ? yes : no);
  return text;
}

class ClaimLedgerTest : public LocalServerTest {
 protected:
  void SetUp() override {
    LocalServerTest::SetUp();
    // The project's price table, with the static tables its rules read.
    UseProjectPriceTable();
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
    NewAccount("Tester");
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
  // A new account, holding no records and no diamonds, signed in.
  void NewAccount(const std::string& name) {
    cookie = server->CreateSession(name);
    account = *server->AccountOf(cookie);
    ASSERT_TRUE(ledger().SetBalance(account, 0));
  }
  void WriteContent(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(content.path() + "/" + relative).parent_path());
    std::ofstream(content.path() + "/" + relative, std::ios::binary) << text;
  }
  CashLedger ledger() { return CashLedger(server->store()); }
  int64_t Balance() { return ledger().Balance(account).value_or(-1); }
  static std::string DumpList(const Records& records, int64_t version) {
    std::string list;
    for (const auto& [key, rows] : records)
      list += std::string(list.empty() ? "" : ",") + R"({"version":)" + std::to_string(version) + R"(,"data":)" +
              engine::json::Quote(rows) + R"(,"key":)" + engine::json::Quote(key) + "}";
    return "[" + list + "]";
  }
  static std::string Body(const Records& records) { return R"({"dump":)" + DumpList(records, kCarriedVersion) + "}"; }
  static std::string Body(const std::string& key, const std::string& rows) { return Body(Records{{key, rows}}); }
  // The account saves its records, as the game's uploads do.
  void Save(const Records& records, int64_t version = kStoredVersion) {
    ASSERT_EQ(PostJson("data/dump/save", DumpList(records, version)).status, 200);
  }
  std::string Stored(const std::string& key) {
    const auto dumps = server->store().LoadDumps(account, {key});
    return dumps.empty() ? std::string() : dumps[0].data;
  }
  static std::string Path(const std::string& reason, std::optional<int64_t> sub) {
    return "cash/earn?type=" + reason + (sub ? "&sub_id=" + std::to_string(*sub) : std::string());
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

// One reward for progress: the records that show its step reached (stored), those the claim
// carries, and stored records that do not show it (with what the claim carries then, when that
// differs).
struct Progress {
  std::string reason;
  std::optional<int64_t> sub;
  int64_t price;
  Records stored, carried, unearned;
  Records unearnedCarried = {};
  const char* product = nullptr;  // a store purchase the grant needs
};

// One reward for an act no record keeps: paid as often as its period allows.
struct Act {
  std::string reason;
  std::optional<int64_t> sub;
  int64_t price;
  int times;
};

Records Player(const std::string& members) { return {{"Player", R"([{"Index":1,)" + members + "}]"}}; }

// An achievement of the static table (its index, the count of its first step), claimed step 1.
Progress Achievement(const std::string& reason, int index, int count, int64_t price) {
  const std::string row = R"({"Index":)" + std::to_string(index) + R"(,"State":1,"CurrentCount":)";
  const std::string open = R"(,"Complete":"false/false/false/"}])";
  const std::string stamped = R"(,"Complete":"true/false/false/"}])";
  const std::string short1 = std::to_string(count - 1);
  return {reason,
          1,
          price,
          {{"Achievement", "[" + row + std::to_string(count) + open}},
          {{"Achievement", "[" + row + std::to_string(count) + stamped}},
          {{"Achievement", "[" + row + short1 + open}},
          {{"Achievement", "[" + row + short1 + stamped}}};
}

// A list of rows {"Index": i, <members>} for i from 1 to n, the rows listed in `set` with others.
std::string IndexedRows(int n, const std::string& members, const std::set<int>& set = {}, const std::string& others = "") {
  std::string rows;
  for (int i = 1; i <= n; ++i)
    rows += std::string(i > 1 ? "," : "") + R"({"Index":)" + std::to_string(i) + "," + (set.count(i) ? others : members) + "}";
  return "[" + rows + "]";
}

// The costume record, compressed as the game saves it, with n costumes owned.
std::string Costumes(int n) {
  std::string rows;
  for (int i = 0; i < n; ++i) rows += std::string(i ? "," : "") + R"({"Index":)" + std::to_string(i + 1) + R"(,"CodeName":"Hat_0001","Owned":true})";
  return engine::Compression::CCompress("[" + rows + R"(,{"Index":99,"CodeName":"Hat_0002","Owned":false}])");
}

std::vector<Progress> ProgressRows() {
  const std::string seasonPass = R"({"Index":10000,"PassPurchase":false,"PassExp":1000,"PayOwned":")" + Flags(20) + R"(",)";
  const std::string levelPass = R"([{"Index":11000,"FreeNotice":"","PayNotice":"",)";
  const std::string tokens = R"([{"Index":1,"EventToken":60,"EventBuy":"5/5/1","TodayToken":10,"ADCount":3,)";
  const std::string quests = R"([{"Index":1,"EventCode":"Event_Halloween25","CurDay":1,"DailyState_1":")";
  const std::string remodel = R"([{"Index":1,"NoticeStates":[false,false,false,false],"CurrentCount":)";
  return {
      {"Reward_LevelUp", std::nullopt, 10, Player(R"("Level":2)"), Player(R"("Level":3)"), Player(R"("Level":1)")},
      {"GachaLevelUpReward", std::nullopt, 30, Player(R"("GachaLevel":2)"), Player(R"("GachaLevel":3)"),
       Player(R"("GachaLevel":1)")},
      {"ResidentHouse_RepeatReward", 0, 10, {{"RHMission", R"([{"Name":"Resident_001_House","Count":1,"IsCompleted":true}])"}},
       {{"RHMission", R"([{"Name":"Resident_001_House","Count":2,"IsCompleted":true}])"}},
       {{"RHMission", R"([{"Name":"Resident_001_House","Count":0,"IsCompleted":false}])"}},
       {{"RHMission", R"([{"Name":"Resident_001_House","Count":0,"IsCompleted":true}])"}}},
      // The claim carries the count it leaves: 50 draws taken off.
      {"CookwareSkinDraw_Bonus", 0, 750, Player(R"("CookwareGachaCount":50)"), Player(R"("CookwareGachaCount":0)"),
       Player(R"("CookwareGachaCount":44)")},
      {"DailyMissionComplete", 0, 30,
       {{"DailyMission", R"([{"Index":1,"CurrentCount":0,"State":1},{"Index":101,"CurrentCount":10,"State":3}])"}},
       {{"DailyMission", R"([{"Index":1,"CurrentCount":1,"State":3},{"Index":101,"CurrentCount":10,"State":3}])"}},
       {{"DailyMission", R"([{"Index":101,"CurrentCount":10,"State":3}])"}},
       {{"DailyMission", R"([{"Index":1,"CurrentCount":0,"State":3},{"Index":101,"CurrentCount":10,"State":3}])"}}},
      {"WeeklyMissionComplete", 1, 50, {{"DailyMission", R"([{"Index":200,"CurrentCount":6,"State":1}])"}},
       {{"DailyMission", R"([{"Index":200,"CurrentCount":7,"State":3}])"}},
       {{"DailyMission", R"([{"Index":200,"CurrentCount":5,"State":1}])"}},
       {{"DailyMission", R"([{"Index":200,"CurrentCount":6,"State":3}])"}}},
      {"GuideMissionClear", 102, 10, {{"GuideMission", R"([{"Index":102,"CurrentCount":2,"State":1}])"}},
       {{"GuideMission", R"([{"Index":102,"CurrentCount":2,"State":2}])"}},
       {{"GuideMission", R"([{"Index":102,"CurrentCount":1,"State":1}])"}},
       {{"GuideMission", R"([{"Index":102,"CurrentCount":1,"State":2}])"}}},
      {"Reward_Attendance", 4, 10, {{"Attendance", IndexedRows(7, R"("State":0)", {1, 2, 3}, R"("State":2)")}},
       {{"Attendance", IndexedRows(7, R"("State":0)", {1, 2, 3, 4}, R"("State":2)")}},
       {{"Attendance", IndexedRows(7, R"("State":0)", {1}, R"("State":2)")}}},
      Achievement("Achieve_Sell_Food", 1, 10, 10),
      Achievement("Achieve_Catch_Fairy", 2, 5, 10),
      Achievement("Achieve_ViewAd", 3, 3, 15),
      Achievement("Achieve_Resident_Gift", 6, 10, 15),
      Achievement("Achieve_Visit_SpecialGuest", 7, 5, 10),
      Achievement("Achieve_Get_RemodelingDeco", 8, 1, 20),
      Achievement("Achieve_PlayerLv", 9, 5, 25),
      Achievement("Achieve_Recipe_Upgrade", 10, 5, 15),
      Achievement("Achieve_Get_Furniture", 15, 5, 20),
      Achievement("Achieve_Owned_Furniture", 4, 10, 20),
      Achievement("Achieve_Resident_Talk", 16, 10, 10),
      // The achievements counted from other records: main areas bought beyond the first, skins
      // owned less the stations not found, residents past level 9, costumes owned.
      {"Achieve_Expansion_Main", 1, 20, Player(R"("MainExpansionCount":2)"), {{"Achievement", "[]"}},
       Player(R"("MainExpansionCount":1)")},
      {"Achieve_Owned_CookwareSkin", 1, 20,
       {{"Cookware_Skin", IndexedRows(4, R"("State":1)")}, {"Cookware", IndexedRows(2, R"("IsFound":true)", {2}, R"("IsFound":false)")}},
       {{"Achievement", "[]"}},
       {{"Cookware_Skin", IndexedRows(3, R"("State":1)")}, {"Cookware", IndexedRows(2, R"("IsFound":true)", {2}, R"("IsFound":false)")}}},
      {"Achieve_Resident_MaxLv", 1, 30, {{"Resident", R"([{"Index":1,"Level":10},{"Index":2,"Level":3}])"}},
       {{"Achievement", "[]"}}, {{"Resident", R"([{"Index":1,"Level":9},{"Index":2,"Level":3}])"}}},
      {"Achieve_Owned_Customize", 1, 15, {{"Customize", Costumes(5)}}, {{"Achievement", "[]"}}, {{"Customize", Costumes(4)}}},
      {"ResidentReward_Lv_2", 1, 10, {{"Resident", R"([{"Index":1,"Level":2}])"}}, {{"ResidentReward", "[]"}},
       {{"Resident", R"([{"Index":1,"Level":1}])"}}},
      {"ResidentReward_Lv_6", 1, 20, {{"Resident", R"([{"Index":1,"Level":6}])"}}, {{"ResidentReward", "[]"}},
       {{"Resident", R"([{"Index":1,"Level":5}])"}}},
      {"SpecialPack_Remodel", 50, 50, {{"IAPSpecialPack", R"([{"Index":14000,"Owned":")" + Flags(9, {1}) + R"("}])"}},
       {{"IAPSpecialPack", R"([{"Index":14000,"Owned":")" + Flags(9, {1, 2}) + R"("}])"}},
       {{"IAPSpecialPack", R"([{"Index":14000,"Owned":")" + Flags(9) + R"("}])"}},
       {{"IAPSpecialPack", R"([{"Index":14000,"Owned":")" + Flags(9, {2}) + R"("}])"}}},
      {"RemodelEvent_Mission", 10, 10, {{"ER_Mission", remodel + R"(1,"RewardClaimStatus":[false,false,false,false]}])"}},
       {{"ER_Mission", remodel + R"(1,"RewardClaimStatus":[true,false,false,false]}])"}},
       {{"ER_Mission", remodel + R"(0,"RewardClaimStatus":[false,false,false,false]}])"}},
       {{"ER_Mission", remodel + R"(0,"RewardClaimStatus":[true,false,false,false]}])"}}},
      // The fourth free reward of the season pass is 5 diamonds.
      {"Reward_SeasonPass", 5, 5, {{"SeasonPass", "[" + seasonPass + R"("PassLevel":4,"FreeOwned":")" + Flags(20) + R"("}])"}},
       {{"SeasonPass", "[" + seasonPass + R"("PassLevel":4,"FreeOwned":")" + Flags(20, {4}) + R"("}])"}},
       {{"SeasonPass", "[" + seasonPass + R"("PassLevel":2,"FreeOwned":")" + Flags(20) + R"("}])"}}},
      // The first bonus of the first token event pays 20 diamonds at 60 tokens.
      {"TokenEvent_Bonus", 20, 20, {{"TokenEvent", tokens + R"("EventBonusGet":"False/False","BonusToken":60}])"}},
       {{"TokenEvent", tokens + R"("EventBonusGet":"True/False","BonusToken":60}])"}},
       {{"TokenEvent", tokens + R"("EventBonusGet":"False/False","BonusToken":59}])"}},
       {{"TokenEvent", tokens + R"("EventBonusGet":"True/False","BonusToken":59}])"}}},
      // Day 1's first quest: one advert watched, 5 diamonds.
      {"EventDailyMission", 5, 5, {{"ED_Mission", quests + R"(0/False@0/False@0/False@0/False"}])"}},
       {{"ED_Mission", quests + R"(1/True@0/False@0/False@0/False"}])"}},
       {{"ED_Mission", quests + R"(0/False@0/False@0/False@0/False"}])"}},
       {{"ED_Mission", quests + R"(0/True@0/False@0/False@0/False"}])"}}},
      {"RemodelEvent_Atend", 2, 10, {{"EventAttend", R"([{"Index":2,"Owned":")" + Flags(7, {1}, "True", "False") + R"("}])"}},
       {{"EventAttend", R"([{"Index":2,"Owned":")" + Flags(7, {1, 2}, "True", "False") + R"("}])"}},
       {{"EventAttend", R"([{"Index":2,"Owned":")" + Flags(7, {}, "True", "False") + R"("}])"}},
       {{"EventAttend", R"([{"Index":2,"Owned":")" + Flags(7, {2}, "True", "False") + R"("}])"}}},
      {"Event_Fullmoon25", 2, 10, {{"EventAttend", R"([{"Index":1,"Owned":")" + Flags(14, {1}, "True", "False") + R"("}])"}},
       {{"EventAttend", R"([{"Index":1,"Owned":")" + Flags(14, {1, 2}, "True", "False") + R"("}])"}},
       {{"EventAttend", R"([{"Index":1,"Owned":")" + Flags(14, {}, "True", "False") + R"("}])"}},
       {{"EventAttend", R"([{"Index":1,"Owned":")" + Flags(14, {2}, "True", "False") + R"("}])"}}},
      {"Pass_LevelUp_Free", 100, 50,
       {{"Player", R"([{"Index":1,"Level":3}])"}, {"Level_Pass", levelPass + R"("FreeOwned":")" + Flags(20) + R"(","PayOwned":""}])"}},
       {{"Level_Pass", levelPass + R"("FreeOwned":")" + Flags(20, {3}) + R"(","PayOwned":""}])"}},
       {{"Player", R"([{"Index":1,"Level":3}])"}, {"Level_Pass", levelPass + R"("FreeOwned":")" + Flags(20) + R"(","PayOwned":""}])"}},
       {{"Level_Pass", levelPass + R"("FreeOwned":")" + Flags(20, {4}) + R"(","PayOwned":""}])"}}},
      {"Pass_LevelUp_Pay", 101, 300,
       {{"Player", R"([{"Index":1,"Level":3}])"}, {"Level_Pass", levelPass + R"("FreeOwned":"","PayOwned":")" + Flags(20) + R"("}])"}},
       {{"Level_Pass", levelPass + R"("FreeOwned":"","PayOwned":")" + Flags(20, {1}) + R"("}])"}},
       {{"Player", R"([{"Index":1,"Level":3}])"}, {"Level_Pass", levelPass + R"("FreeOwned":"","PayOwned":")" + Flags(20) + R"("}])"}},
       {{"Level_Pass", levelPass + R"("FreeOwned":"","PayOwned":")" + Flags(20, {5}) + R"("}])"}},
       "morvantle.pass.level"},
      {"Pass_Cookware", 1, 50, {{"Cookware", R"([{"Index":1,"CookwareLv":3,"IsFound":true}])"}},
       {{"Cookware_Pass", R"([{"Index":12000,"Purcahsed":"true/false/true/true/false/true/true","PayOwned":"true/false/false/false/false/false/false"}])"}},
       {{"Cookware", R"([{"Index":1,"CookwareLv":1,"IsFound":false}])"}}},
      {"CollectFriend", 1, 10, {{"Collect_Friend", R"([{"Index":1,"HasReward":false,"CurrentCount":5}])"}},
       {{"Collect_Friend", R"([{"Index":1,"HasReward":true,"CurrentCount":5}])"}},
       {{"Collect_Friend", R"([{"Index":1,"HasReward":false,"CurrentCount":4}])"}},
       {{"Collect_Friend", R"([{"Index":1,"HasReward":true,"CurrentCount":4}])"}}},
  };
}

std::vector<Act> ActRows() {
  return {
      {"AdvertisingBalloon", 0, 10, 30}, {"Shop_AD_Diamond", 0, 30, 3},    {"Shop_Pacakge_Free", 0, 30, 1},
      {"Mail_AD_Diamond", 0, 50, 1},     {"Review", 0, 50, 1},             {"TumblbergReward", 0, 300, 1},
      {"MergeItem_Diamond", 5, 50, 50},  {"MergeShop_Diamond", 1, 10, 5},  {"EventMergeShop_Diamond", 1, 10, 1},
      {"Catch_Fairy", 2, 2, 20},         {"Reward_Delivery", 15, 15, 10},  {"Event_TrickorTreat25", 90, 90, 10},
      {"TokenEvent_Purchase", 0, 10, 5},
  };
}

TEST_F(ClaimLedgerTest, EveryGrantOfThePriceTablePaysOnlyWhatItsRulesAllow) {
  const std::vector<Progress> progress = ProgressRows();
  const std::vector<Act> acts = ActRows();
  // Every grant of the table has its row, in the kind its rule says.
  std::set<std::string> proven, capped;
  for (const auto& [reason, rule] : prices->Rules(DiamondPrices::Kind::Earn)) {
    ASSERT_TRUE(rule.claim) << reason << ": every grant has its claim rule";
    if (rule.claim->unlimited) continue;
    (rule.claim->proof ? proven : capped).insert(reason);
  }
  std::set<std::string> progressReasons, actReasons;
  for (const Progress& p : progress) progressReasons.insert(p.reason);
  for (const Act& a : acts) actReasons.insert(a.reason);
  EXPECT_EQ(progressReasons, proven);
  EXPECT_EQ(actReasons, capped);

  int n = 0;
  for (const Progress& p : progress) {
    SCOPED_TRACE(p.reason);
    NewAccount("Progress " + std::to_string(++n));
    const std::string path = Path(p.reason, p.sub);
    ASSERT_EQ(*prices->Total(DiamondPrices::Kind::Earn, p.reason, p.sub ? std::vector<int64_t>{*p.sub} : std::vector<int64_t>{}),
              p.price);
    const std::string carriedKey = p.carried.front().first;
    // Records that do not show the step, carried with nothing stored yet (judged from the
    // defaults) and stored: refused, nothing paid or kept.
    const Records& short1 = p.unearnedCarried.empty() ? p.unearned : p.unearnedCarried;
    for (int stage = 0; stage < 2; ++stage) {
      if (stage == 1) Save(p.unearned);
      const Records& carried = stage == 1 && p.unearnedCarried.empty() ? p.carried : short1;
      auto r = PostJson(path, Body(carried));
      EXPECT_EQ(r.status, 422) << (stage ? "records that do not show it: " : "nothing stored: ") << r.body;
      EXPECT_EQ(Member(r, "message"), R"("NOT_EARNED")");
      // The reason names the check that does not hold.
      const std::string reason = Member(r, "reason");
      EXPECT_TRUE(reason.size() > 2 && reason.front() == '"') << r.body;
      EXPECT_EQ(Balance(), 0);
      if (stage == 1) EXPECT_NE(Stored(carriedKey), carried.front().second) << "the refused claim's records are not kept";
      else EXPECT_EQ(Stored(carried.front().first), "") << "the refused claim's records are not kept";
    }
    // Records that show it: paid once.
    Save(p.stored, kStoredVersion + 1);
    if (p.product) {
      auto r = PostJson(path, Body(p.carried));
      EXPECT_EQ(r.status, 403);
      EXPECT_EQ(Member(r, "message"), R"("NOT_PURCHASED")");
      ASSERT_EQ(ledger().Purchase(account, "TX-" + p.reason, p.product, 0, {}, now / 1000), CashLedger::Result::Applied);
    }
    auto paid = PostJson(path, Body(p.carried));
    ASSERT_EQ(paid.status, 200) << paid.body;
    EXPECT_EQ(Balance(), p.price);
    EXPECT_EQ(Stored(carriedKey), p.carried.front().second) << "the claim's records are kept with it";
    // Paid once a step (a repeatable reward as often as its period allows).
    const int64_t times = prices->ClaimOf(p.reason)->TimesOf(p.sub);
    for (int64_t i = 1; i <= times; ++i) {
      auto again = PostJson(path, Body(p.carried));
      EXPECT_EQ(again.status == 200, i < times) << again.body;
    }
    EXPECT_EQ(Balance(), p.price * times);
  }

  for (const Act& a : acts) {
    SCOPED_TRACE(a.reason);
    NewAccount("Act " + std::to_string(++n));
    const std::string path = Path(a.reason, a.sub);
    for (int i = 0; i < a.times; ++i) {
      auto r = PostJson(path, Body("Player", R"([{"Index":1,"Marker":"paid"}])"));
      ASSERT_EQ(r.status, 200) << "claim " << i + 1 << " of " << a.times << ": " << r.body;
    }
    EXPECT_EQ(Balance(), a.price * a.times);
    auto r = PostJson(path, Body("Player", R"([{"Index":1,"Marker":"refused"}])"));
    EXPECT_EQ(r.status, 409);
    EXPECT_EQ(Member(r, "message"), R"("ALREADY_CLAIMED")");
    EXPECT_EQ(Balance(), a.price * a.times) << "a refused claim pays nothing";
    EXPECT_EQ(Stored("Player").find("refused"), std::string::npos) << "and its records are not kept";
  }
}

// A level is paid once, when the stored player row shows it or the call's row is one level above
// the stored one, and only for a level of its table that pays: two hundred calls naming levels 2 to
// 201 pay each level they climb to one at a time (level-ups 2 to 15 at 10; of the draw levels, 3 at
// 30, since level 4 pays nothing and so is never taken). On an account that holds no player row
// they climb from level 1: the level-ups alike, the draw levels not at all (level 2 pays nothing).
TEST_F(ClaimLedgerTest, ALevelIsPaidOnceAndOnlyOneLevelAboveTheStoredOne) {
  struct Case {
    const char* reason;
    const char* field;
    int storedLevel;
    int64_t paidWithRecords;
    int64_t paidFromTheDefaults;
  };
  for (const Case& c : {Case{"Reward_LevelUp", "Level", 1, 14 * 10, 14 * 10}, Case{"GachaLevelUpReward", "GachaLevel", 2, 30, 0}}) {
    SCOPED_TRACE(c.reason);
    auto row = [&c](int level) { return R"([{"Index":1,")" + std::string(c.field) + "\":" + std::to_string(level) + "}]"; };
    // Each call's records newer than the last, as the game's are.
    int64_t version = kCarriedVersion;
    auto claim = [&](int level) {
      return PostJson(Path(c.reason, std::nullopt), R"({"dump":)" + DumpList({{"Player", row(level)}}, ++version) + "}");
    };
    NewAccount(std::string("Empty ") + c.reason);
    for (int level = 2; level <= 201; ++level) claim(level);
    EXPECT_EQ(Balance(), c.paidFromTheDefaults) << "no stored player row";

    NewAccount(std::string("Played ") + c.reason);
    Save({{"Player", row(c.storedLevel)}});
    // A leap is judged by the stored row, a level that pays nothing.
    EXPECT_EQ(claim(c.storedLevel + 4).status, 422);
    for (int level = 2; level <= 201; ++level) claim(level);
    EXPECT_EQ(Balance(), c.paidWithRecords);
  }
  // A level the stored row shows, reached before the claim was sent (a restart that uploaded the
  // player first), is paid once too.
  NewAccount("Restarted");
  Save(Player(R"("Level":6)"));
  EXPECT_EQ(PostJson(Path("Reward_LevelUp", std::nullopt), Body(Player(R"("Level":6)"))).status, 200);
  EXPECT_EQ(PostJson(Path("Reward_LevelUp", std::nullopt), Body(Player(R"("Level":6)"))).status, 409);
  EXPECT_EQ(Balance(), 10);
}

// The call's copy of a count is believed one step of its table ahead of the stored one, no more:
// an achievement stored at 10 food sold is paid its 50 step from a call showing 55, not its 100
// step from one showing 150; a copy no newer than the stored one is not believed at all.
TEST_F(ClaimLedgerTest, ACarriedCountIsBelievedOneStepAheadOfTheStoredOne) {
  Save({{"Achievement", R"([{"Index":1,"CurrentCount":10,"Complete":"true/false/false/"}])"}});
  struct Call {
    int64_t sub;
    int count;
    int64_t version;
    int status;
  };
  const Call calls[] = {
      {3, 150, kCarriedVersion, 422},     // two steps past the stored 10
      {2, 55, kStoredVersion, 422},       // not newer than the stored copy
      {2, 55, kCarriedVersion, 200},      // one step: the 50
      {3, 99, kCarriedVersion + 1, 422},  // short of 100
      {3, 100, kCarriedVersion + 2, 200},
  };
  int64_t paid = 0;
  for (const Call& c : calls) {
    SCOPED_TRACE(std::to_string(c.sub) + " at " + std::to_string(c.count));
    const std::string rows = R"([{"Index":1,"CurrentCount":)" + std::to_string(c.count) + R"(,"Complete":"true/true/false/"}])";
    auto r = PostJson(Path("Achieve_Sell_Food", c.sub),
                      R"({"dump":)" + DumpList({{"Achievement", rows}}, c.version) + "}");
    EXPECT_EQ(r.status, c.status) << r.body;
    if (c.status == 200) paid += 10;
    EXPECT_EQ(Balance(), paid);
  }
}

// A count with one target passes it in any jump, so its rule bounds how far one act of play takes
// the call's copy above the stored one: a resident gains a level at a time, a friend is met once
// more, a daily clear-all counts one; the guide missions that pay count the player's level, so
// their count is believed no higher than the level the stored player row shows.
TEST_F(ClaimLedgerTest, ACarriedCountOfOneTargetRisesOnlyAsFarAsOneActTakesIt) {
  auto resident = [](int level) {
    return Records{{"ResidentReward", "[]"}, {"Resident", R"([{"Index":1,"Level":)" + std::to_string(level) + "}]"}};
  };
  auto guide = [](int count) {
    return Records{{"GuideMission", R"([{"Index":142,"CurrentCount":)" + std::to_string(count) + R"(,"State":2}])"}};
  };
  auto friendAt = [](int count, bool taken) {
    return Records{{"Collect_Friend", R"([{"Index":1,"HasReward":)" + std::string(taken ? "true" : "false") +
                                          R"(,"CurrentCount":)" + std::to_string(count) + "}]"}};
  };
  auto daily = [](int index, int count) {
    return Records{{"DailyMission", R"([{"Index":)" + std::to_string(index) + R"(,"CurrentCount":)" +
                                        std::to_string(count) + R"(,"State":1}])"}};
  };
  auto house = [](int count) {
    return Records{{"RHMission", R"([{"Name":"Resident_001_House","Count":)" + std::to_string(count) + R"(,"IsCompleted":true}])"}};
  };
  auto with = [](Records a, const Records& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* what;
    const char* reason;
    int64_t sub;
    Records stored, carried;
    bool paid;
  };
  const std::vector<Case> cases = {
      {"a resident from level 0 to 99, for level 2", "ResidentReward_Lv_2", 1, resident(0), resident(99), false},
      {"a resident from level 0 to 99, for level 6", "ResidentReward_Lv_6", 1, resident(0), resident(99), false},
      {"a resident from level 4 to 6", "ResidentReward_Lv_6", 1, resident(4), resident(6), false},
      {"a resident one level up to 2", "ResidentReward_Lv_2", 1, resident(1), resident(2), true},
      {"guide 142 from 0 to 999999", "GuideMissionClear", 142, with(guide(0), Player(R"("Level":10)")), guide(999999), false},
      {"guide 142 at level 10 with the player stored at 9", "GuideMissionClear", 142, with(guide(0), Player(R"("Level":9)")),
       guide(10), false},
      {"guide 142 at level 10 with no player stored", "GuideMissionClear", 142, guide(0), guide(10), false},
      {"guide 142 at the stored player's level 10", "GuideMissionClear", 142, with(guide(0), Player(R"("Level":10)")),
       guide(10), true},
      {"a friend from 0 to 999999", "CollectFriend", 1, friendAt(0, false), friendAt(999999, true), false},
      {"a friend from 3 to 5", "CollectFriend", 1, friendAt(3, false), friendAt(5, true), false},
      {"a friend met a fifth time", "CollectFriend", 1, friendAt(4, false), friendAt(5, true), true},
      {"the daily clear-all from 0 to 5", "DailyMissionComplete", 0, daily(1, 0), daily(1, 5), false},
      {"the daily clear-all", "DailyMissionComplete", 0, daily(1, 0), daily(1, 1), true},
      {"the weekly count from 5 to 7", "WeeklyMissionComplete", 1, daily(200, 5), daily(200, 7), false},
      {"the weekly count's seventh day", "WeeklyMissionComplete", 1, daily(200, 6), daily(200, 7), true},
      {"a resident house from 0 to 3", "ResidentHouse_RepeatReward", 0, house(0), house(3), false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewAccount("One act " + std::to_string(++n));
    Save(c.stored);
    const auto r = PostJson(Path(c.reason, c.sub), R"({"dump":)" + DumpList(c.carried, kCarriedVersion) + "}");
    EXPECT_EQ(r.status, c.paid ? 200 : 422) << r.body;
    const int64_t price = *prices->Total(DiamondPrices::Kind::Earn, c.reason, std::vector<int64_t>{c.sub});
    EXPECT_EQ(Balance(), c.paid ? price : 0);
  }
}

// A copy stored with a version beyond the calendar (a database from before versions were checked)
// outranks no carried copy: the claim one step past it is judged by its carried copy.
TEST_F(ClaimLedgerTest, AStoredVersionBeyondTheCalendarLeavesTheCarriedCopyNewer) {
  ASSERT_TRUE(server->store().SaveDumps(account, {{"Resident", 9223372036854775807, R"([{"Index":1,"Level":1}])"}}, 1));
  const auto r = PostJson(Path("ResidentReward_Lv_2", 1),
                          Body(Records{{"ResidentReward", "[]"}, {"Resident", R"([{"Index":1,"Level":2}])"}}));
  EXPECT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(Balance(), 10);
}

// Claims that carry a newer copy of the record their proof reads than the server stores: each kind
// of proof pays when the carried copy is one step of play past the stored one (or past the
// defaults, when the account has stored none) and refuses it when it is further.
TEST_F(ClaimLedgerTest, AClaimIsPaidFromTheProgressItCarriesOneStepAheadOfTheStoredRecords) {
  auto days = [](std::set<int> taken) { return IndexedRows(7, R"("State":0)", taken, R"("State":2)"); };
  auto skins = [](int owned) { return IndexedRows(owned, R"("State":1)"); };
  auto stations = [](std::set<int> found) { return IndexedRows(3, R"("IsFound":false)", found, R"("IsFound":true)"); };
  const std::string tokens = R"([{"Index":1,"EventToken":60,"EventBuy":"5/5/1","TodayToken":10,"ADCount":3,)";
  struct Case {
    const char* what;
    std::string reason;
    std::optional<int64_t> sub;
    Records stored, carried;
    bool paid;
    bool newer = true;  // the carried copies' version above the stored one's
  };
  const std::vector<Case> cases = {
      // Nothing stored: from the defaults.
      {"a first level-up", "Reward_LevelUp", std::nullopt, {}, Player(R"("Level":2)"), true},
      {"two levels from the first", "Reward_LevelUp", std::nullopt, {}, Player(R"("Level":3)"), false},
      {"a first achievement step", "Achieve_Sell_Food", 1, {},
       {{"Achievement", R"([{"Index":1,"CurrentCount":10,"Complete":"true/false/false/"}])"}}, true},
      {"two achievement steps at once", "Achieve_Sell_Food", 2, {},
       {{"Achievement", R"([{"Index":1,"CurrentCount":50,"Complete":"true/true/false/"}])"}}, false},
      {"a guide mission row no save took up", "GuideMissionClear", 112,
       {{"GuideMission", R"([{"Index":102,"CurrentCount":2,"State":2}])"}, {"Player", R"([{"Index":1,"Level":4}])"}},
       {{"GuideMission", R"([{"Index":102,"CurrentCount":2,"State":2},{"Index":112,"CurrentCount":4,"State":2}])"}}, true},
      {"a first station found", "Pass_Cookware", 1, {}, {{"Cookware", stations({1})}}, true},
      {"two stations found at once", "Pass_Cookware", 1, {}, {{"Cookware", stations({1, 3})}}, false},
      {"the first costumes", "Achieve_Owned_Customize", 1, {}, {{"Customize", Costumes(5)}}, true},
      {"costumes for two steps", "Achieve_Owned_Customize", 2, {}, {{"Customize", Costumes(10)}}, false},
      {"an event's first day", "Event_Fullmoon25", 2, {},
       {{"EventAttend", R"([{"Index":1,"Owned":")" + Flags(14, {1, 2}, "True", "False") + R"("}])"}}, true},
      {"an event's eight days at once", "Event_Fullmoon25", 9, {},
       {{"EventAttend", R"([{"Index":1,"Owned":")" + Flags(14, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "True", "False") + R"("}])"}}, false},
      {"three attendance days no save took up", "Reward_Attendance", 4, {}, {{"Attendance", days({1, 2, 3, 4})}}, false},
      {"a first token bonus", "TokenEvent_Bonus", 20, {},
       {{"TokenEvent", tokens + R"("EventBonusGet":"True/False","BonusToken":60}])"}}, true},
      {"tokens for two bonuses", "TokenEvent_Bonus", 20, {},
       {{"TokenEvent", tokens + R"("EventBonusGet":"True/False","BonusToken":200}])"}}, false},
      {"a level pass step at level 1", "Pass_LevelUp_Free", 100, {},
       {{"Level_Pass", R"([{"Index":11000,"FreeOwned":")" + Flags(20, {1}) + R"("}])"}}, true},
      {"a level pass step two levels up", "Pass_LevelUp_Free", 100, {},
       {{"Level_Pass", R"([{"Index":11000,"FreeOwned":")" + Flags(20, {3}) + R"("}])"}, {"Player", R"([{"Index":1,"Level":3}])"}}, false},
      {"a resident's first level", "ResidentReward_Lv_2", 1, {},
       {{"ResidentReward", "[]"}, {"Resident", R"([{"Index":1,"Level":2}])"}}, true},
      {"draws no server saw", "CookwareSkinDraw_Bonus", 0, {}, Player(R"("CookwareGachaCount":1)"), false},
      // A stored copy one step behind.
      {"the attendance day before", "Reward_Attendance", 4, {{"Attendance", days({1, 2})}}, {{"Attendance", days({1, 2, 3, 4})}}, true},
      {"two attendance days", "Reward_Attendance", 4, {{"Attendance", days({1})}}, {{"Attendance", days({1, 2, 3, 4})}}, false},
      {"the attendance day before, in an older copy", "Reward_Attendance", 4, {{"Attendance", days({1, 2})}},
       {{"Attendance", days({1, 2, 3, 4})}}, false, false},
      {"the last draw", "CookwareSkinDraw_Bonus", 0, Player(R"("CookwareGachaCount":46)"), Player(R"("CookwareGachaCount":1)"), true},
      {"two draws", "CookwareSkinDraw_Bonus", 0, Player(R"("CookwareGachaCount":45)"), Player(R"("CookwareGachaCount":1)"), false},
      {"a resident house reward", "ResidentHouse_RepeatReward", 0,
       {{"RHMission", R"([{"Name":"Resident_001_House","Count":0,"IsCompleted":false}])"}},
       {{"RHMission", R"([{"Name":"Resident_001_House","Count":2,"IsCompleted":true}])"}}, true},
      {"a resident's sixth level", "ResidentReward_Lv_6", 1, {{"Resident", R"([{"Index":1,"Level":5}])"}},
       {{"ResidentReward", "[]"}, {"Resident", R"([{"Index":1,"Level":6}])"}}, true},
      {"a resident past level 9", "Achieve_Resident_MaxLv", 1, {{"Resident", R"([{"Index":1,"Level":9}])"}},
       {{"Achievement", "[]"}, {"Resident", R"([{"Index":1,"Level":10}])"}}, true},
      {"three residents past level 9", "Achieve_Resident_MaxLv", 2, {{"Resident", R"([{"Index":1,"Level":9}])"}},
       {{"Achievement", "[]"}, {"Resident", R"([{"Index":1,"Level":10},{"Index":2,"Level":10},{"Index":3,"Level":10}])"}}, false},
      {"a third skin", "Achieve_Owned_CookwareSkin", 1, {{"Cookware_Skin", skins(2)}, {"Cookware", stations({1, 2, 3})}},
       {{"Achievement", "[]"}, {"Cookware_Skin", skins(3)}}, true},
      {"a third skin and a station lost", "Achieve_Owned_CookwareSkin", 1, {{"Cookware_Skin", skins(2)}, {"Cookware", stations({1, 2, 3})}},
       {{"Achievement", "[]"}, {"Cookware_Skin", skins(3)}, {"Cookware", stations({1, 2})}}, false},
      {"a main area bought", "Achieve_Expansion_Main", 1, Player(R"("MainExpansionCount":1)"),
       {{"Achievement", "[]"}, {"Player", R"([{"Index":1,"MainExpansionCount":2}])"}}, true},
      {"a station found", "Pass_Cookware", 1, {{"Cookware", stations({})}}, {{"Cookware", stations({1})}}, true},
      {"a level pass step at the next level", "Pass_LevelUp_Free", 100,
       {{"Player", R"([{"Index":1,"Level":2}])"}, {"Level_Pass", R"([{"Index":11000,"FreeOwned":")" + Flags(20) + R"("}])"}},
       {{"Level_Pass", R"([{"Index":11000,"FreeOwned":")" + Flags(20, {3}) + R"("}])"}, {"Player", R"([{"Index":1,"Level":3}])"}}, true},
      {"a level pass step two levels up", "Pass_LevelUp_Free", 100,
       {{"Player", R"([{"Index":1,"Level":2}])"}, {"Level_Pass", R"([{"Index":11000,"FreeOwned":")" + Flags(20) + R"("}])"}},
       {{"Level_Pass", R"([{"Index":11000,"FreeOwned":")" + Flags(20, {4}) + R"("}])"}, {"Player", R"([{"Index":1,"Level":4}])"}}, false},
      {"an event day", "RemodelEvent_Atend", 2, {{"EventAttend", R"([{"Index":2,"Owned":")" + Flags(7, {}, "True", "False") + R"("}])"}},
       {{"EventAttend", R"([{"Index":2,"Owned":")" + Flags(7, {1, 2}, "True", "False") + R"("}])"}}, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewAccount("Ahead " + std::to_string(++n));
    if (!c.stored.empty()) Save(c.stored);
    const int64_t version = c.newer ? kCarriedVersion : kStoredVersion;
    const auto r = PostJson(Path(c.reason, c.sub), R"({"dump":)" + DumpList(c.carried, version) + "}");
    EXPECT_EQ(r.status, c.paid ? 200 : 422) << r.body;
    const int64_t price = *prices->Total(DiamondPrices::Kind::Earn, c.reason, c.sub ? std::vector<int64_t>{*c.sub} : std::vector<int64_t>{});
    EXPECT_EQ(Balance(), c.paid ? price : 0);
    if (!c.paid || prices->ClaimOf(c.reason)->TimesOf(c.sub) > 1) continue;
    EXPECT_EQ(Stored(c.carried.front().first), c.carried.front().second) << "the claim's records are kept with it";
    EXPECT_NE(PostJson(Path(c.reason, c.sub), R"({"dump":)" + DumpList(c.carried, version + 1) + "}").status, 200)
        << "paid once";
    EXPECT_EQ(Balance(), price);
  }
}

// The level pass's claims are told apart by how many steps the call's record marks claimed, one
// claim per count; each step it newly marks must be one the stored player level reaches.
TEST_F(ClaimLedgerTest, ALevelPassClaimMarksStepsTheStoredLevelReaches) {
  Save({{"Player", R"([{"Index":1,"Level":4}])"},
        {"Level_Pass", R"([{"Index":11000,"FreeOwned":")" + Flags(20) + R"("}])"}});
  struct Call {
    std::string freeOwned;
    int status;
  };
  const std::vector<Call> calls = {
      {Flags(20, {1}), 200},
      {Flags(20, {1}), 422},               // marks nothing new
      {Flags(20, {1, 5}), 422},            // step 5 above level 4
      {Flags(20, {1, 3}, "TRUE"), 200},    // any letter case
      {Flags(20, {1, 3, 4}, "True"), 200},
      {Flags(20, {1, 2, 3, 4}), 200},           // step 2, counted as the fourth claim
      {Flags(20, {1, 2, 3, 4}) + "/true", 422}, // a step beyond the pass
      {Flags(20), 400},                         // no step claimed at all
  };
  int64_t paid = 0;
  int64_t version = kCarriedVersion;
  for (const Call& c : calls) {
    SCOPED_TRACE(c.freeOwned);
    const auto r = PostJson("cash/earn?type=Pass_LevelUp_Free&sub_id=100",
                            R"({"dump":)" + DumpList({{"Level_Pass", R"([{"Index":11000,"FreeOwned":")" + c.freeOwned + R"("}])"}}, ++version) + "}");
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
    Records records;  // stored, and carried with the claim
    int64_t laterMs;  // from the start (12:00 on the Friday)
    bool paidAgain;
  };
  constexpr int64_t kHour = 3600 * 1000, kDay = 24 * kHour;
  const Records daily = {{"DailyMission", R"([{"Index":1,"CurrentCount":1,"State":3}])"}};
  const Records weekly = {{"DailyMission", R"([{"Index":200,"CurrentCount":7,"State":3}])"}};
  const Records none = {{"Player", "[]"}};
  const Case cases[] = {
      {"cash/earn?type=Shop_Pacakge_Free", none, kDay - kHour, false},
      {"cash/earn?type=Shop_Pacakge_Free", none, kDay, true},
      {"cash/earn?type=DailyMissionComplete&sub_id=0", daily, kDay, true},
      {"cash/earn?type=WeeklyMissionComplete&sub_id=1", weekly, 2 * kDay, false},
      {"cash/earn?type=WeeklyMissionComplete&sub_id=1", weekly, 3 * kDay, true},
      {"cash/earn?type=Review", none, 30 * kDay, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " +" + std::to_string(c.laterMs / kHour) + "h");
    now = kStartMs;
    StartLongServer();  // a fresh store: a fresh ledger
    NewAccount("Tester");
    Save(c.records);
    ASSERT_EQ(PostJson(c.path, Body(c.records)).status, 200);
    ASSERT_EQ(PostJson(c.path, Body(c.records)).status, 409);
    now = kStartMs + c.laterMs;
    EXPECT_EQ(PostJson(c.path, Body(c.records)).status, c.paidAgain ? 200 : 409);
  }
}

// A campaign of claims through the API on an account that holds no records: every sub id of every
// reward for progress, with records that do not show it earned (judged from the defaults), and
// none. None is paid.
TEST_F(ClaimLedgerTest, AnEmptyAccountsCampaignOfClaimsForProgressGetsNothing) {
  int64_t asked = 0;
  int calls = 0;
  for (const Progress& p : ProgressRows()) {
    const DiamondPrices::Rule& rule = prices->Rules(DiamondPrices::Kind::Earn).at(p.reason);
    std::vector<std::optional<int64_t>> subs;
    for (const auto& [id, price] : rule.bySubId) subs.push_back(id);
    if (subs.empty()) subs.push_back(p.sub);
    for (const std::optional<int64_t>& sub : subs) {
      asked += *prices->Total(DiamondPrices::Kind::Earn, p.reason, sub ? std::vector<int64_t>{*sub} : std::vector<int64_t>{});
      for (const Records& body : {p.unearned, p.unearnedCarried, Records{{"Player", "[]"}}}) {
        if (body.empty()) continue;
        EXPECT_NE(PostJson(Path(p.reason, sub), Body(body)).status, 200) << p.reason;
        ++calls;
      }
    }
  }
  EXPECT_GT(asked, 3000) << "what the claims name";
  EXPECT_GT(calls, 200);
  EXPECT_EQ(Balance(), 0);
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
  Save({{"Cookware", IndexedRows(7, R"("CookwareLv":5,"IsFound":true)")}});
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
  // A box of a station the records do not show found pays nothing, bought or not.
  Save({{"Cookware", IndexedRows(7, R"("CookwareLv":5,"IsFound":true)", {3}, R"("CookwareLv":1,"IsFound":false)")}},
       kStoredVersion + 1);
  EXPECT_EQ(PostJson("cash/earn?type=Pass_Cookware&sub_id=3", Body("Cookware_Pass", "[]")).status, 422);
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
