// The resident registry: applicants drawn into opened slots, the status repair, the plots and
// characters that count as living in town, the level rewards still owed and the house-mission
// reset.
#include <set>

#include "housing/ResidentFixture.h"

#include "state/records/Json_Client_ResidentHouseFurniture.h"
#include "state/records/Json_Client_ResidentHouseMission.h"
#include "state/records/Json_Client_ResidentReward.h"

namespace {

using resident_test::ResidentTest;

// Drives the registry behind residents() by writing slots, levels, statuses and rows through the
// fixture's helpers, calling a registry method and reading the same records back. Slots and
// statuses must agree with each other, so most tests start from records that disagree and check
// which side the registry trusts. Helpers take slot indexes from 0, while the comments here count
// slots from 1. Tests that loop over cases keep one registry for the whole loop, so each pass
// rewrites everything the pass before it changed.
class ResidentRegistryTest : public ResidentTest {};

TEST_F(ResidentRegistryTest, OpenedSlotsDrawVisitableApplicantsWithinThePlayersLevel) {
  // Resident_001 and Resident_002 need level 5, Resident_003 level 6.
  struct Case {
    const char* what;
    int level;
    int kindsInReach;
    std::vector<ResidentSlotState> expected;  // slots 1 and 2
  };
  for (const Case& c : {
           Case{"one kind, two open slots", 5, 1, {ResidentSlotState::Opend, ResidentSlotState::NoResident}},
           Case{"two kinds, two open slots", 5, 2, {ResidentSlotState::Opend, ResidentSlotState::Opend}},
           Case{"below every required level", 4, 2, {ResidentSlotState::NoResident, ResidentSlotState::NoResident}},
       }) {
    SCOPED_TRACE(c.what);
    player().Level = c.level;
    // Entry 1 of the model list decides how many kinds a level 5 player can draw: at 6 it is out
    // of reach and one kind is left, at 5 there are two. Written on every pass because the change
    // outlasts the case.
    data().Model_ResidentList[1].ReqLevel = c.kindsInReach == 1 ? 6 : 5;
    // No row starts as Visitable, so any applicant found in a slot below was made eligible by
    // UpdateResident itself. This also wipes the waiting status left by the previous case.
    OnlyVisitable({});
    SetSlot(0, ResidentSlotState::Opend);
    SetSlot(1, ResidentSlotState::Opend);
    SetSlot(2, ResidentSlotState::Locked);
    residents().UpdateResident();
    EXPECT_EQ(StateOf(0), c.expected[0]);
    EXPECT_EQ(StateOf(1), c.expected[1]);
    EXPECT_EQ(StateOf(2), ResidentSlotState::Locked);
    // The set folds duplicates: if both slots held the same resident its size would be 1 instead
    // of 2, and the count below would fail.
    std::set<std::string> drawn;
    for (std::size_t i = 0; i < 2; ++i)
      if (!Slot(i).CodeName.empty()) {
        drawn.insert(Slot(i).CodeName);
        EXPECT_EQ(StatusOf(Slot(i).CodeName), ResidentStatus::InWaitingRoom);
      }
    EXPECT_EQ(drawn.size(), c.level >= 5 ? static_cast<std::size_t>(c.kindsInReach) : 0u);
    if (c.level < 5) {
      for (const auto& row : data().Client_ResidentList)
        EXPECT_EQ(row->Status, static_cast<int32_t>(ResidentStatus::NoVisitable)) << "not touched";
    }
  }
}

TEST_F(ResidentRegistryTest, TheStatusRepairFollowsSlotsPlotsAndCharacters) {
  player().Level = 7;
  ASSERT_NE(MakePlot("Resident_003", 900), nullptr);        // under construction
  // Must come after MakePlot: it overwrites whatever status building the plot left on
  // Resident_003, so the InResidence expected below can only come from the repair.
  OnlyVisitable({});
  SetStatus("Resident_001", ResidentStatus::InWaitingRoom);  // held by no slot
  SetStatus("Resident_002", ResidentStatus::InWaitingRoom);  // held by slot 1
  SetStatus("Resident_004", ResidentStatus::InResidence);    // no plot, no character
  SetStatus("Resident_005", ResidentStatus::InResidence);    // ReqLevel 8: left alone
  SetSlot(0, ResidentSlotState::Opend, "Resident_002");
  residents().UpdateStatus();
  EXPECT_EQ(StatusOf("Resident_001"), ResidentStatus::Visitable);
  EXPECT_EQ(StatusOf("Resident_002"), ResidentStatus::InWaitingRoom);
  EXPECT_EQ(StatusOf("Resident_003"), ResidentStatus::InResidence) << "a plot under construction counts";
  EXPECT_EQ(StatusOf("Resident_004"), ResidentStatus::Visitable);
  EXPECT_EQ(StatusOf("Resident_005"), ResidentStatus::InResidence);
  EXPECT_TRUE(residents().IsInResidence("Resident_003"));
  EXPECT_FALSE(residents().IsInResidence("Resident_004"));
  EXPECT_EQ(residents().GetVisitableResidentName(), "Resident_001") << "the only one left to draw";
}

TEST_F(ResidentRegistryTest, ResidentsLivingInTownAreNeverDrawnAndTheirSlotsCoolDown) {
  ResidentController* living = Managers::Pool().GetResident(ResidentType::Resident_001);
  ASSERT_NE(living, nullptr);
  living->Init(DataFinder::Resident().FindModelResidentBy("Resident_001"));
  living->Register();
  // Set after Register, so the record says Visitable while the character is already in town. A
  // draw that looked at Status alone would return this resident.
  OnlyVisitable({"Resident_001"});  // a stale record
  EXPECT_EQ(residents().GetVisitableResidentName(), "");
  // The draw only passes over the resident; it does not correct the stale record on the way.
  EXPECT_EQ(StatusOf("Resident_001"), ResidentStatus::Visitable);

  SetSlot(0, ResidentSlotState::Opend, "Resident_001");
  // A slot whose applicant already lives in town is not refilled on the spot: its state, name and
  // time all change in this one call.
  residents().UpdateSlot();
  EXPECT_EQ(StateOf(0), ResidentSlotState::DuringCoolTime);
  EXPECT_EQ(Slot(0).CodeName, "");
  EXPECT_EQ(Slot(0).SavedTime, 10800);
}

TEST_F(ResidentRegistryTest, OnlyReachedRewardsWhoseFlagIsExactlyFalseAreOwed) {
  Json_Model_Resident model = DataFinder::Resident().FindModelResidentBy("Resident_001");
  // The texts are parallel lists split at slashes, and entry i belongs to level i + 2. Here level
  // 2 pays 10 diamonds, level 3 one Hat_01 and level 4 30 diamonds. Index 7 ties the row to its
  // claim row.
  data().Model_ResidentRewardList = {Json_Model_ResidentReward{7, "Resident_001", "0/3/0", "Diamond/Hat_01/Diamond", "10/1/30", "Hat-01"}};
  auto claims = std::make_shared<Json_Client_ResidentReward>();
  claims->Index = 7;
  // The list shares ownership of the claim row, so later writes to claims->Owned reach the
  // registry without replacing the list.
  data().Client_ResidentRewardList = {claims};
  struct Case {
    int level;
    const char* owned;
    std::vector<int> levels;
  };
  // At level 10, "false/False/" owes level 2 only: the second flag differs in case and the third
  // is empty. A lone "false" at level 4 also owes only level 2, because a missing flag does not
  // count as unclaimed. Level 1 lies below the first rewarded level.
  for (const Case& c : {Case{3, "true/false/false", {3}}, Case{4, "false/false/false", {2, 3, 4}},
                        Case{10, "false/False/", {2}}, Case{4, "false", {2}}, Case{1, "false/false/false", {}}}) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.owned);
    Record("Resident_001")->Level = c.level;
    claims->Owned = c.owned;
    std::vector<int> levels;
    for (const ResidentReward& r : residents().GetResidentRewardList(model)) levels.push_back(r.Level);
    EXPECT_EQ(levels, c.levels);
  }
  Record("Resident_001")->Level = 3;
  claims->Owned = "true/false/false";
  const auto owed = residents().GetResidentRewardList(model);
  ASSERT_EQ(owed.size(), 1u);
  // Level 3 is entry 1 of each list, and the fields come back as the text cut from the row, not as
  // numbers.
  EXPECT_EQ(owed[0].Type, "3");
  EXPECT_EQ(owed[0].Reward, "Hat_01");
  EXPECT_EQ(owed[0].Value, "1");
}

TEST_F(ResidentRegistryTest, TheHouseMissionResetKeepsItsCountAndDropsOnlyThatHousesFurniture) {
  auto mission = DataFinder::Resident().FindResidentHouseMissionBy("Resident_002_House");
  mission->IsCompleted = true;
  mission->Count = 4;
  // Both rows of Resident_002_House go, whatever their index or flag; the row of the other house
  // shows that the match is on the house name.
  data().Client_ResidentHouseFurnitureList = {
      std::make_shared<Json_Client_ResidentHouseFurniture>(0, "Resident_002_House", true),
      std::make_shared<Json_Client_ResidentHouseFurniture>(0, "Resident_003_House", true),
      std::make_shared<Json_Client_ResidentHouseFurniture>(1, "Resident_002_House", false)};
  residents().ResetHouseMission("Resident_002");
  EXPECT_FALSE(mission->IsCompleted);
  EXPECT_EQ(mission->Count, 4);
  ASSERT_EQ(data().Client_ResidentHouseFurnitureList.size(), 1u);
  EXPECT_EQ(data().Client_ResidentHouseFurnitureList[0]->HouseName, "Resident_003_House");
}

TEST_F(ResidentRegistryTest, CountsOfSlotsAndPlotsAndTheSceneClear) {
  SetSlot(0, ResidentSlotState::Opend, "Resident_001");
  SetSlot(1, ResidentSlotState::DuringCoolTime, "", 50);
  SetSlot(2, ResidentSlotState::Locked);
  EXPECT_EQ(residents().WaitingResidentCount(), 1);
  // A cooling slot counts as unlocked but holds nobody, hence one waiting resident and two
  // unlocked slots.
  EXPECT_EQ(residents().UnlockedResidentSlotCount(), 2);

  player().ResidentAreaPurchaseCount = 3;
  ASSERT_NE(MakePlot(), nullptr);
  ASSERT_NE(MakePlot("Resident_002", 100, {6, 0}), nullptr);
  EXPECT_EQ(residents().ResidentAreaCurQty(), 2);
  // Three areas bought less two plots leaves 1.
  EXPECT_EQ(residents().EmptyResidentAreaQty(), 1);
  EXPECT_EQ(residents().ResidentAreaSpareQty(), 1);

  int raised = 0;
  residents().eSlotDataStateChanged.Add(this, [&] { ++raised; });
  residents().Clear();
  // Raised by hand after Clear: the counter stays 0 only if Clear dropped the listener. One that
  // survived would hold a reference to a local of this test.
  residents().eSlotDataStateChanged.Invoke();
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(residents().ResidentAreaCurQty(), 0);
  EXPECT_TRUE(residents().InResidenceList.empty());
}

TEST_F(ResidentRegistryTest, GainingAResidentMarksItOwnedOnce) {
  Record("Resident_003")->Owned = false;
  residents().GainResident(ResidentType::Resident_003);
  EXPECT_TRUE(Record("Resident_003")->Owned);
  // Emptied between the two calls, so a Resident entry found afterwards could only come from the
  // second one. Gaining an owned resident must not store the list again.
  OxtelService::DumpLists.clear();
  residents().GainResident(ResidentType::Resident_003);
  EXPECT_EQ(OxtelService::DumpLists.count(ServerManager::GetKeyString(StorableDataType::Resident)), 0u);
}

}  // namespace
