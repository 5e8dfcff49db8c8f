// The operations some record rows carry: mission counts, decoration-mission queries, skin and
// friend properties, placement keys and footprints, resident status and slots.
#include "support/RecordFixture.h"

#include "missions/MissionManager.h"

namespace {

using testing_support::RecordTest;

// Gives every test one model row per mission kind, because a mission record holds only its Index
// and progress and looks its target up in the store's model lists: daily 5 needs 10, guide 3 needs
// 5, pass 4 needs 5. The tests build client records as plain locals, set count and state directly
// and call one operation on them. Tests that need other tables replace the whole model list in the
// same way.
class RecordOperationsTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    data().Model_DailyMissionList = {Model<Json_Model_DailyMission>(5, 10)};
    data().Model_GuideMissionList = {Model<Json_Model_GuideMission>(3, 5)};
    data().Model_PassMissionList = {Model<Json_Model_PassMission>(4, 5)};
  }
  template <class Row>
  static Row Model(int32_t index, int32_t successCount) {
    Row row;
    row.Index = index;
    row.SuccessCount = successCount;
    return row;
  }
};

TEST_F(RecordOperationsTest, DailyMissionCounts) {
  int complatable = 0, changed = 0;
  // The handler captures a local counter of this test, so it has to be taken off the manager
  // before the test returns. `this` is the owner token by which RemoveAllOf finds it at the end.
  Managers::Mission().eComplatable.Add(this, [&] { ++complatable; });
  Json_Client_DailyMission mission;
  mission.Index = 5;
  mission.eChanged.Add(this, [&](Json_Client_DailyMission* m) {
    ++changed;
    EXPECT_EQ(m->State, 2);  // completable before the change is announced
  });
  mission.State = 1;
  mission.CurrentCount = 8;
  // 8 + 3 = 11 passes the target of 10, so the count stops at 10, the state moves from 1 to 2, and
  // each event fires once.
  mission.ChangeCount(3);
  EXPECT_EQ(mission.CurrentCount, 10);
  EXPECT_EQ(mission.State, 2);
  EXPECT_EQ(complatable, 1);
  EXPECT_EQ(changed, 1);

  // Completable or claimed: only the count is set.
  mission.CurrentCount = 3;
  // The state is still 2 here. Adding would give 3 + 1 = 4, but the count goes straight to the
  // target of 10, and neither event fires again.
  mission.ChangeCount(1);
  EXPECT_EQ(mission.CurrentCount, 10);
  mission.State = 3;
  mission.CurrentCount = 0;
  mission.ChangeCount(1);
  // On a claimed record (state 3) this must not put the state back to 2 or raise the event, or a
  // finished mission would look claimable again.
  mission.Complatable();
  EXPECT_EQ(mission.CurrentCount, 10);
  EXPECT_EQ(mission.State, 3);
  EXPECT_EQ(complatable, 1);
  EXPECT_EQ(changed, 1);

  // Not drawn: nothing.
  Json_Client_DailyMission idle;
  // Index 5 has a model row, so the count stays 0 because of the record's default state and not
  // because a row is absent.
  idle.Index = 5;
  idle.ChangeCount(4);
  EXPECT_EQ(idle.CurrentCount, 0);
  Managers::Mission().eComplatable.RemoveAllOf(this);
}

TEST_F(RecordOperationsTest, GuideAndPassMissionCounts) {
  data().FirstDumpLoad();
  MakeDumpFolder();
  Json_Client_GuideMission guide;
  guide.Index = 3;
  guide.CurrentCount = 4;
  // 4 + 3 is held at the target of 5. This kind also saves itself on a change. The guide is a
  // local that never joins the store's list, so the test checks that the file exists, not what it
  // contains.
  guide.ChangeCount(3);
  EXPECT_EQ(guide.CurrentCount, 5);
  EXPECT_TRUE(files().Exists(DumpFile("GuideMission")));  // saved

  Json_Client_PassMission pass;
  pass.Index = 4;
  pass.CurrentCount = 4;
  // Reaching the target holds the count at 5 and raises the notice.
  pass.ChangeCount(3);
  EXPECT_EQ(pass.CurrentCount, 5);
  EXPECT_TRUE(pass.Notice);
  Json_Client_PassMission done;
  done.Index = 4;
  done.CurrentCount = 4;
  done.Complete = true;
  // A completed pass mission is neither held at the target nor announced: 4 + 3 gives 7, and
  // Notice stays false.
  done.ChangeCount(3);
  EXPECT_EQ(done.CurrentCount, 7);
  EXPECT_FALSE(done.Notice);
}

TEST_F(RecordOperationsTest, DecorationMissionQueries) {
  // Mission texts have the form name/count, with an optional third part. Seven of the ten columns
  // are filled, which leaves Mission_08 to Mission_10 empty.
  Json_Model_CookwareDecoMission row;
  row.Index = 2;
  row.Mission_01 = "SellFood/50";
  row.Mission_02 = "Get_Tip/10/extra";
  row.Mission_03 = "Wait_Time/30";
  row.Mission_04 = "A/4";
  row.Mission_05 = "B/5";
  row.Mission_06 = "C/6";
  row.Mission_07 = "D/7";
  data().Model_CookwareDecoMissionList = {row};

  Json_Client_CookwareDecoMission station;
  station.Index = 2;
  station.CurMission = "Mission_03";
  EXPECT_EQ(station.GetTotalMissionCount(), 7);
  EXPECT_EQ(station.GetCurrentMission(), "Wait_Time/30");
  // The number comes from the digits of CurMission, so Mission_03 gives 3, and the missions before
  // it count as cleared: 3 - 1 = 2.
  EXPECT_EQ(station.GetCurrentMissionNum(), 3);
  EXPECT_EQ(station.GetClearMissionCount(), 2);
  EXPECT_EQ(station.GetThresholdNum(), 10);  // the success count of Mission_02
  station.CurMission = "Mission_01";
  // The first mission has no predecessor to take a success count from, so the threshold is 1.
  EXPECT_EQ(station.GetThresholdNum(), 1);
  // Mission_08 is a column with no text and Mission_11 is no column at all; both read as
  // "Completed". The number is still taken from the digits, so it can exceed the total until
  // IsFound is set.
  station.CurMission = "Mission_08";
  EXPECT_EQ(station.GetCurrentMission(), "Completed");
  station.CurMission = "Mission_11";
  EXPECT_EQ(station.GetCurrentMission(), "Completed");
  EXPECT_EQ(station.GetCurrentMissionNum(), 11);
  station.IsFound = true;
  // With IsFound set, the number is the total of 7 although CurMission still says 11, and all
  // seven count as cleared instead of one fewer.
  EXPECT_EQ(station.GetCurrentMissionNum(), 7);
  EXPECT_EQ(station.GetClearMissionCount(), 7);

  row.Mission_08 = "E/8";
  row.Mission_09 = "F/9";
  row.Mission_10 = "G/10";
  data().Model_CookwareDecoMissionList = {row};
  // The station itself has not changed; the total follows the model row as it stands at the time
  // of the call.
  EXPECT_EQ(station.GetTotalMissionCount(), 10);
  row.Mission_10.clear();
  data().Model_CookwareDecoMissionList = {row};
  EXPECT_EQ(station.GetTotalMissionCount(), 9);
  row.Mission_01.clear();
  data().Model_CookwareDecoMissionList = {row};
  // Mission_02 to Mission_09 are still filled, yet the total is 0: an empty first column means the
  // row has no missions.
  EXPECT_EQ(station.GetTotalMissionCount(), 0);
}

TEST_F(RecordOperationsTest, SkinAndFriendProperties) {
  auto skin = [](int32_t index, const char* code) {
    Json_Model_Cookware_Skin r;
    r.Index = index;
    r.CodeName = code;
    return r;
  };
  // Row 3 shows that 0001 alone does not make a default skin, and row 4 that the matching part may
  // stand in the middle of the code name. Index 99 has no row and must give false.
  data().Model_CookwareSkinList = {skin(1, "Cauldron_Skin_0001"), skin(2, "Cauldron_Skin_0002"), skin(3, "Skin_0001"),
                                   skin(4, "Big_Cauldron_0001_Gold")};
  struct Case {
    int32_t index;
    bool isDefault;
  } cases[] = {{1, true}, {2, false}, {3, false}, {4, true}, {99, false}};
  for (const auto& c : cases) {
    Json_Client_Cookware_Skin record;
    record.Index = c.index;
    EXPECT_EQ(record.IsDefaultSkin(), c.isDefault) << c.index;
  }
  Json_Model_Collect_Friend friendRow;
  friendRow.Index = 8;
  friendRow.SuccessCount = 3;
  data().Model_CollectFriendList = {friendRow};
  Json_Client_Collect_Friend entry;
  entry.Index = 8;
  EXPECT_FALSE(entry.Owned());
  // One is enough to own the friend, while completion needs the model row's SuccessCount of 3.
  entry.CurrentCount = 1;
  EXPECT_TRUE(entry.Owned());
  EXPECT_FALSE(entry.IsCountComplete());
  entry.CurrentCount = 3;
  EXPECT_TRUE(entry.IsCountComplete());
  // Both are written in front of the members and ignored when read.
  const std::string json = engine::json::ToJson(entry);
  EXPECT_EQ(json, R"({"Owned":true,"IsCountComplete":true,"Index":8,"HasReward":false,"CurrentCount":3,"Notice":0})");
  Json_Client_Collect_Friend back;
  // A text where a bool is written must not make the read fail. Owned is then worked out from the
  // count of 0.
  ASSERT_TRUE(engine::json::FromJson(R"({"Owned":"whatever","Index":8,"CurrentCount":0})", back));
  EXPECT_FALSE(back.Owned());
}

TEST_F(RecordOperationsTest, PlacementKeysAndFootprints) {
  EXPECT_EQ(Json_Client_PlacementFurniture::CellKey(7, 12), "X:7Y:12");
  EXPECT_EQ(Json_Client_PlacementFurniture::CellKey(-2, 0), "X:-2Y:0");
  // The record carries only a Name, so GetFits has to find the file in the folder of its furniture
  // group from that alone.
  WriteContent("scriptable/Furniture/Sofa/Sofa_01.json", R"({"_fitSize":[{"x":0,"y":0},{"x":1,"y":0}]})");
  WriteContent("scriptable/Furniture/Lamp/Lamp_02.json", R"({"_fitSize":[{"x":0,"y":0}]})");
  Json_Client_PlacementFurniture placed;
  placed.Name = "Sofa_01";
  auto plain = placed.GetFits(false);
  auto flipped = placed.GetFits(true);
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[1], (FitCell{1, 0}));
  // Flipping negates x and keeps y, so cell (1, 0) becomes (-1, 0).
  EXPECT_EQ(flipped[1], (FitCell{-1, 0}));
  placed.Name = "Lamp_02";
  EXPECT_EQ(placed.GetFits(false).size(), 1u);
  placed.Name = "NoSuchFurniture";
  EXPECT_TRUE(placed.GetFits(false).empty());
}

TEST_F(RecordOperationsTest, ResidentStatusAndSlots) {
  data().FirstDumpLoad();
  MakeDumpFolder();
  // This is a reference to the row in the store's own list, so the save made by SetStatus writes
  // the new value.
  auto& resident = *data().Client_ResidentList.front();
  resident.SetStatus(ResidentStatus::InResidence);
  EXPECT_EQ(resident.Status, 3);
  EXPECT_NE(DumpRows("Resident").find(R"("Status":3)"), std::string::npos);

  Json_Client_ResidentSlot slot;
  slot.State = static_cast<int32_t>(ResidentSlotState::Opend);
  slot.CodeName = "Resident_002";
  // A slot with a resident's code name keeps its opened state, which is 1. Only once the name is
  // empty does the same call move it to NoResident.
  slot.CheckNoResident();
  EXPECT_EQ(slot.State, 1);
  slot.CodeName.clear();
  slot.CheckNoResident();
  EXPECT_EQ(slot.State, static_cast<int32_t>(ResidentSlotState::NoResident));
}

TEST_F(RecordOperationsTest, ResidentHouseConstructors) {
  // Checks that the constructor arguments land in the right members and that members are written
  // in declared order. A new house mission starts as not completed.
  Json_Client_ResidentHouseFurniture furniture(2, "Resident_001_House", true);
  EXPECT_EQ(engine::json::ToJson(furniture), R"({"Index":2,"HouseName":"Resident_001_House","IsClear":true})");
  Json_Client_ResidentHouseMission mission("Resident_001_House", 4);
  EXPECT_EQ(engine::json::ToJson(mission), R"({"Name":"Resident_001_House","Count":4,"IsCompleted":false})");
}

}  // namespace
