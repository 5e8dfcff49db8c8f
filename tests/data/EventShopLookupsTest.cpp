// The event and shop lookups: rows by Index or event code, records, the mail lookups on a passed
// list, and the special-sale slot that is created, stored and saved when missing.
#include "LookupsTestFixture.h"

#include "data/handlers/EventDataHandler.h"
#include "data/handlers/ShopDataHandler.h"

namespace {

using testing_support::LookupsTest;

// Fills table rows (Model lists) and player records (Client lists) by hand, then asks the event
// and shop handlers for them. Rows come back as values, with an empty row on a miss, while records
// come back as shared pointers, so comparing pointers proves that the stored object itself was
// returned. The records here are given an Index but no event code, which makes a search by code go
// through the table row first. The special-sale lookup is the one here that writes: it adds and
// saves a slot that is missing.
class EventLookupsTest : public LookupsTest {
 protected:
  EventDataHandler events;
};

TEST_F(EventLookupsTest, EventsAreFoundByIndexOrEventCode) {
  data().Model_TokenEventList = {Row<Json_Model_TokenEvent>([](auto& r) {
    r.Index = 3;
    r.EventCode = "Event_Xmas25";
    r.MaxToken = 500;
  })};
  data().Model_EventAttendList = {Row<Json_Model_EventAttend>([](auto& r) {
    r.Index = 4;
    r.EventCode = "Attend_Xmas25";
  })};
  data().Model_EventDailyMissionList = {Row<Json_Model_EventDailyMission>([](auto& r) {
    r.Index = 5;
    r.EventCode = "Quest_Xmas25";
  })};
  // These records share nothing with the rows above but the Index, which is the link between a row
  // and its record.
  data().Client_TokenEventList = {Make<Json_Client_TokenEvent>([](auto& r) { r.Index = 3; })};
  data().Client_EventAttendList = {Make<Json_Client_EventAttend>([](auto& r) { r.Index = 4; })};
  data().Client_EventDailyMissionList = {Make<Json_Client_EventDailyMission>([](auto& r) { r.Index = 5; })};
  data().Client_EventMergeDataList = {Make<Json_Client_EventMergeData>([](auto& r) { r.Index = 6; })};

  EXPECT_EQ(events.FindModelTokenEventBy(3).EventCode, "Event_Xmas25");
  EXPECT_EQ(events.FindModelTokenEventBy("Event_Xmas25").MaxToken, 500);
  EXPECT_EQ(events.FindModelAttendEventBy("Attend_Xmas25").Index, 4);
  EXPECT_EQ(events.FindModelAttendEventBy(4).EventCode, "Attend_Xmas25");
  EXPECT_EQ(events.FindModelEventDailyMissionBy("Quest_Xmas25").Index, 5);
  EXPECT_EQ(events.FindModelEventDailyMissionBy(5).EventCode, "Quest_Xmas25");
  // A missing row is an empty row with Index 0, not null, so callers have to test the Index.
  EXPECT_EQ(events.FindModelTokenEventBy("Event_None").Index, 0);
  EXPECT_EQ(events.FindClientTokenEventBy(3), data().Client_TokenEventList[0]);
  EXPECT_EQ(events.FindClientAttendEventBy(4), data().Client_EventAttendList[0]);
  EXPECT_EQ(events.FindClientEventDailyMissionBy(5), data().Client_EventDailyMissionList[0]);
  EXPECT_EQ(events.FindClientMergeEventBy(6), data().Client_EventMergeDataList[0]);
  // Records are pointers, so here a miss is null.
  EXPECT_EQ(events.FindClientMergeEventBy(7), nullptr);

  // Mail lookups: the record inside the passed copy, found by event code; nothing is made.
  RecordList<Json_Client_TokenEvent> tokens = {Make<Json_Client_TokenEvent>([](auto& r) { r.Index = 3; })};
  RecordList<Json_Client_EventAttend> attends = {Make<Json_Client_EventAttend>([](auto& r) { r.Index = 4; })};
  RecordList<Json_Client_EventDailyMission> quests;
  // "Event_Xmas25" leads to the row with Index 3 and from there to the record with Index 3 in the
  // passed list. The store has its own record with Index 3, so pointer equality shows which list
  // was searched.
  EXPECT_EQ(events.FindClientTokenEventByMail(tokens, "Event_Xmas25"), tokens[0]);
  EXPECT_EQ(events.FindClientTokenEventByMail(tokens, "Event_None"), nullptr);
  EXPECT_EQ(events.FindClientAttendEventByMail(attends, "Attend_Xmas25"), attends[0]);
  // The store does hold a record for this event, with Index 5. Null shows that the lookup does not
  // fall back to it when the passed list is empty.
  EXPECT_EQ(events.FindClientEventDailyMissionByMail(quests, "Quest_Xmas25"), nullptr);
  EXPECT_TRUE(quests.empty());
}

// Shares the base fixture and its data lists with the event tests and holds the shop handler under
// test.
class ShopLookupsTest : public LookupsTest {
 protected:
  ShopDataHandler shop;
};

TEST_F(ShopLookupsTest, PackagesGachaLevelsAndSpecialPacks) {
  data().Model_ShopPackageList = {Row<Json_Model_ShopPackage>([](auto& r) {
    r.Index = 1003;
    r.CodeName = "Package_CatDay";
    r.BuyLimit = 1;
  })};
  data().Model_EventPackageList = {Row<Json_Model_EventPackage>([](auto& r) {
    r.Index = 2001;
    r.CodeName = "Package_Xmas";
  })};
  data().Model_GachaLevelList = {Row<Json_Model_GachaLevel>([](auto& r) {
    r.Level = 1;
    r.Exp = 100;
  })};
  data().Model_IAPSpecialPackList = {Row<Json_Model_IAPSpecialPack>([](auto& r) {
    r.Index = 1;
    r.CodeName = "Special_01";
  })};
  // As with the events, the records carry just an Index; names and limits stay in the rows.
  data().Client_ShopPackageList = {Make<Json_Client_ShopPackage>([](auto& r) { r.Index = 1003; })};
  data().Client_EventPackageList = {Make<Json_Client_EventPackage>([](auto& r) { r.Index = 2001; })};
  data().Client_IAPSpecialPackList = {Make<Json_Client_IAPSpecialPack>([](auto& r) { r.Index = 1; })};

  EXPECT_EQ(shop.FindModelShopPackageBy(1003).CodeName, "Package_CatDay");
  EXPECT_EQ(shop.FindModelShopPackageBy("Package_CatDay").BuyLimit, 1);
  EXPECT_EQ(shop.FindModelEventPackageBy("Package_Xmas").Index, 2001);
  EXPECT_EQ(shop.FindModelEventPackageBy(2001).CodeName, "Package_Xmas");
  EXPECT_EQ(shop.FindClientShopPackageBy(1003), data().Client_ShopPackageList[0]);
  EXPECT_EQ(shop.FindClientEventPackageBy(2001), data().Client_EventPackageList[0]);
  EXPECT_EQ(shop.FindClientShopPackageBy(1004), nullptr);
  EXPECT_EQ(shop.FindGachaLevelBy(1).Exp, 100);
  // Level 2 lies past the last row of the table. The result is an empty row, and its Level of 0 is
  // how a caller can tell that there is no such level.
  const auto past = shop.FindGachaLevelBy(2);
  EXPECT_EQ(past.Level, 0);
  EXPECT_EQ(past.Exp, 0);
  EXPECT_EQ(shop.FindModelIAPSpecialPack(1).CodeName, "Special_01");
  EXPECT_EQ(shop.FindClientIAPSpecialPack(1), data().Client_IAPSpecialPackList[0]);
  EXPECT_EQ(shop.FindClientIAPSpecialPack(2), nullptr);
}

TEST_F(ShopLookupsTest, AMissingSpecialSaleSlotIsCreatedStoredAndSavedOnce) {
  auto slot = shop.FindClientShopSpecialSaleBy(1002);
  // ASSERT ends the test on null, because the next lines read through the pointer.
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->Index, 1002);
  EXPECT_EQ(slot->CodeName, "Slot_0");
  EXPECT_EQ(slot->Discount, 0);
  EXPECT_EQ(slot->Type, 0);
  EXPECT_EQ(slot->BuyLimit, 0);
  ASSERT_EQ(data().Client_ShopSpecialSaleList.size(), 1u);
  EXPECT_TRUE(Saved(StorableDataType::ShopSpecialSale));
  // Looks into the stored rows as text, so it proves that the new slot was in the list when the
  // save was written, not just that a save took place.
  EXPECT_NE(DumpRows("ShopSpecialSale").find("\"Index\":1002"), std::string::npos);
  EXPECT_TRUE(LogContains("!!! SpecialSale Data Add : "));

  // Clears the noted saves; without this, the check after the second lookup would still see the
  // save made by the first.
  ForgetSaves();
  // The same pointer comes back, so the slot is now found in the list and not built again.
  EXPECT_EQ(shop.FindClientShopSpecialSaleBy(1002), slot);
  EXPECT_FALSE(Saved(StorableDataType::ShopSpecialSale));
  EXPECT_EQ(data().Client_ShopSpecialSaleList.size(), 1u);

  // A negative slot number is no slot: handed out, never stored or saved.
  EXPECT_EQ(shop.FindClientShopSpecialSaleBy(-1)->Index, -1);
  // The size is still 1 from slot 1002, so the record with Index -1 belongs to the caller alone.
  EXPECT_EQ(data().Client_ShopSpecialSaleList.size(), 1u);
  EXPECT_FALSE(Saved(StorableDataType::ShopSpecialSale));
}

}  // namespace
