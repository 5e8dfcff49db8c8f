// The library and resident lookups: achievements and the encyclopedia, the accumulated count,
// resident rows and records, and the creating resident-house lookups in the own and a visited town.
#include "LookupsTestFixture.h"

#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "missions/MissionManager.h"

namespace {

using testing_support::LookupsTest;

// Checks the library and resident handlers against lists that the tests write straight into the
// data manager. A lookup by code name often takes two steps, from the name to the table row and
// from the row's Index to the player's record; table rows come back as values that are empty on a
// miss, records as shared pointers that are null on a miss. The resident-house lookups differ:
// they create a missing record, and whether it is stored depends on the town and on the key.
// Creating one does not count as a save.
class LibraryLookupsTest : public LookupsTest {
 protected:
  LibraryDataHandler library;

  static Json_Model_Collect_Friend Friend(int32_t index, std::string kind, std::string code, int32_t illust) {
    return Row<Json_Model_Collect_Friend>([&](auto& r) {
      r.Index = index;
      r.Kind = std::move(kind);
      r.CodeName = std::move(code);
      r.Illust = illust;
    });
  }
  void SetUp() override {
    LookupsTest::SetUp();
    data().Model_AchievementList = {Row<Json_Model_Achievement>([](auto& r) {
      r.Index = 4;
      r.AchieveName = "Owned_Furniture";
    })};
    // Index 4 ties the record to its row, and the starting count of 12 lets a replaced count of 5
    // be told from an added one, 17.
    data().Client_AchievementList = {Make<Json_Client_Achievement>([](auto& r) {
      r.Index = 4;
      r.CurrentCount = 12;
    })};
  }
};

TEST_F(LibraryLookupsTest, FriendKindsAndIllustrationsInOrderOfFirstAppearance) {
  data().Model_CollectFriendList = {Friend(1, "A", "Guest_01", 1), Friend(2, "B", "Guest_02", 3),
                                    Friend(3, "A", "Guest_03", 2), Friend(4, "C", "Guest_04", 1),
                                    Friend(5, "A", "Guest_05", 1)};
  EXPECT_EQ(library.FindAllFriendKinds(), (std::vector<std::string>{"A", "B", "C"}));
  // Kind A has the illustrations 1, 2 and 1 in list order, and the repeated 1 is dropped.
  EXPECT_EQ(library.FindIllustsBy("A"), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(library.FindIllustsBy("D").empty());
  data().Model_CollectFriendList.clear();
  EXPECT_TRUE(library.FindAllFriendKinds().empty());
}

TEST_F(LibraryLookupsTest, FriendAndAchievementRecordsThroughTheirRows) {
  data().Model_CollectFriendList = {Friend(1, "A", "Guest_01", 1), Friend(2, "A", "Guest_02", 1)};
  // Only row 1 gets a record, so Guest_02 finds its row with Index 2 but no record: the lookup
  // returns null and logs the name.
  data().Client_FriendEncycList = {Make<Json_Client_Collect_Friend>([](auto& r) { r.Index = 1; })};
  EXPECT_EQ(library.FindModelFriendBy("Guest_02").Index, 2);
  EXPECT_EQ(library.FindModelFriendBy(1).CodeName, "Guest_01");
  EXPECT_EQ(library.FindClientFriendBy("Guest_01"), data().Client_FriendEncycList[0]);
  engine::Debug::ClearLines();
  EXPECT_EQ(library.FindClientFriendBy("Guest_02"), nullptr);
  EXPECT_TRUE(LogContains("Not Found Guest_02."));

  EXPECT_EQ(library.FindModelAchievementBy("Owned_Furniture").Index, 4);
  EXPECT_EQ(library.FindClientAchievementBy("Owned_Furniture"), data().Client_AchievementList[0]);
  EXPECT_EQ(library.FindClientAchievementBy("SellFood"), nullptr);
}

TEST_F(LibraryLookupsTest, AccumulatedCountIsSetSavedAndReportedWithZero) {
  std::vector<std::pair<std::string, int32_t>> reports;
  Managers::Mission().eMissionProgressReported.Add(this, [&](std::string name, int32_t count) {
    reports.emplace_back(std::move(name), count);
  });
  library.UpdateAccumulationCount("Owned_Furniture", 5);
  EXPECT_EQ(data().Client_AchievementList[0]->CurrentCount, 5);  // replaced, not added
  EXPECT_TRUE(Saved(StorableDataType::Achievement));
  EXPECT_EQ(reports, (std::vector<std::pair<std::string, int32_t>>{{"Owned_Furniture", 0}}));

  // Cleared so that the next check sees only the second call: SellFood has no achievement row or
  // record, so nothing is saved and nothing more is reported.
  ForgetSaves();
  library.UpdateAccumulationCount("SellFood", 50);
  EXPECT_FALSE(Saved(StorableDataType::Achievement));
  EXPECT_EQ(reports.size(), 1u);
  // The listener writes to a local vector, so it has to go before the test returns.
  Managers::Mission().eMissionProgressReported.Remove(this);
}

class ResidentLookupsTest : public LookupsTest {
 protected:
  ResidentDataHandler resident;
};

TEST_F(ResidentLookupsTest, ResidentsSlotsAndRewards) {
  data().Model_ResidentList = {Row<Json_Model_Resident>([](auto& r) {
    r.Index = 2;
    r.CodeName = "Resident_002";
    r.ReqLevel = 2;
  })};
  data().Model_ResidentRewardList = {Row<Json_Model_ResidentReward>([](auto& r) {
    r.Index = 2;
    r.CodeName = "Resident_002";
    r.Reward = "Hat-0002";
  })};
  data().Client_ResidentRewardList = {Make<Json_Client_ResidentReward>([](auto& r) { r.Index = 2; })};
  // The slot's Index 1 differs from the resident's 2, so a search by name cannot succeed by way of
  // the resident row's Index.
  data().Client_ResidentSlotList = {Make<Json_Client_ResidentSlot>([](auto& r) {
    r.Index = 1;
    r.CodeName = "Resident_002";
  })};

  // Asked while the resident list is still empty, where the highest level is 0.
  EXPECT_EQ(resident.GetResidentHighestLevel(), 0);
  for (int level : {3, 7, 5})
    data().Client_ResidentList.push_back(Make<Json_Client_Resident>([&](auto& r) {
      // The resident of level 3 gets Index 2 to match the Resident_002 row; the others take 7 and
      // 5, which have no row. The highest level stands in the middle of the list, so neither the
      // first nor the last entry gives it.
      r.Index = level == 3 ? 2 : level;
      r.Level = level;
    }));
  EXPECT_EQ(resident.GetResidentHighestLevel(), 7);

  EXPECT_EQ(resident.FindModelResidentBy("Resident_002").ReqLevel, 2);
  EXPECT_EQ(resident.FindModelResidentBy(2).CodeName, "Resident_002");
  EXPECT_EQ(resident.FindClientResidentBy("Resident_002")->Level, 3);
  EXPECT_EQ(resident.FindClientResidentBy("Resident_009"), nullptr);
  EXPECT_EQ(resident.FindResidentSlotBy("Resident_002"), data().Client_ResidentSlotList[0]);
  EXPECT_EQ(resident.FindResidentSlotBy("resident_002"), nullptr);  // the slot's own code name, exactly
  EXPECT_EQ(resident.FindResidentSlotBy(1), data().Client_ResidentSlotList[0]);
  EXPECT_EQ(resident.FindModelResidentRewardBy("Resident_002").Reward, "Hat-0002");
  EXPECT_EQ(resident.FindModelResidentRewardIdxBy(3).Reward, "");
  EXPECT_EQ(resident.FindClientResidentRewardBy("Resident_002"), data().Client_ResidentRewardList[0]);
  EXPECT_EQ(resident.FindClientResidentRewardIdxBy(2), data().Client_ResidentRewardList[0]);
}

TEST_F(ResidentLookupsTest, HouseFurnitureIsCreatedInTheOwnTownAndNeverInAVisitedOne) {
  // House name and place together are the key: the first call appends a record, the same pair
  // returns that record, and another house at place 2 adds a second.
  auto first = resident.FindResidentHouseFurnitureBy("Resident_001_House", 2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->HouseName, "Resident_001_House");
  EXPECT_EQ(first->Index, 2);
  EXPECT_FALSE(first->IsClear);
  EXPECT_EQ(resident.FindResidentHouseFurnitureBy("Resident_001_House", 2), first);
  EXPECT_NE(resident.FindResidentHouseFurnitureBy("Resident_002_House", 2), first);  // the house counts too
  EXPECT_EQ(data().Client_ResidentHouseFurnitureList.size(), 2u);
  EXPECT_FALSE(Saved(StorableDataType::ResidentHouseFurniture));

  // A visited town: its records are read, a missing one is made each time and stored nowhere.
  PlayerLogic::OtherPlayer_ResidentFurniture = {
      std::make_shared<Json_Client_ResidentHouseFurniture>(0, "Resident_003_House", true)};
  EXPECT_EQ(resident.FindOtherResidentHouseFurnitureBy("Resident_003_House", 0),
            PlayerLogic::OtherPlayer_ResidentFurniture[0]);
  auto a = resident.FindOtherResidentHouseFurnitureBy("Resident_003_House", 1);
  auto b = resident.FindOtherResidentHouseFurnitureBy("Resident_003_House", 1);
  EXPECT_NE(a, b);
  EXPECT_EQ(PlayerLogic::OtherPlayer_ResidentFurniture.size(), 1u);
  EXPECT_EQ(data().Client_ResidentHouseFurnitureList.size(), 2u);

  // No house name or a negative place: nothing is stored.
  EXPECT_TRUE(resident.FindResidentHouseFurnitureBy("", 0)->HouseName.empty());
  // The caller still gets a record that carries the refused key, but changes to it do not reach
  // the list.
  EXPECT_EQ(resident.FindResidentHouseFurnitureBy("Resident_001_House", -1)->Index, -1);
  EXPECT_EQ(data().Client_ResidentHouseFurnitureList.size(), 2u);
}

TEST_F(ResidentLookupsTest, HouseMissionsAreCreatedOnce) {
  // The first call creates and stores the mission with Count 0; a second call with the same name
  // returns the same object, so progress written to it is kept.
  auto mission = resident.FindResidentHouseMissionBy("Resident_001_House");
  EXPECT_EQ(mission->Name, "Resident_001_House");
  EXPECT_EQ(mission->Count, 0);
  EXPECT_FALSE(mission->IsCompleted);
  EXPECT_EQ(resident.FindResidentHouseMissionBy("Resident_001_House"), mission);
  EXPECT_EQ(data().Client_ResidentHouseMissionList.size(), 1u);
  EXPECT_TRUE(resident.FindResidentHouseMissionBy("")->Name.empty());
  EXPECT_EQ(data().Client_ResidentHouseMissionList.size(), 1u);
  EXPECT_FALSE(Saved(StorableDataType::ResidentHouseMission));
}

}  // namespace
