// Fairies in the town: when they appear, how many taps each kind takes, and what a catch pays and
// records, diamonds included.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "core/PoolManager.h"
#include "engine/net/Http.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/net/MemoryTransport.h"
#include "engine/random/Random.h"
#include "restaurant/FairyManager.h"
#include "restaurant/StationSceneFixture.h"
#include "restaurant/fairies/FairyKinds.h"
#include "server/EventLogic.h"
#include "server/ServerTime.h"
#include "server/http/HttpManager.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_Fairy.h"

namespace {

using engine::net::MemoryTransport;

// Fixture for the fairy tests. It swaps the HTTP transport for an in-memory one, so diamond grants
// can be answered by the test, and loads the fairy and encyclopedia rows that a catch updates. The
// event list is static, so it is cleared both before and after each test.
class FairyTest : public testing_support::StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    PlayerLogic::ResetStatics();
    auto t = std::make_unique<MemoryTransport>();
    // The raw pointer has to be taken before the move below, which hands ownership to Http and
    // leaves t empty.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    StandInPopup::Register("CheckError");
    LoadRecords("Fairy", Managers::Data().Client_FairyList);
    LoadTable("Collect_Friend", Managers::Data().Model_CollectFriendList);
    LoadRecords("Collect_Friend", Managers::Data().Client_FriendEncycList);
    EventLogic::EventList.reset();
  }
  void TearDown() override {
    EventLogic::EventList.reset();
    // Replacing the transport ends the life of the object behind mem, so mem must not be used
    // after this point.
    engine::net::Http::SetTransport(nullptr);
    StationSceneTest::TearDown();
  }

  static FairyManager& fairies() { return Managers::Fairy(); }
  // Returns null when the kind has no record. Tests that dereference the result directly rely on
  // the row having been loaded in SetUp.
  static std::shared_ptr<Json_Client_Fairy> Row(const std::string& name) {
    for (const auto& row : Managers::Data().Client_FairyList)
      if (row->CodeName == name) return row;
    return nullptr;
  }
  // A fairy of that kind out of the pool, enabled at the origin.
  static FairyKind* Out(const std::string& name) {
    auto* fairy = dynamic_cast<FairyKind*>(Managers::Pool().GetFairy(name));
    if (!fairy) return nullptr;
    fairy->transform().SetPosition({0, 0, 0});
    fairy->Enable();
    // Counted by hand because this path goes around the spawn timer. The catch subtracts one
    // again, which is how the kind test gets back to 0.
    fairies().CurCount += 1;
    return fairy;
  }
  // Compares by identity. The tests read leaving this list as the moment of the catch, which comes
  // before the exit animation ends.
  static bool Listed(const FairyController* fairy) {
    for (const auto& h : fairies().EnabledFairyList)
      if (h.Get() == fairy) return true;
    return false;
  }
  // Taps the fairy until it is caught, waiting out each hit reaction.
  void CatchByTaps(FairyController* fairy) {
    // The guard caps the wait at 200 steps of 0.1 s, or 20 s of game time. Running out of steps
    // raises no failure here, so callers check the counts afterwards.
    for (int guard = 0; guard < 200 && Listed(fairy); ++guard) {
      if (!fairy->IsHit()) fairy->Selected();
      RunFor(0.1);
    }
  }
  // Counts the audit lines of type item_earn whose data holds the exact "cause" pair; the closing
  // quote in the search text keeps a longer cause with the same beginning from matching.
  int CountEarned(const std::string& cause) const {
    int n = 0;
    for (const auto& a : ServerManager::AuditLines())
      n += a.type == "item_earn" && a.data.find("\"cause\":\"" + cause + "\"") != std::string::npos;
    return n;
  }
  // Matches whole lines only, so "Catching_Fairy:1" would not count a line ending in 10.
  int Reports(const std::string& line) const {
    return static_cast<int>(std::count(reports.begin(), reports.end(), line));
  }
  // Answers for the grant call and for the player data. Tests that do not script the prize draw
  // need them too, since their catch may turn out to pay diamonds.
  void ReplyGrants() {
    mem->Reply("cash/earn", 200, R"({"response":{}})");
    mem->Reply("player/info", 200, R"({"response":{"player":{"id":"7"},"player_cash":{"cash":5}}})");
  }

  // Not owned; valid from SetUp until TearDown replaces the transport.
  MemoryTransport* mem = nullptr;
};

TEST_F(FairyTest, FairiesComeEveryThirtySecondsAndThePauseAtThreeCountsFromACatch) {
  LoadTown();
  fairies().Init();
  RunFor(29.5);
  EXPECT_EQ(fairies().CurCount, 0);
  RunFor(1.0);
  EXPECT_EQ(fairies().CurCount, 1);
  ASSERT_EQ(fairies().EnabledFairyList.size(), 1u);
  RunFor(60.0);
  EXPECT_EQ(fairies().CurCount, 3);
  RunFor(120.0);
  EXPECT_EQ(fairies().CurCount, 3) << "no fourth fairy";
  // A timer kept at zero means that a catch starts a full new interval. Had it gone on counting,
  // the next fairy would come at once.
  EXPECT_EQ(fairies().SpawnTime(), 0) << "the timer waits while three are out";

  ReplyGrants();
  CatchByTaps(fairies().EnabledFairyList.front().Get());
  EXPECT_EQ(fairies().CurCount, 2) << "counted out as soon as it is caught";
  EXPECT_EQ(fairies().EnabledFairyList.size(), 2u);
  // CatchByTaps runs 0.1 s after the last tap, so this checks about 29.1 s after the catch and the
  // next step about 30.6 s, either side of the interval.
  RunFor(29.0);
  EXPECT_EQ(fairies().CurCount, 2);
  RunFor(1.5);
  EXPECT_EQ(fairies().CurCount, 3);
}

// One situation and the fairy count expected after 65 s, in which two 30 s intervals fit; that
// gives the 2 of the ungated town case.
struct SpawnGateCase {
  const char* name;
  bool inTown;
  bool tutorial;
  int expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const SpawnGateCase& c, std::ostream* out) { *out << c.name; }

class FairySpawnGateTest : public FairyTest, public ::testing::WithParamInterface<SpawnGateCase> {};

TEST_P(FairySpawnGateTest, NoFairyInATutorialOrOutsideTheTown) {
  const SpawnGateCase& c = GetParam();
  if (c.inTown) LoadTown();
  fairies().Init();
  // Raised before time runs, so the whole 65 s fall within the tutorial.
  if (c.tutorial) ObserverManager::Raise(Managers::Observer().eStartTutorial);
  RunFor(65);
  EXPECT_EQ(fairies().CurCount, c.expected);
  if (c.tutorial) {
    ObserverManager::Raise(Managers::Observer().eEndTutorial);
    // 31 s hold exactly one interval. If the 65 s of the tutorial had counted as well, the 96 s
    // together would have brought three fairies.
    RunFor(31);
    EXPECT_EQ(fairies().CurCount, 1) << "the time of the tutorial did not count";
  }
}

// The lambda turns the case name into the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gates, FairySpawnGateTest,
                         ::testing::Values(SpawnGateCase{"Town", true, false, 2},
                                           SpawnGateCase{"OtherScene", false, false, 0},
                                           SpawnGateCase{"Tutorial", true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected behaviour of one kind: taps is its full HP, while appear and exit are the lengths
// in seconds of its entrance and of its departure after the catch.
struct KindCase {
  const char* kind;
  int taps;
  float appear;
  float exit;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.kind; }

class FairyKindTest : public FairyTest, public ::testing::WithParamInterface<KindCase> {};

// Follows one fairy through its life: appearing, tappable, reacting to a hit, caught, leaving,
// poolable. Each time limit is checked 0.1 s before and 0.1 s after, so a changed duration fails
// on one side.
TEST_P(FairyKindTest, TapsCountOnlyAfterTheAppearingAndTheFairyLeavesAfterItsExit) {
  const KindCase& c = GetParam();
  LoadTown();
  // The prize draw is left to chance here, so the grant answers must be ready in case it picks
  // diamonds.
  ReplyGrants();
  FairyKind* fairy = Out(c.kind);
  ASSERT_NE(fairy, nullptr);
  EXPECT_EQ(fairy->HP(), c.taps);
  EXPECT_TRUE(Listed(fairy));
  RunFor(c.appear - 0.1);
  fairy->Selected();
  EXPECT_EQ(fairy->HP(), c.taps) << "a tap while it appears does nothing";
  RunFor(0.2);
  EXPECT_FALSE(fairy->IsHit());

  int taps = 0;
  // The limit of 10 ends the loop if a fairy never leaves the list; the table asks for two taps at
  // the most.
  while (Listed(fairy) && taps < 10) {
    fairy->Selected();
    ++taps;
    // The final tap takes the fairy off the list at once, so the hit reaction is checked only
    // after taps it survives. One-tap kinds stop here on the first pass.
    if (!Listed(fairy)) break;
    EXPECT_TRUE(fairy->IsHit());
    const int hp = fairy->HP();
    fairy->Selected();
    EXPECT_EQ(fairy->HP(), hp) << "a tap during the hit reaction does nothing";
    // Waits out the reaction for 10 s at most, since the next tap would otherwise be ignored but
    // still counted in taps.
    for (int guard = 0; guard < 100 && fairy->IsHit(); ++guard) RunFor(0.1);
  }
  EXPECT_EQ(taps, c.taps);
  EXPECT_EQ(fairies().CurCount, 0);
  auto entry = DataFinder::Library().FindClientFriendBy(c.kind);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->CurrentCount, 1) << "the encyclopedia counts the catch";
  // For Fairy_010 with its exit of 1.33 s, this checks at 1.23 s and the step below at 1.43 s. The
  // object must stay active and out of reuse until the exit is over.
  RunFor(c.exit - 0.1);
  EXPECT_TRUE(fairy->gameObject()->activeSelf()) << "still playing its exit";
  EXPECT_FALSE(fairy->IsPoolable());
  RunFor(0.2);
  EXPECT_TRUE(fairy->IsPoolable());
}

// The kind string serves three uses: the name for the pool, the key of the encyclopedia entry and
// the test name.
INSTANTIATE_TEST_SUITE_P(Kinds, FairyKindTest,
                         ::testing::Values(KindCase{"Fairy_001", 1, 1.2f, 1.5f}, KindCase{"Fairy_002", 2, 1.5f, 2.0f},
                                           KindCase{"Fairy_003", 1, 1.5f, 5.0f}, KindCase{"Fairy_004", 1, 1.5f, 3.0f},
                                           KindCase{"Fairy_005", 2, 1.5f, 3.0f}, KindCase{"Fairy_006", 2, 1.5f, 2.0f},
                                           KindCase{"Fairy_007", 1, 1.5f, 1.0f}, KindCase{"Fairy_008", 2, 1.0f, 1.5f},
                                           KindCase{"Fairy_009", 1, 1.5f, 1.0f}, KindCase{"Fairy_010", 2, 1.0f, 1.33f}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(FairyTest, TheFifthKindRunsAwayAtSpeedTenAndWalksOnAtTwo) {
  LoadTown();
  FairyKind* fairy = Out("Fairy_005");
  ASSERT_NE(fairy, nullptr);
  // Just past the 1.5 s entrance of this kind, so the tap counts. It needs two taps, so the first
  // one starts the run instead of a catch.
  RunFor(1.6);
  fairy->Selected();
  auto* agent = fairy->gameObject()->GetComponent<engine::NavigationAgent>();
  ASSERT_NE(agent, nullptr);
  // Samples the run at 0.65 s after the tap and again at 1.15 s, when both the speed and the hit
  // flag must have gone back.
  RunFor(0.65);
  EXPECT_EQ(agent->speed, FairyKind::kRunSpeed);
  EXPECT_TRUE(fairy->IsHit());
  RunFor(0.5);
  EXPECT_EQ(agent->speed, FairyKind::kWalkSpeed);
  EXPECT_FALSE(fairy->IsHit());
}

TEST_F(FairyTest, AFishCoinCatchRecordsAtOnceAndADiamondCatchOnlyAfterTheGrant) {
  LoadTown();
  // Coins: a draw below 0.9, then 1 + floor(0.5 * 5) = 3 fish coins.
  engine::Random::Script({0.5f, 0.5f});
  // CatchFairy is called directly with a null fairy, so the payout and the records are tested
  // without taps or a spawned object.
  fairies().CatchFairy("Fairy_001", nullptr);
  EXPECT_TRUE(Row("Fairy_001")->Owned);
  EXPECT_EQ(Row("Fairy_001")->CatchCount, 1);
  EXPECT_EQ(CountEarned("CatchFairy"), 1);
  // The last audit line must carry the drawn amount of 3.
  EXPECT_NE(ServerManager::AuditLines().back().data.find("\"change_value\":\"3\""), std::string::npos)
      << ServerManager::AuditLines().back().data;
  EXPECT_EQ(Reports("Catching_Fairy:1"), 1);

  // Diamonds: a draw of 0.9 or more, then n = 1 + floor(0.75 * 2) = 2.
  ReplyGrants();
  // Holding the answer back for three frames opens a gap between request and grant, in which the
  // row must still be untouched.
  mem->SetDelayFrames(3);
  engine::Random::Script({0.9f, 0.75f});
  fairies().CatchFairy("Fairy_002", nullptr);
  ASSERT_EQ(mem->CountTo("cash/earn"), 1);
  // The drawn n of 2 travels as sub_id, and the request leaves during the catch itself, before a
  // frame runs.
  EXPECT_EQ(mem->RequestsTo("cash/earn")[0].url, "http://game.test/cash/earn?type=Catch_Fairy&sub_id=2");
  EXPECT_FALSE(Row("Fairy_002")->Owned) << "nothing changes before the grant";
  EXPECT_EQ(Row("Fairy_002")->CatchCount, 0);
  // Still the one report from the coin catch: a diamond catch reports together with its record,
  // after the grant.
  EXPECT_EQ(Reports("Catching_Fairy:1"), 1);
  RunFrames(6);
  EXPECT_TRUE(Row("Fairy_002")->Owned);
  EXPECT_EQ(Row("Fairy_002")->CatchCount, 1);
  EXPECT_EQ(Reports("Catching_Fairy:1"), 2);
}

TEST_F(FairyTest, TwoDiamondCatchesWaitingTogetherEachCompleteTheirOwnRow) {
  LoadTown();
  ReplyGrants();
  mem->SetDelayFrames(3);
  // Each catch takes two draws, the prize and then the amount: 1 + floor(0.1 * 2) = 1 for the
  // first and 1 + floor(0.9 * 2) = 2 for the second.
  engine::Random::Script({0.95f, 0.1f, 0.95f, 0.9f});  // sub ids 1 and 2: two separate calls
  fairies().CatchFairy("Fairy_001", nullptr);
  fairies().CatchFairy("Fairy_003", nullptr);
  // Both requests are open at the same time, so each completion has to remember its own kind
  // rather than share a single pending one.
  EXPECT_EQ(mem->CountTo("cash/earn"), 2);
  RunFrames(8);
  EXPECT_EQ(Row("Fairy_001")->CatchCount, 1);
  EXPECT_TRUE(Row("Fairy_001")->Owned);
  EXPECT_EQ(Row("Fairy_003")->CatchCount, 1) << "the first grant must not count the second catch";
  EXPECT_EQ(Reports("Catching_Fairy:1"), 2);
}

TEST_F(FairyTest, AKindWithoutARowIsPaidAndLogged) {
  LoadTown();
  auto& rows = Managers::Data().Client_FairyList;
  std::erase_if(rows, [](const auto& r) { return r->CodeName == "Fairy_004"; });
  // Taken after the row is erased, so the comparison at the end also notices a row created by
  // either catch.
  const std::string before = Managers::Data().ListToJsonString(StorableDataType::Fairy);

  // Coins with the smallest amount: 0.2 is below 0.9, and 1 + floor(0 * 5) = 1.
  engine::Random::Script({0.2f, 0.0f});
  fairies().CatchFairy("Fairy_004", nullptr);
  EXPECT_EQ(CountEarned("CatchFairy"), 1);
  EXPECT_TRUE(LogContains("[Fairy] No fairy row : Fairy_004"));

  ReplyGrants();
  // Diamonds with the smallest amount: 0.99 is at least 0.9, and 1 + floor(0 * 2) = 1.
  engine::Random::Script({0.99f, 0.0f});
  fairies().CatchFairy("Fairy_004", nullptr);
  ASSERT_EQ(mem->CountTo("cash/earn"), 1);
  RunFrames(4);
  EXPECT_EQ(Managers::Data().ListToJsonString(StorableDataType::Fairy), before);
  // Both the coin and the diamond catch are reported even though there is no row to update.
  EXPECT_EQ(Reports("Catching_Fairy:1"), 2);
}

// An event relative to the current server time, with offsets in seconds. A null payload means that
// no event list is set; kinds is the expected number of spawnable kinds.
struct EventCase {
  const char* name;
  const char* payload;
  int64_t startOffset;
  int64_t endOffset;
  std::size_t kinds;
};

void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

class FairyEventTest : public FairyTest, public ::testing::WithParamInterface<EventCase> {};

// The edge cases pin the start: an event starting at now already runs, while one starting a second
// later does not. An event with another code adds nothing even while it runs.
TEST_P(FairyEventTest, TheHalloweenKindsJoinOnlyWhileTheEventRuns) {
  const EventCase& c = GetParam();
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  if (c.payload) {
    EventData event;
    event.payload = c.payload;
    event.start_at = now + c.startOffset;
    event.end_at = now + c.endOffset;
    // The list is set before Init, and the spawnable kinds are read only afterwards.
    EventLogic::EventList = std::vector<EventData>{event};
  }
  fairies().Init();
  const auto& kinds = fairies().SpawnableFairyList();
  ASSERT_EQ(kinds.size(), c.kinds);
  EXPECT_EQ(kinds.front(), "Fairy_001");
  // Checking both ends of the list shows that the event kinds come after the regular five rather
  // than replacing them.
  EXPECT_EQ(kinds.back(), c.kinds == 10 ? "Fairy_010" : "Fairy_005");
}

INSTANTIATE_TEST_SUITE_P(
    Events, FairyEventTest,
    ::testing::Values(EventCase{"NoEvent", nullptr, 0, 0, 5},
                      EventCase{"Running", R"({"code":"Event_Halloween25"})", -100, 100, 10},
                      EventCase{"StartsNow", R"({"code":"Event_Halloween25"})", 0, 100, 10},
                      EventCase{"Over", R"({"code":"Event_Halloween25"})", -100, -1, 5},
                      EventCase{"NotYet", R"({"code":"Event_Halloween25"})", 1, 100, 5},
                      EventCase{"OtherEvent", R"({"code":"Event_Spring"})", -100, 100, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
