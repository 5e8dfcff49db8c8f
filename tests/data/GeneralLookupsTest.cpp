// The general lookups: first match, miss results, live records and the three creating lookups.
#include "support/GameFixture.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/log/Debug.h"

namespace {

// Exercises the general lookups on timers, tutorials, inventory, profile images and rewards, with
// lists that each test fills in the shared DataManager. Three of the lookups create what is
// missing (timers, tutorial logs and placement areas), each with its own rule for numbering or for
// refusing a request. Searches for a record by name take two steps, from name to table row to
// Index to record. What happens when the first step fails depends on the table: one that holds
// shared rows gives null, one that holds values gives an empty row whose Index 0 is then searched
// for.
class GeneralLookupsTest : public testing_support::GameTest {
 protected:
  // Returns a reference to the same data the handler reads, so a list assigned in a test is what
  // the next lookup sees.
  DataManager& data() { return Managers::Data(); }
  GeneralDataHandler general;

  // Makes a record with default values and lets the caller fill it in. T cannot be deduced from a
  // lambda passed as std::function, so callers have to name the type.
  template <class T>
  static std::shared_ptr<T> Record(std::function<void(T&)> fill) {
    auto r = std::make_shared<T>();
    fill(*r);
    return r;
  }
  // Makes a saved timer with just its Index and name. The lambda captures by reference, which is
  // fine because Record runs it before returning.
  static std::shared_ptr<Json_Client_SavedTime> Timer(int32_t index, std::string name) {
    return Record<Json_Client_SavedTime>([&](auto& t) {
      t.Index = index;
      t.CodeName = std::move(name);
    });
  }
};

TEST_F(GeneralLookupsTest, SavedTimersAreFoundOrCreatedWithTheFirstFreeIndex) {
  // The Indexes 0, 1 and 3 leave a gap at 2, which the first created timer has to fill.
  data().Client_SavedTimeList = {Timer(0, "MainScene"), Timer(1, "OfflineTime"), Timer(3, "Campfire")};
  // "Offline" is merely the start of a stored name, so this also rules out matching by prefix.
  EXPECT_EQ(general.FindSavedTimeBy("Offline", false), nullptr);
  EXPECT_EQ(data().Client_SavedTimeList.size(), 3u);

  auto created = general.FindSavedTimeBy("ShopRotation", true);
  ASSERT_NE(created, nullptr);
  // 0 and 1 are taken, so 2 is the first free Index; one more than the highest would have been 4.
  EXPECT_EQ(created->Index, 2);
  EXPECT_EQ(created->CodeName, "ShopRotation");
  // A new timer has no end time at all, which differs from one whose end has passed.
  EXPECT_FALSE(created->EndTime.has_value());
  EXPECT_EQ(created->SavedTime, 0);
  EXPECT_EQ(data().Client_SavedTimeList.size(), 4u);
  EXPECT_EQ(data().Client_SavedTimeList.back(), created);
  // Found again, nothing more created; the next new one takes 4.
  EXPECT_EQ(general.FindSavedTimeBy("ShopRotation", true), created);
  EXPECT_EQ(general.FindSavedTimeBy("EventNotice", true)->Index, 4);
  EXPECT_EQ(data().Client_SavedTimeList.size(), 5u);
  // Names compare exactly, and the first of two equal names wins.
  data().Client_SavedTimeList.push_back(Timer(9, "MainScene"));
  // The timer added last has Index 9 and the same name, but the search runs from the front and
  // stops at Index 0.
  EXPECT_EQ(general.FindSavedTimeBy("MainScene", false)->Index, 0);
  EXPECT_EQ(general.FindSavedTimeBy("mainscene", false), nullptr);
}

TEST_F(GeneralLookupsTest, TheEmptyTimerNameIsATimerLikeAnyOther) {
  // Scenes without a timer of their own stamp the saved timer named "".
  data().Client_SavedTimeList = {Timer(0, "MainScene")};
  // Without the create flag the empty name misses like any unknown name; with it, a timer is
  // stored under that name and takes the next free Index, 1.
  EXPECT_EQ(general.FindSavedTimeBy("", false), nullptr);
  auto created = general.FindSavedTimeBy("", true);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->Index, 1);
  EXPECT_EQ(created->CodeName, "");
  EXPECT_EQ(general.FindSavedTimeBy("", true), created);
  EXPECT_EQ(general.FindSavedTimeBy("", false), created);
  EXPECT_EQ(data().Client_SavedTimeList.size(), 2u);
}

TEST_F(GeneralLookupsTest, CreatingLookupsStoreNoJunkRowForAnEmptyNameOrANegativeSpace) {
  // Here an empty name gives null and stores nothing, the opposite of the saved timers, so callers
  // of these two lookups have to expect null.
  EXPECT_EQ(general.FindClientTutorialLogBy(""), nullptr);
  EXPECT_EQ(general.FindPlacementAreaBy(-1), nullptr);
  EXPECT_TRUE(data().Client_TutorialLogList.empty());
  EXPECT_TRUE(data().Client_PlacementAreaList.empty());
}

TEST_F(GeneralLookupsTest, TutorialLogsAreCreatedFromIndex100) {
  auto first = general.FindClientTutorialLogBy("Tutorial_07_Content_03");
  ASSERT_NE(first, nullptr);
  // Created logs are numbered from 100 and start with a SuccessCount of 1 and a CurrentCount of 0.
  EXPECT_EQ(first->Index, 100);
  EXPECT_EQ(first->SuccessCount, 1);
  EXPECT_EQ(first->CurrentCount, 0);
  EXPECT_EQ(general.FindClientTutorialLogBy("Tutorial_08_Content_00")->Index, 101);
  EXPECT_EQ(general.FindClientTutorialLogBy("Tutorial_09_Content_00")->Index, 102);
  EXPECT_EQ(general.FindClientTutorialLogBy("Tutorial_07_Content_03"), first);
  EXPECT_EQ(data().Client_TutorialLogList.size(), 3u);
  // Rows below 100 (the default rows) leave the numbering alone.
  data().Client_TutorialLogList.push_back(Record<Json_Client_TutorialLog>([](auto& t) {
    t.Index = 5;
    t.CodeName = "Old";
  }));
  // The logs 100 to 102 exist, so the next is 103. Numbering by the count of rows would give 104,
  // because the row with Index 5 makes four.
  EXPECT_EQ(general.FindClientTutorialLogBy("New")->Index, 103);
}

TEST_F(GeneralLookupsTest, PlacementAreasAreCreatedWithBothFlagsFalse) {
  // No area exists yet, so this call creates one for space 14 and stores it; the later call with
  // 14 finds it.
  auto area = general.FindPlacementAreaBy(14);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->PlaceSpaceNum, 14);
  EXPECT_FALSE(area->Purchased);
  EXPECT_FALSE(area->IsRunning);
  EXPECT_EQ(data().Client_PlacementAreaList.size(), 1u);
  area->Purchased = true;
  EXPECT_TRUE(general.FindPlacementAreaBy(14)->Purchased);  // the live record
  EXPECT_EQ(data().Client_PlacementAreaList.size(), 1u);
}

TEST_F(GeneralLookupsTest, InventoryThroughTheSharedTableRow) {
  auto row = std::make_shared<Json_Model_PlayerInventory>();
  row->Index = 102;
  row->CodeName = "FishCoin";
  auto catnip = std::make_shared<Json_Model_PlayerInventory>();
  catnip->Index = 103;
  catnip->CodeName = "Catnip";
  // This table holds shared pointers, so a lookup can return the stored row itself and null on a
  // miss.
  data().Model_PlayerInventoryList = {row, catnip};
  data().Client_PlayerInventoryList = {Record<Json_Client_PlayerInventory>([](auto& r) {
    r.Index = 102;
    // The amount is kept as text, not as a number.
    r.value = "60";
  })};

  // "FishCoin" leads to the row with Index 102, and that Index to the record holding "60". Catnip
  // has a row but no record, and Gems has neither, which gives the two kinds of miss below.
  auto fish = general.FindClientPlayerInventoryCodeNameBy("FishCoin");
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(fish->value, "60");
  EXPECT_EQ(general.FindModelPlayerInventoryCodeNameBy("FishCoin"), row);  // the stored row
  EXPECT_EQ(general.FindModelPlayerInventoryIdxBy(103), catnip);
  EXPECT_EQ(general.FindClientPlayerInventoryIdxBy(102), fish);

  // Drops earlier log lines, so that the count of zero below speaks for the Catnip lookup alone.
  engine::Debug::ClearLines();
  EXPECT_EQ(general.FindClientPlayerInventoryCodeNameBy("Catnip"), nullptr);  // no record: no log
  EXPECT_EQ(engine::Debug::Count("!!! Not found Client PlayerInventory"), 0);
  // Also null, but this time the name has no table row, and that is the case which is logged.
  EXPECT_EQ(general.FindClientPlayerInventoryCodeNameBy("Gems"), nullptr);
  EXPECT_TRUE(engine::Debug::Contains("!!! Not found Client PlayerInventory : Gems"));
  EXPECT_EQ(general.FindModelPlayerInventoryCodeNameBy("Gems"), nullptr);
}

TEST_F(GeneralLookupsTest, InventoryBadgeShowsWhileSomeItemIsNew) {
  auto item = [](int32_t index, bool notice) {
    return Record<Json_Client_PlayerInventory>([&](auto& r) {
      r.Index = index;
      r.notice = notice;
    });
  };
  EXPECT_FALSE(general.Check_Notice_Item_Inventory());  // no records
  data().Client_PlayerInventoryList = {item(100, false), item(101, false)};
  EXPECT_FALSE(general.Check_Notice_Item_Inventory());
  data().Client_PlayerInventoryList.push_back(item(400, true));
  EXPECT_TRUE(general.Check_Notice_Item_Inventory());
  // Clearing the flag on the live record is enough: the badge is worked out from the records at
  // each call, and nothing else has to be updated.
  data().Client_PlayerInventoryList.back()->notice = false;
  EXPECT_FALSE(general.Check_Notice_Item_Inventory());
}

TEST_F(GeneralLookupsTest, ValueRowsComeBackAsCopiesOrEmptyRows) {
  Json_Model_Tutorial line;
  line.Index = 4;
  line.CodeName = "Tutorial_01_Content_00";
  line.Char_Name = "Cat";
  // The list holds values, so it stores a copy of line, and the lookup returns another copy.
  data().Model_TutorialList = {line};
  Json_Model_Tutorial found = general.FindModelTutorialBy("Tutorial_01_Content_00");
  EXPECT_EQ(found.Char_Name, "Cat");
  // Changes the caller's copy; the table still says "Cat" in the next check.
  found.Char_Name = "Changed";
  EXPECT_EQ(general.FindModelTutorialBy("Tutorial_01_Content_00").Char_Name, "Cat");
  Json_Model_Tutorial missing = general.FindModelTutorialBy("None");
  EXPECT_EQ(missing.Index, 0);
  EXPECT_TRUE(missing.CodeName.empty());

  data().Model_NpcExpList = {Json_Model_NpcExp{2, 40}};
  EXPECT_EQ(general.FindNpcExpBy(2), 40);
  // This lookup returns the number itself, not a row, so a missing level looks the same as one
  // that needs 0.
  EXPECT_EQ(general.FindNpcExpBy(3), 0);
  // The remaining value tables have nothing loaded, and each gives an empty row that is safe to
  // read, with an empty name or a key of 0.
  EXPECT_TRUE(general.FindModelSalesmanBy("Nobody").CodeName.empty());
  EXPECT_TRUE(general.FindSpineAnimBy("Nobody").Idle.empty());
  EXPECT_EQ(general.FindTutorialGuideTextBy(1).Index, 0);
  EXPECT_EQ(general.FindModelLevelUpBonusBy(5).Level, 0);
  EXPECT_EQ(general.FindModelPassrewardBy(5).Index, 0);
  EXPECT_EQ(general.FindModelDecoPointRewardBy(5).Index, 0);
  EXPECT_EQ(general.FindModelAttendanceBy(5).Index, 0);
}

TEST_F(GeneralLookupsTest, RecordsFoundThroughAValueRowFallBackToIndexZero) {
  Json_Model_Tutorial line;
  line.Index = 4;
  line.CodeName = "Tutorial_01_Content_00";
  data().Model_TutorialList = {line};
  auto zero = Record<Json_Client_Tutorial>([](auto& t) { t.Index = 0; });
  auto four = Record<Json_Client_Tutorial>([](auto& t) { t.Index = 4; });
  // The record with Index 0 comes first in the list, yet the known name must still give the one
  // with Index 4.
  data().Client_TutorialList = {zero, four};
  EXPECT_EQ(general.FindClientTutorialCodeNameBy("Tutorial_01_Content_00"), four);
  // "Unknown" has no row, the empty row says Index 0, and a record with that Index exists. A
  // result that is not null therefore does not prove that the name is in the table.
  EXPECT_EQ(general.FindClientTutorialCodeNameBy("Unknown"), zero);
  data().Client_TutorialList = {four};
  // With no record at Index 0, the same search ends in null.
  EXPECT_EQ(general.FindClientTutorialCodeNameBy("Unknown"), nullptr);
}

TEST_F(GeneralLookupsTest, ProfileImages) {
  // Returns a plain value, because the profile image table stores its rows by value.
  auto image = [](int32_t index, const char* code, int32_t type) {
    Json_Model_ProfileImage r;
    r.Index = index;
    r.CodeName = code;
    r.Type = type;
    return r;
  };
  data().Model_ProfileImageList = {image(100, "ProfileImage_Player", 0), image(200, "Frame_Basic", 1)};
  auto player = Record<Json_Client_ProfileImage>([](auto& r) { r.Index = 100; });
  auto frame = Record<Json_Client_ProfileImage>([](auto& r) { r.Index = 200; });
  auto zero = Record<Json_Client_ProfileImage>([](auto& r) { r.Index = 0; });
  data().Client_ProfileImageList = {player, frame};
  EXPECT_EQ(general.FindModelProfileImageBy(200).CodeName, "Frame_Basic");
  EXPECT_EQ(general.FindModelProfileImageBy("ProfileImage_Player").Index, 100);
  EXPECT_EQ(general.FindClientProfileImageBy(200), frame);
  EXPECT_EQ(general.FindClientProfileImageBy(std::string_view("Frame_Basic")), frame);
  // Neither a row 300 nor a record with Index 0 exists at this point, so the result is null.
  // Adding the zero record below changes the answer for the same Index, which shows that this
  // lookup goes through the table row as well.
  EXPECT_EQ(general.FindClientProfileImageBy(300), nullptr);
  data().Client_ProfileImageList.push_back(zero);
  EXPECT_EQ(general.FindClientProfileImageBy(300), zero);  // the empty row's Index
  // A passed list is searched instead of the store's; nothing is created there.
  RecordList<Json_Client_ProfileImage> copy = {Record<Json_Client_ProfileImage>([](auto& r) { r.Index = 100; })};
  // The name leads to Index 100, which both lists contain; the pointer has to differ from the
  // store's record.
  auto inCopy = general.FindClientProfileImageByMail(copy, "ProfileImage_Player");
  ASSERT_NE(inCopy, nullptr);
  EXPECT_NE(inCopy, player);
  // "Frame_Basic" has a row, and the store has its record, but the passed list does not, so the
  // result is null.
  EXPECT_EQ(general.FindClientProfileImageByMail(copy, "Frame_Basic"), nullptr);
  EXPECT_EQ(copy.size(), 1u);
}

TEST_F(GeneralLookupsTest, SpineSlotGuideSkipsBlankSlots) {
  // Slot 2 holds spaces and slot 10 a tab, to show that blank means white space too, not just an
  // empty text. Slots that are not set here must not appear either.
  Json_Model_SpineSlotGuide guide;
  guide.CodeName = "Hair";
  guide.Slot_001 = "hair_front";
  guide.Slot_002 = "   ";
  guide.Slot_003 = "hair_back";
  guide.Slot_010 = "\t";
  data().Model_SpineSlotGuideList = {guide};
  // The remaining names keep the order of their slots, and the gap left by slot 2 closes up.
  EXPECT_EQ(general.FindSpineSlotGuideBy("Hair"), (std::vector<std::string>{"hair_front", "hair_back"}));
  EXPECT_TRUE(general.FindSpineSlotGuideBy("Cloth").empty());
}

TEST_F(GeneralLookupsTest, RecordsByIndexOrLevel) {
  // The level-up bonus is keyed by Level, the other records in this test by Index. Only the key is
  // set, since the checks compare pointers.
  data().Client_LevelUpBonusList = {Record<Json_Client_LevelUpBonus>([](auto& r) { r.Level = 3; })};
  data().Client_DeliveryList = {Record<Json_Client_Delivery>([](auto& r) { r.Index = 2; })};
  data().Client_PassrewardList = {Record<Json_Client_Passreward>([](auto& r) { r.Index = 7; })};
  data().Client_DecoPoint_Reward = {Record<Json_Client_DecoPoint_Reward>([](auto& r) { r.Index = 1; })};
  data().Client_Attendance = {Record<Json_Client_Attendance>([](auto& r) { r.Index = 6; })};
  EXPECT_EQ(general.FindClientLevelUpBonusBy(3), data().Client_LevelUpBonusList[0]);
  EXPECT_EQ(general.FindClientLevelUpBonusBy(4), nullptr);
  EXPECT_EQ(general.FindDelivery(2), data().Client_DeliveryList[0]);
  EXPECT_EQ(general.FindDelivery(1), nullptr);
  EXPECT_EQ(general.FindClientPassrewardBy(7), data().Client_PassrewardList[0]);
  EXPECT_EQ(general.FindClientDecoPointRewardBy(1), data().Client_DecoPoint_Reward[0]);
  EXPECT_EQ(general.FindClientAttendanceBy(6), data().Client_Attendance[0]);
  EXPECT_EQ(general.FindClientAttendanceBy(7), nullptr);
}

TEST_F(GeneralLookupsTest, LookupsBeforeAnythingIsLoadedMiss) {
  // The create flag is false on purpose: with true, this lookup would add a timer and not miss.
  EXPECT_EQ(general.FindSavedTimeBy("MainScene", false), nullptr);
  EXPECT_EQ(general.FindClientProfileImageBy(1), nullptr);
  EXPECT_EQ(general.FindClientPlayerInventoryIdxBy(100), nullptr);
  EXPECT_TRUE(general.FindSpineSlotGuideBy("Hair").empty());
}

}  // namespace
