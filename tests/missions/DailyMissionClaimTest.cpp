// Claiming a daily or weekly mission: local rewards, diamonds through the server, and the weekly
// reset of the weekly missions.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/RecordFixture.h"

#include "core/rewards/RewardData.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/core/ComponentRegistry.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/net/MemoryTransport.h"
#include "missions/MissionManager.h"
#include "missions/MissionState.h"
#include "server/PlayerLogic.h"
#include "server/http/HttpManager.h"
#include "state/records/Json_Client_PlayerInventory.h"

namespace {

using engine::net::MemoryTransport;

// Counts the operations an open popup is sent.
struct PopupProbe : engine::Component {
  // Both counters start at zero and rise by one per call received, so a test reads them as the
  // number of calls since the probe was attached.
  int sorts = 0, slotRebuilds = 0;
  void SortMission() { ++sorts; }
  void PurchasedDeliverySlot() { ++slotRebuilds; }
};

// Runs mission claims against the bound tables, a freshly loaded client record and a transport
// held in memory, so that a test can script the server's answers and read back what was sent.
class DailyMissionClaimTest : public testing_support::RecordTest {
 protected:
  // The tables are bound before the first load of the client lists, and a failed bind ends the
  // set-up there. Audit lines and PlayerLogic's statics outlive a single test, so they are cleared
  // here.
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    ServerManager::ClearAuditLines();
    PlayerLogic::ResetStatics();
    auto t = std::make_unique<MemoryTransport>();
    // The raw pointer is taken before the move, because t is empty afterwards. Http owns the
    // transport from then on and mem merely borrows it, so it must not be used once TearDown has
    // put nullptr in its place.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    StandInPopup::Register("MailReward");
    StandInPopup::Register("CheckError");
    // The handler captures this and is registered under this, which is the key TearDown uses to
    // remove it before the fixture is destroyed.
    Managers::Mission().eComplete.Add(this, [this] { ++completes; });
  }
  void TearDown() override {
    Managers::Mission().eComplete.RemoveAllOf(this);
    engine::net::Http::SetTransport(nullptr);
    RecordTest::TearDown();
  }
  // Returns the record's own row rather than a copy, so setting State on it changes what the
  // manager sees. An unknown index records a failure and gives back a blank row, which lets the
  // caller go on without a null check.
  std::shared_ptr<Json_Client_DailyMission> Mission(int32_t index) {
    for (const auto& m : data().Client_DailyMissionList)
      if (m && m->Index == index) return m;
    ADD_FAILURE() << "no mission " << index;
    return std::make_shared<Json_Client_DailyMission>();
  }
  // Gives the owned amount as text. A player without the item reads as "none", so a first gain
  // also shows up as a change of value.
  std::string Item(int32_t index) {
    auto row = DataFinder::General().FindClientPlayerInventoryIdxBy(index);
    return row ? row->value : "none";
  }
  // Joins type, value and data with slashes, as in "DailyMission/LoginGame/1", and leaves out
  // audit lines of other types, so gaining an item cannot disturb the counts the tests expect.
  std::vector<std::string> Audits() const {
    std::vector<std::string> out;
    for (const auto& a : ServerManager::AuditLines())
      if (a.type == "DailyMission" || a.type == "WeeklyMission") out.push_back(a.type + "/" + a.value + "/" + a.data);
    return out;
  }
  // Reads the first argument of the popup's i-th opening. An empty result means either that the
  // popup does not exist or that it was opened i times or fewer.
  std::vector<RewardData> ShownRewards(std::size_t i = 0) {
    StandInPopup* popup = StandInPopup::Find("MailReward");
    if (!popup || popup->initCalls.size() <= i) return {};
    return std::get<0>(popup->InitArgs<std::vector<RewardData>>(i));
  }
  // Looks for the key in the dump map and says nothing about when it got there, so a test that
  // checks several saves has to clear the map between them.
  static bool SavedLocally() { return OxtelService::DumpLists.count("DailyMission") != 0; }

  MemoryTransport* mem = nullptr;
  int completes = 0;
};

TEST_F(DailyMissionClaimTest, ALocalRewardIsClaimedShownGainedAndAudited) {
  struct Case {
    int32_t index;
    int32_t item;
    const char* quantity;
    const char* audit;  // empty: no audit line
  };
  const Case cases[] = {
      {2, 102, "30", "DailyMission/LoginGame/1"},          // Sub, fish coins
      {102, 104, "5", "DailyMission/"},                     // Daily, Chur
      {103, 105, "3", "DailyMission/"},                     // Daily, gold scoops
      {105, 103, "10", "DailyMission/"},                    // Daily, catnip
      {106, 106, "5", "DailyMission/"},                     // Daily, coffee beans
      {201, 102, "150", "WeeklyMission/"},                  // Weekly, fish coins
  };
  std::size_t shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    auto mission = Mission(c.index);
    mission->State = static_cast<int32_t>(MissionState::Complatable);
    // Copied before the claim, since the row itself changes. The later check asks just for a
    // different value; the exact amount is checked through the popup's RewardData.
    const std::string before = Item(c.item);
    // The save, the audit lines and the event count are wiped per case, otherwise the previous
    // claim's traces would satisfy the checks of this one.
    OxtelService::DumpLists.clear();
    ServerManager::ClearAuditLines();
    completes = 0;
    mission->Complete();
    EXPECT_EQ(mission->State, static_cast<int32_t>(MissionState::Complete));
    EXPECT_TRUE(SavedLocally());
    // State and save are checked before a frame has run, because a local claim settles them inside
    // Complete(). The popup gets two frames to open before its arguments are read.
    RunFrames(2);
    ASSERT_EQ(ShownRewards(shown).size(), 1u);
    EXPECT_EQ(ShownRewards(shown)[0], (RewardData{"Currency", std::to_string(c.item), c.quantity}));
    ++shown;
    EXPECT_NE(Item(c.item), before);
    const std::vector<std::string> audits = Audits();
    ASSERT_EQ(audits.size(), 1u);
    // rfind with position 0 can match at the start alone, so this is a prefix test:
    // "DailyMission/" accepts whatever mission name and count follow it.
    EXPECT_EQ(audits[0].rfind(c.audit, 0), 0u) << audits[0];
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(mem->CountTo("cash/earn"), 0) << "a local reward asks the server for nothing";
    // The popup is closed and given 30 frames to go away, so the next case opens it afresh and
    // adds a new entry to initCalls.
    StandInPopup::Find("MailReward")->Close();
    RunFrames(30);
  }
}

// Complete() on a row already in state Complete has to leave no trace: no item, no popup, no event
// and no save.
TEST_F(DailyMissionClaimTest, AClaimedMissionIsLeftAlone) {
  auto mission = Mission(2);
  mission->State = static_cast<int32_t>(MissionState::Complete);
  const std::string before = Item(102);
  mission->Complete();
  RunFrames(2);
  EXPECT_EQ(Item(102), before);
  EXPECT_TRUE(ShownRewards().empty());
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(SavedLocally());
}

TEST_F(DailyMissionClaimTest, ARandomGiftPaysOneGiftItem) {
  auto mission = Mission(107);
  mission->State = static_cast<int32_t>(MissionState::Complatable);
  mission->Complete();
  RunFrames(2);
  const std::vector<RewardData> rewards = ShownRewards();
  ASSERT_EQ(rewards.size(), 1u);
  // The gift is drawn at random, so the test cannot name it. It looks the item up in the model
  // table instead and accepts type 1 or 2, with a quantity of one.
  const int32_t item = std::stoi(rewards[0].rewardId);
  const auto row = DataFinder::General().FindModelPlayerInventoryIdxBy(item);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->type == 1 || row->type == 2) << item;
  EXPECT_EQ(rewards[0].rewardValue, "1");
}

// A diamond claim has two phases. Complete() sends the request with a changed copy of the list and
// leaves the live row as it was; the row, the audit line and a second eComplete follow once the
// reply has been handled in a later frame.
TEST_F(DailyMissionClaimTest, DiamondsOfTheMainMissionsGoThroughTheServerWithTheClaimedCopy) {
  struct Case {
    int32_t index;
    const char* url;
    const char* audit;
  };
  const Case cases[] = {
      {1, "http://game.test/cash/earn?type=DailyMissionComplete&sub_id=0", "DailyMission/Clear_AllDailyMission/1"},
      {200, "http://game.test/cash/earn?type=WeeklyMissionComplete&sub_id=1", "WeeklyMission/Clear_WeeklyMission/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    mem->Reply("cash/earn", 200, R"({"response":{}})");
    mem->Reply("player/info", 200, R"({"response":{"player":{"id":"1","character_code":"X"},"player_cash":{"cash":9}}})");
    auto mission = Mission(c.index);
    mission->State = static_cast<int32_t>(MissionState::Complatable);
    ServerManager::ClearAuditLines();
    completes = 0;
    // Requests add up over the cases, so the test compares with the count before the claim: the
    // second case starts at 1 and expects 2.
    const std::size_t before = mem->RequestsTo("cash/earn").size();
    mission->Complete();
    // The live row waits for the server; the call carries the list with the mission claimed.
    EXPECT_EQ(mission->State, static_cast<int32_t>(MissionState::Complatable));
    EXPECT_EQ(completes, 1);
    const auto calls = mem->RequestsTo("cash/earn");
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().url, c.url);
    // The dump's data is the rows' JSON text, quoted inside the body.
    const std::string claimed = R"(\"Index\":)" + std::to_string(c.index) + R"(,\"CurrentCount\":0,\"State\":3)";
    EXPECT_NE(calls.back().body.find(R"("key":"DailyMission")"), std::string::npos) << calls.back().body;
    EXPECT_NE(calls.back().body.find(claimed), std::string::npos) << calls.back().body;
    RunFrames(2);
    EXPECT_EQ(mission->State, static_cast<int32_t>(MissionState::Complete));
    EXPECT_EQ(Audits(), std::vector<std::string>{c.audit});
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(ShownRewards().empty()) << "diamonds show no reward popup here";
  }
}

// With a 422 answer the row stays claimable and no audit line is written. The single eComplete is
// the one raised while sending; the second one seen after an accepted claim is missing here.
TEST_F(DailyMissionClaimTest, ARefusedDiamondClaimLeavesTheMissionClaimable) {
  mem->Reply("cash/earn", 422, R"({"message":"REFUSED"})");
  auto mission = Mission(1);
  mission->State = static_cast<int32_t>(MissionState::Complatable);
  mission->Complete();
  RunFrames(3);
  EXPECT_EQ(mission->State, static_cast<int32_t>(MissionState::Complatable));
  EXPECT_TRUE(Audits().empty());
  EXPECT_EQ(completes, 1);
}

TEST_F(DailyMissionClaimTest, ADiamondMissionOfAnotherCategoryClaimsNothing) {
  // The currency is read from the model row, not the client row, so the model is changed before
  // the claim. The loop takes references, as a copy would leave the table untouched.
  for (auto& row : data().Model_DailyMissionList)
    if (row.Index == 104) row.Currency = 1;
  auto mission = Mission(104);  // "Daily", paid in diamonds
  mission->State = static_cast<int32_t>(MissionState::Complatable);
  mission->Complete();
  RunFrames(2);
  EXPECT_EQ(mission->State, static_cast<int32_t>(MissionState::Complatable));
  EXPECT_EQ(mem->CountTo("cash/earn"), 0);
  // The event is raised even though nothing was claimed, sent or saved, so a subscriber cannot
  // take eComplete as proof that a mission changed.
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(SavedLocally());
}

TEST_F(DailyMissionClaimTest, TheWeeklyResetRunsOnlyTheWeeklyMissionsAgain) {
  for (const auto& m : data().Client_DailyMissionList) {
    m->State = static_cast<int32_t>(MissionState::Complete);
    // A count of 7 with state Complete differs from what a reset row holds, so an untouched row
    // and a reset one can be told apart.
    m->CurrentCount = 7;
  }
  Managers::Mission().ResetWeeklyMission();
  for (const auto& m : data().Client_DailyMissionList) {
    SCOPED_TRACE(m->Index);
    // The index decides the kind: rows from 200 up are weekly. Row 200 must therefore come back as
    // Running with count 0, while row 107 keeps Complete and 7.
    const bool weekly = m->Index >= 200;
    EXPECT_EQ(m->State, static_cast<int32_t>(weekly ? MissionState::Running : MissionState::Complete));
    EXPECT_EQ(m->CurrentCount, weekly ? 0 : 7);
  }
  EXPECT_TRUE(SavedLocally());
}

// eComplete already has the subscriber from SetUp, so the three events each hold a handler before
// Clear() and the checks on them mean something.
TEST_F(DailyMissionClaimTest, TheSceneClearDropsTheMissionEventsSubscribers) {
  MissionManager& missions = Managers::Mission();
  missions.eComplatable.Add(this, [] {});
  missions.eMissionProgressReported.Add(this, [](std::string, int32_t) {});
  missions.Clear();
  EXPECT_FALSE(missions.eComplatable.HasHandlers());
  EXPECT_FALSE(missions.eMissionProgressReported.HasHandlers());
  EXPECT_FALSE(missions.eComplete.HasHandlers());
}

TEST_F(DailyMissionClaimTest, OpenPopupsAreToldToRefreshAndClosedOnesAreNot) {
  // Operations are found by their registered name, so these strings have to match the ones the
  // senders use, or the probes would count nothing.
  engine::ComponentRegistry::RegisterOperation<PopupProbe>("SortMission", &PopupProbe::SortMission);
  engine::ComponentRegistry::RegisterOperation<PopupProbe>("PurchasedDeliverySlot", &PopupProbe::PurchasedDeliverySlot);
  StandInPopup::Register("DaliyMission");
  StandInPopup::Register("Delivery");
  mem->Reply("cash/earn", 200, R"({"response":{}})");
  auto mission = Mission(1);
  mission->State = static_cast<int32_t>(MissionState::Complatable);

  // Closed: nothing is sent.
  data().UpdateDeliverySlotData();
  mission->EarnComplete();
  for (const char* name : {"DaliyMission", "Delivery"}) EXPECT_EQ(StandInPopup::Find(name), nullptr) << name;

  Managers::UI().ShowPopup("DaliyMission");
  Managers::UI().ShowPopup("Delivery");
  // The probes go on the popups' live objects, so both popups first get 30 frames to open.
  RunFrames(30);
  auto* daily = StandInPopup::Find("DaliyMission")->gameObject()->AddComponent<PopupProbe>();
  auto* delivery = StandInPopup::Find("Delivery")->gameObject()->AddComponent<PopupProbe>();
  data().UpdateDeliverySlotData();
  mission->EarnComplete();
  EXPECT_EQ(daily->sorts, 1);
  EXPECT_EQ(delivery->slotRebuilds, 1);
  // Adds up the two crossed counters: zero shows that the mission popup got no slot rebuild and
  // the delivery popup no sort.
  EXPECT_EQ(daily->slotRebuilds + delivery->sorts, 0);
}

}  // namespace
