// The record side of the data store: binding the sixty kinds, completion flags, resets, saves.
#include <set>

#include "support/RecordFixture.h"

#include "data/handlers/GeneralDataHandler.h"
#include "engine/log/Debug.h"

namespace {

using testing_support::RecordTest;

// Checks the catalog that the rest of these tests rely on: they loop over Kinds() and reach each
// kind's list, flag and reset through its entry. An entry's position must equal its enum value, so
// a new or moved kind has to change in both places. Names are collected in sets, where a list or
// flag name used twice would leave fewer than 60.
TEST(RecordCatalogTest, SixtyKindsInOrderWithTheStoresNames) {
  const auto& kinds = RecordCatalog::Kinds();
  ASSERT_EQ(kinds.size(), 60u);
  std::set<std::string_view> lists, flags;
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(static_cast<int>(kinds[i].kind), i);
    EXPECT_EQ(kinds[i].name, StorableDataTypeName(kinds[i].kind));
    EXPECT_EQ(kinds[i].listName.substr(0, 7), "Client_");
    EXPECT_EQ(kinds[i].flagName.substr(0, 13), "LoadComplete_");
    lists.insert(kinds[i].listName);
    flags.insert(kinds[i].flagName);
  }
  EXPECT_EQ(lists.size(), 60u);
  EXPECT_EQ(flags.size(), 60u);
  // The table's irregular names.
  EXPECT_EQ(RecordCatalog::Get(StorableDataType::WearingCostume).listName, "Client_CustomizeDataList");
  EXPECT_EQ(RecordCatalog::Get(StorableDataType::Collect_Friend).listName, "Client_FriendEncycList");
  EXPECT_EQ(RecordCatalog::Get(StorableDataType::MergeBoard).listName, "Client_MergeBoard");
  EXPECT_EQ(RecordCatalog::Get(StorableDataType::Information_Upgrade).listName, "Client_InformationUpgradeList");
  EXPECT_EQ(RecordCatalog::Get(StorableDataType::Recipe_Upgrade).flagName, "LoadComplete_RecipeUpgrade");
  // Exactly the five kinds that reset through DumpReset.
  std::set<StorableDataType> dumpReset;
  for (const auto& k : kinds)
    if (k.useDumpReset) dumpReset.insert(k.kind);
  EXPECT_EQ(dumpReset, (std::set<StorableDataType>{StorableDataType::Player, StorableDataType::PlacementFurniture,
                                                    StorableDataType::PlacementArea,
                                                    StorableDataType::ResidentHouseFurniture,
                                                    StorableDataType::ResidentHouseMission}));
}

TEST_F(RecordTest, NewAccountBindsEveryKindFromDefaults) {
  // No dump folder on disk is what makes this a new account, so every row has to come from the
  // defaults.
  ASSERT_FALSE(files().DirectoryExists(data().DumpPath));
  // Before the first load these accessors return null, and the frame rate falls back to 60 instead
  // of reading a record.
  EXPECT_EQ(data().PlayerData(), nullptr);
  EXPECT_EQ(data().SalesmanData(), nullptr);
  EXPECT_EQ(data().CampfireData(), nullptr);
  EXPECT_EQ(data().PlayerFramerate(), 60);

  data().FirstDumpLoad();

  EXPECT_TRUE(data().CheckLoadDumpComplete());
  // CheckLoadDumpComplete logs one such line per unset flag, so zero lines confirms its result.
  EXPECT_EQ(LogCount("!!! Dump False"), 0);
  ASSERT_NE(data().PlayerData(), nullptr);
  EXPECT_EQ(data().PlayerData()->Level, 1);
  EXPECT_EQ(data().PlayerData()->House, "House_BrokenHouse_01");
  // CurrentUID is optional, and a new account has none at all, which is not the same as an empty
  // text.
  EXPECT_FALSE(data().PlayerData()->CurrentUID.has_value());
  ASSERT_NE(data().SalesmanData(), nullptr);
  ASSERT_NE(data().CampfireData(), nullptr);
  // Every kind that ships default rows has them bound; the built-in placement areas stand.
  for (const auto& info : RecordCatalog::Kinds()) {
    auto text = engine::Engine::Get().resources.LoadText("defaults/Json_Client_" + std::string(info.name) + ".json");
    // Kinds that reset through DumpReset ship no defaults file and are passed over here.
    if (!text) continue;
    // Compares two conditions: the list is empty exactly when the file is an empty array. The text
    // is matched with its line end, so an empty defaults file must be written as exactly "[]" and
    // a newline.
    EXPECT_EQ(info.count(data()) == 0, *text == "[]\n") << info.name;
  }
  // Placement areas have no defaults file; these two rows are built in code.
  ASSERT_EQ(data().Client_PlacementAreaList.size(), 2u);
  EXPECT_EQ(data().Client_PlacementAreaList[0]->PlaceSpaceNum, 12);
  EXPECT_EQ(data().Client_PlacementAreaList[1]->PlaceSpaceNum, 0);
  EXPECT_TRUE(data().Client_PlacementAreaList[0]->Purchased);
  EXPECT_TRUE(data().Client_FurnitureList.empty());
  EXPECT_TRUE(data().Client_PlacementFurnitureList.empty());
}

TEST_F(RecordTest, EveryKindWithDefaultRowsShipsThem) {
  int shipped = 0;
  for (const auto& info : RecordCatalog::Kinds()) {
    // A kind has either a defaults file or DumpReset, never both. With five DumpReset kinds that
    // leaves 60 - 5 = 55 files.
    const bool readsDefaults = !info.useDumpReset;
    auto text = engine::Engine::Get().resources.LoadText("defaults/Json_Client_" + std::string(info.name) + ".json");
    EXPECT_EQ(text.has_value(), readsDefaults) << info.name;
    if (!text) continue;
    ++shipped;
    // Each parses as the kind's rows and resets cleanly.
    EXPECT_NO_THROW(info.reset(data())) << info.name;
  }
  EXPECT_EQ(shipped, 55);
}

TEST_F(RecordTest, ChangeLoadCompleteTakesServerKeysAndSuffixOverrides) {
  struct Case {
    const char* key;
    bool ClientRecords::*flag;
  } cases[] = {
      {"Collect_Friend", &ClientRecords::LoadComplete_FriendEncyc},
      {"WearingCostume", &ClientRecords::LoadComplete_CustomizeData},
      {"PlaceFurniture", &ClientRecords::LoadComplete_PlacementFurniture},
      {"InfoUpgrade", &ClientRecords::LoadComplete_InformationUpgrade},
      {"RecipeUpgrade", &ClientRecords::LoadComplete_RecipeUpgrade},
      {"Cookware_Skin", &ClientRecords::LoadComplete_CookwareSkin},
      {"Guest_Celeb", &ClientRecords::LoadComplete_GuestCeleb},
      {"ED_Mission", &ClientRecords::LoadComplete_EventDailyMission},
      {"Player", &ClientRecords::LoadComplete_Player},
  };
  // Several keys differ from both the kind's name and the flag's suffix: InfoUpgrade, for
  // instance, has to reach LoadComplete_InformationUpgrade.
  for (const auto& c : cases) {
    data().ClearRecordCompletionFlags();
    data().ChangeLoadComplete(c.key, false);
    EXPECT_TRUE(data().*c.flag) << c.key;
    // Counts all set flags, so a key that also set a neighbour's flag would fail here even though
    // its own flag is right.
    int set = 0;
    for (const auto& info : RecordCatalog::Kinds()) set += data().*(info.flag) ? 1 : 0;
    EXPECT_EQ(set, 1) << c.key;
  }
  // A key that is only a flag's suffix sets that flag but, being no kind, saves nothing; an
  // unknown key changes nothing.
  data().ClearRecordCompletionFlags();
  // Saving is asked for in this call and in the one for NoSuchKind, so the empty DumpLists at the
  // end shows that neither was treated as a kind.
  data().ChangeLoadComplete("FriendEncyc", true);
  EXPECT_TRUE(data().LoadComplete_FriendEncyc);
  data().ClearRecordCompletionFlags();
  data().ChangeLoadComplete("NoSuchKind", true);
  for (const auto& info : RecordCatalog::Kinds()) EXPECT_FALSE(data().*(info.flag));
  EXPECT_TRUE(OxtelService::DumpLists.empty());
}

TEST_F(RecordTest, ChangeLoadCompleteWithSaveWritesTheKind) {
  data().FirstDumpLoad();
  // FirstDumpLoad has set every flag, so they are cleared to show that the next call sets this
  // one.
  data().ClearRecordCompletionFlags();
  data().ChangeLoadComplete("RHMission", true);
  EXPECT_TRUE(data().LoadComplete_ResidentHouseMission);
  // One save uses two names: the file carries the kind's name, while the version table is indexed
  // by the server key RHMission.
  EXPECT_TRUE(files().Exists(DumpFile("ResidentHouseMission")));
  EXPECT_EQ(OxtelService::DumpLists.count("RHMission"), 1u);
}

TEST_F(RecordTest, CheckLoadDumpCompleteNamesEachMissingFlag) {
  data().FirstDumpLoad();
  data().LoadComplete_CustomizeData = false;
  data().LoadComplete_EventMergeData = false;
  // Drops the lines logged so far, so the count of 2 covers only the check below: one line for
  // each flag switched off.
  engine::Debug::ClearLines();
  EXPECT_FALSE(data().CheckLoadDumpComplete());
  EXPECT_EQ(LogCount("!!! Dump False : [ "), 2);
  EXPECT_TRUE(LogContains("!!! Dump False : [ LoadComplete_CustomizeData ]"));
  EXPECT_TRUE(LogContains("!!! Dump False : [ LoadComplete_EventMergeData ]"));
}

TEST_F(RecordTest, DumpLoadWaitsForTheTables) {
  WriteDump("Tutorial", "Tutorial", R"([{"Index":1,"Clear":true}])");
  // The dump file is there, but the tables are not bound yet, so the call must leave both list and
  // flag untouched. The same call succeeds once they are.
  data().DumpLoad("Tutorial");
  EXPECT_TRUE(data().Client_TutorialList.empty());
  EXPECT_FALSE(data().LoadComplete_Tutorial);

  MarkAllTablesBound();
  data().DumpLoad("Tutorial");
  ASSERT_FALSE(data().Client_TutorialList.empty());
  // Clear is true only in the saved row, so this shows that the file was read and its values won
  // over the defaults.
  EXPECT_TRUE(data().Client_TutorialList[0]->Clear);
  EXPECT_TRUE(data().LoadComplete_Tutorial);
}

TEST_F(RecordTest, DumpLoadSavesAKindWhoseSavedRowCountDiffers) {
  MarkAllTablesBound();
  // As many saved rows as default rows: no save.
  data().FirstDumpLoad();
  WriteDump("Campfire", "Campfire", data().ListToJsonString(StorableDataType::Campfire));
  // Emptied so that any entry found afterwards must come from a save made by the next load.
  OxtelService::DumpLists.clear();
  data().DumpLoad("Campfire");
  EXPECT_EQ(OxtelService::DumpLists.count("Campfire"), 0u);
  // One saved row fewer than the defaults: saved again at once with the default row added.
  WriteDump("Attendance", "Attendance", R"([{"Index":1,"Weather":"Snow","State":2}])");
  // The file holds one row and the list ends up with seven, so six are filled in from the
  // defaults. The difference in row count is what triggers the save.
  data().DumpLoad("Attendance");
  ASSERT_EQ(OxtelService::DumpLists.count("Attendance"), 1u);
  EXPECT_EQ(data().Client_Attendance.size(), 7u);
  std::vector<Json_Client_Attendance> saved;
  ASSERT_TRUE(engine::json::FromJson(DumpRows("Attendance"), saved));
  ASSERT_EQ(saved.size(), 7u);
  // The saved row stays first and keeps its own Weather and State, while the next row has the
  // default empty Weather.
  EXPECT_EQ(saved[0].Weather, "Snow");
  EXPECT_EQ(saved[0].State, 2);
  EXPECT_EQ(saved[1].Weather, "");
}

TEST_F(RecordTest, DumpAddLoadsMarksAndSaves) {
  MarkAllTablesBound();
  MakeDumpFolder();
  // Takes the server key, not the kind's name. Nothing was loaded before, so the rows, the flag
  // and the file all come from this call.
  data().DumpAdd("S_FurnitureSlot");
  EXPECT_TRUE(data().LoadComplete_ShopFurnitureSlot);
  EXPECT_FALSE(data().Client_ShopFurnitureSlotList.empty());
  EXPECT_TRUE(files().Exists(DumpFile("ShopFurnitureSlot")));
  EXPECT_EQ(ReadDump("ShopFurnitureSlot").key, "S_FurnitureSlot");
}

TEST_F(RecordTest, DumpResetRestoresDefaultsAndSavesEveryKind) {
  data().FirstDumpLoad();
  // Changes kinds from both reset paths: Tutorial goes back to its default rows, while Player,
  // placed furniture and house missions go through DumpReset.
  data().PlayerData()->Level = 30;
  data().Client_PlacementFurnitureList.push_back(std::make_shared<Json_Client_PlacementFurniture>());
  data().Client_ResidentHouseMissionList.push_back(std::make_shared<Json_Client_ResidentHouseMission>("H", 1));
  data().Client_TutorialList[0]->Clear = true;

  data().DumpReset(false);

  EXPECT_EQ(data().PlayerData()->Level, 1);
  EXPECT_TRUE(data().Client_PlacementFurnitureList.empty());
  EXPECT_TRUE(data().Client_ResidentHouseMissionList.empty());
  // This list is not emptied like the other two, but goes back to the two built-in areas.
  EXPECT_EQ(data().Client_PlacementAreaList.size(), 2u);
  EXPECT_FALSE(data().Client_TutorialList[0]->Clear);
  for (const auto& info : RecordCatalog::Kinds())
    EXPECT_TRUE(files().Exists(DumpFile(info.name))) << info.name;
  EXPECT_EQ(OxtelService::DumpLists.size(), 60u);
}

TEST_F(RecordTest, ListToJsonStringWritesRowsInFieldOrder) {
  data().FirstDumpLoad();
  EXPECT_EQ(data().ListToJsonString(StorableDataType::Campfire), R"([{"Index":1,"State":0,"Count":0,"Premium":false}])");
  EXPECT_EQ(data().ListToJsonString(StorableDataType::ResidentHouseFurniture), "[]");
  // Kinds run from 0 to 59, so 60 is one past the end. It gives an empty text, which differs from
  // the "[]" of a valid kind without rows.
  EXPECT_EQ(data().ListToJsonString(static_cast<StorableDataType>(60)), "");
  // Read-only properties are written in front and never read back.
  data().Client_DailyMissionList[0]->State = 2;
  // 40 characters end right after the colon of CurrentCount, so the check does not depend on the
  // count's value.
  EXPECT_EQ(data().ListToJsonString(StorableDataType::DailyMission).substr(0, 40),
            R"([{"CurState":2,"Index":1,"CurrentCount":)");
}

TEST_F(RecordTest, PlayerFramerateFollowsThePlayerRecord) {
  data().FirstDumpLoad();
  data().PlayerData()->Framerate = 30;
  // The value is read from the record at each call, so a change shows at once. The 60 seen earlier
  // applies only while there is no player record.
  EXPECT_EQ(data().PlayerFramerate(), 30);
}

TEST_F(RecordTest, EquipProfileImageLeavesOneImageOfTheGroupInUse) {
  // The image's group is stored in the model row and not in the client record, so this test needs
  // the real tables.
  ASSERT_TRUE(BindAllTables());
  data().FirstDumpLoad();
  GeneralDataHandler general;
  // Group 0 holds several pictures; the first is worn by default.
  const auto& table = data().Model_ProfileImageList;
  std::string target;
  // Each match overwrites the one before, so the last picture of group 0 is taken. Index 100 is
  // skipped because equipping the picture already worn would prove little.
  for (const auto& row : table)
    if (row.Type == 0 && row.Index != 100) target = row.CodeName;
  ASSERT_FALSE(target.empty());
  // With every image in use, the call has to clear the whole group; clearing only one previous
  // image would leave others on.
  for (const auto& r : data().Client_ProfileImageList) r->Using = true;  // even a broken state
  auto inUse = [&](int type) {
    int n = 0;
    for (const auto& r : data().Client_ProfileImageList)
      if (r->Using && general.FindModelProfileImageBy(r->Index).Type == type) ++n;
    return n;
  };
  const int framesInUse = inUse(1);
  // More than two must be in use beforehand, otherwise dropping to one would show very little.
  ASSERT_GT(inUse(0), 2);

  data().EquipProfileImage(target, 0);

  EXPECT_EQ(inUse(0), 1);
  EXPECT_EQ(inUse(1), framesInUse);  // another group is not touched
  EXPECT_TRUE(general.FindClientProfileImageBy(std::string_view(target))->Using);
  EXPECT_TRUE(files().Exists(DumpFile("ProfileImage")));

  // A code name without a row changes nothing.
  const std::string before = data().ListToJsonString(StorableDataType::ProfileImage);
  // The name has to be looked up before anything is cleared, or an unknown one would leave the
  // group with no image in use.
  data().EquipProfileImage("ProfileImage_Nobody", 0);
  EXPECT_EQ(data().ListToJsonString(StorableDataType::ProfileImage), before);
}

TEST_F(RecordTest, AFailingKindLeavesItsListAndFlagAndTheOthersGoOn) {
  // Switches to a copy of the content first, because SetDefaults then replaces one of its files.
  UseContentCopy();
  SetDefaults("Tutorial", "not json");
  data().FirstDumpLoad();
  // The broken defaults must not stop the load: this kind keeps an empty list and an unset flag,
  // while the others are bound and marked as usual.
  EXPECT_TRUE(data().Client_TutorialList.empty());
  EXPECT_FALSE(data().LoadComplete_Tutorial);
  EXPECT_TRUE(data().LoadComplete_LevelUpBonus);
  EXPECT_TRUE(data().LoadComplete_EventMergeData);
}

}  // namespace
