// The furniture lookups: shared furniture rows, creating lookups (store and mail copies), set lists
// and counts, and the new-furniture badges.
#include "LookupsTestFixture.h"

#include "data/handlers/FurnitureDataHandler.h"

namespace {

using testing_support::LookupsTest;

// Tests how the furniture handler joins shared table rows with the player's records, which have an
// Index and a code name but take set and category from the row. SetUp loads one small table for
// the tests, and each test then writes the records it needs straight into the store. The lookups
// differ in what a miss does: return null, return an empty row, hand out a loose record, or append
// one to the store or to a passed list. The last part follows the Notice value from new (1) to
// seen (2) and the badge that depends on it.
class FurnitureLookupsTest : public LookupsTest {
 protected:
  FurnitureDataHandler furniture;

  // Builds one table row. It is a shared pointer because the furniture table hands out its stored
  // rows, unlike the tables of plain values used further down.
  static std::shared_ptr<Json_Model_Furniture> Piece(int32_t index, std::string code, int32_t category,
                                                     int32_t setKind = 0) {
    // The lambda holds references to the parameters and moves the code out of one, so it must run
    // once, before Piece returns.
    return Make<Json_Model_Furniture>([&](auto& r) {
      r.Index = index;
      r.CodeName = std::move(code);
      r.Category = category;
      r.Set_Kind = setKind;
    });
  }
  // Builds one player record. The total goes into both TotalQty and HeldQty, while Owned is passed
  // separately so that a test can make the flag and the quantity disagree.
  static std::shared_ptr<Json_Client_Furniture> Held(int32_t index, std::string code, bool owned, int32_t total,
                                                     int32_t notice = 0) {
    return Make<Json_Client_Furniture>([&](auto& r) {
      r.Index = index;
      r.CodeName = std::move(code);
      r.Owned = owned;
      r.TotalQty = total;
      r.HeldQty = total;
      r.Notice = notice;
    });
  }
  void SetUp() override {
    LookupsTest::SetUp();
    // Set 7 consists of the four pieces 2001 to 2004: two of category 3, one rug (4) and one wall
    // (5). The tile has category 6 and belongs to no such set. Tests rely on these numbers and on
    // the order of the rows, so adding or moving a row changes their results.
    data().Model_FurnitureList = {Piece(1001, "House_Camping", 0, 3), Piece(2001, "Sofa_01", 3, 7),
                                  Piece(2002, "Sofa_02", 3, 7),        Piece(2003, "Rug_01", 4, 7),
                                  Piece(2004, "Wall_01", 5, 7),        Piece(2005, "Tile_01", 6, 0),
                                  Piece(2006, "Sofa_01", 2, 9)};  // a later row with the same code name
  }
};

TEST_F(FurnitureLookupsTest, FurnitureRowsAreTheStoredRowsAndTheFirstMatchWins) {
  auto sofa = furniture.FindServerFurnitureBy("Sofa_01");
  ASSERT_NE(sofa, nullptr);
  EXPECT_EQ(sofa, data().Model_FurnitureList[1]);  // shared row: the stored object
  EXPECT_EQ(sofa->Index, 2001);                    // not the later row of the same name
  // Written through the shared pointer, so the next lookup, by Index this time, sees the change.
  // SetUp builds new rows for the next test, which keeps the 8 from reaching it.
  sofa->Set_Kind = 8;
  EXPECT_EQ(furniture.FindServerFurnitureBy(2001)->Set_Kind, 8);
  EXPECT_EQ(furniture.FindServerFurnitureBy("sofa_01"), nullptr);  // exact comparison
  EXPECT_EQ(furniture.FindServerFurnitureBy(9999), nullptr);
}

TEST_F(FurnitureLookupsTest, ValueRowsAreCopiesAndMissesAreEmptyRows) {
  // Both slots have the same effect but different sets, so a search by effect for one row must
  // give the first, and the list search must give both.
  data().Model_ShopFurnitureSlotList = {Row<Json_Model_ShopFurnitureSlot>([](auto& r) {
                                          r.Index = 1;
                                          r.Set_Kind = 7;
                                          r.Effect_Kind = "Set_Effect_01";
                                        }),
                                        Row<Json_Model_ShopFurnitureSlot>([](auto& r) {
                                          r.Index = 2;
                                          r.Set_Kind = 8;
                                          r.Effect_Kind = "Set_Effect_01";
                                        })};
  data().Model_LandmarkList = {Row<Json_Model_Landmark>([](auto& r) {
    r.Index = 1;
    r.CodeName = "Landmark_Windmill";
    r.Effect_Kind = "Set_Effect_05";
    r.Value = 30;
  })};

  auto slot = furniture.FindModelShopFurnitureSlotSetKindBy(7);
  EXPECT_EQ(slot.Index, 1);
  // Changes the caller's copy; the repeated lookup on the next line still reads the text stored in
  // the table.
  slot.Effect_Kind = "changed";
  EXPECT_EQ(furniture.FindModelShopFurnitureSlotSetKindBy(7).Effect_Kind, "Set_Effect_01");
  EXPECT_EQ(furniture.FindModelShopFurnitureSlotSetEffectBy("Set_Effect_01").Index, 1);
  EXPECT_EQ(furniture.FindModelShopFurnitureSlotListSetEffectBy("Set_Effect_01").size(), 2u);
  EXPECT_TRUE(furniture.FindModelShopFurnitureSlotListSetEffectBy("Set_Effect_99").empty());
  // A miss here is a row with default values, so it is recognised by Index 0 or an empty effect,
  // not by null.
  const auto missing = furniture.FindModelShopFurnitureSlotSetKindBy(42);
  EXPECT_EQ(missing.Index, 0);
  EXPECT_TRUE(missing.Effect_Kind.empty());

  EXPECT_EQ(furniture.FindFurnitureLandmarkBy("Landmark_Windmill").Value, 30);
  EXPECT_EQ(furniture.FindFurnitureLandmarkByEffectKind("Set_Effect_05").CodeName, "Landmark_Windmill");
  EXPECT_EQ(furniture.FindFurnitureLandmarkBy("Landmark_None").Value, 0);
}

TEST_F(FurnitureLookupsTest, FindClientFurnitureByCreatesOnlyWhenAsked) {
  data().Client_FurnitureList = {Held(2001, "Sofa_01", true, 1)};
  // A record that exists is returned as the live one even when isUpdate is false; the flag matters
  // just for a miss.
  EXPECT_EQ(furniture.FindClientFurnitureBy("Sofa_01", false), data().Client_FurnitureList[0]);

  // Without isUpdate: a stand-alone record each time, the list unchanged.
  auto a = furniture.FindClientFurnitureBy("Sofa_02", false);
  auto b = furniture.FindClientFurnitureBy("Sofa_02", false);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  // The Index comes from the table row named "Sofa_02", although no record of it exists yet.
  EXPECT_EQ(a->Index, 2002);
  EXPECT_EQ(a->CodeName, "Sofa_02");
  EXPECT_FALSE(a->Owned);
  // A new record starts with these five numbers at zero, checked here as one sum.
  EXPECT_EQ(a->HeldQty + a->Notice + a->LibraryNotice + a->TotalQty + a->SelectedQty, 0);
  EXPECT_EQ(data().Client_FurnitureList.size(), 1u);

  // With isUpdate: appended once, found again.
  auto created = furniture.FindClientFurnitureBy("Sofa_02", true);
  EXPECT_EQ(data().Client_FurnitureList.size(), 2u);
  // The returned pointer is the one in the list, so changes made by the caller reach the store.
  EXPECT_EQ(data().Client_FurnitureList.back(), created);
  EXPECT_EQ(furniture.FindClientFurnitureBy("Sofa_02", true), created);
  EXPECT_EQ(data().Client_FurnitureList.size(), 2u);
  EXPECT_FALSE(Saved(StorableDataType::Furniture));  // creating lookups do not save

  // A code name that the table lacks is appended with Index -1 and found again by name.
  auto unknown = furniture.FindClientFurnitureBy("Sofa_99", true);
  ASSERT_NE(unknown, nullptr);
  // -1 marks a record without a table row. Several unknown names would share that Index, which is
  // why they have to be found by name.
  EXPECT_EQ(unknown->Index, -1);
  EXPECT_EQ(unknown->CodeName, "Sofa_99");
  ASSERT_EQ(data().Client_FurnitureList.size(), 3u);
  EXPECT_EQ(data().Client_FurnitureList.back(), unknown);
  EXPECT_EQ(furniture.FindClientFurnitureBy("Sofa_99", true), unknown);
  // Once stored, the unknown name is found without isUpdate too, and no loose record is made.
  EXPECT_EQ(furniture.FindClientFurnitureBy("Sofa_99", false), unknown);
  EXPECT_EQ(data().Client_FurnitureList.size(), 3u);
  // Without isUpdate an unknown name is a stand-alone record, the list unchanged.
  EXPECT_EQ(furniture.FindClientFurnitureBy("Sofa_98", false)->Index, -1);
  EXPECT_EQ(data().Client_FurnitureList.size(), 3u);
}

TEST_F(FurnitureLookupsTest, MailLookupsWorkOnThePassedListOnly) {
  data().Client_FurnitureList = {Held(2001, "Sofa_01", true, 1)};
  // Equal in content to the store's record but a different object, so the pointer checks below can
  // tell the two lists apart.
  RecordList<Json_Client_Furniture> copy = {Held(2001, "Sofa_01", true, 1)};

  EXPECT_EQ(furniture.FindClientFurnitureByMail(copy, 2001), copy[0]);
  EXPECT_EQ(furniture.FindClientFurnitureByMail(copy, "Sofa_01"), copy[0]);

  // The copy has no record 2002, so one is appended, with its code name taken from the table row.
  // The next search goes the other way, from "Rug_01" to Index 2003.
  auto byIndex = furniture.FindClientFurnitureByMail(copy, 2002);
  EXPECT_EQ(byIndex->CodeName, "Sofa_02");
  EXPECT_FALSE(byIndex->Owned);
  auto byCode = furniture.FindClientFurnitureByMail(copy, "Rug_01");
  EXPECT_EQ(byCode->Index, 2003);
  EXPECT_EQ(byCode->CodeName, "Rug_01");
  // Must hold before positions 1 and 2 are read, since reading past the end of the list is
  // undefined.
  ASSERT_EQ(copy.size(), 3u);
  EXPECT_EQ(copy[1], byIndex);
  EXPECT_EQ(copy[2], byCode);
  EXPECT_EQ(furniture.FindClientFurnitureByMail(copy, "Rug_01"), byCode);

  // An Index the table lacks is appended with no CodeName and found again; a code the table lacks
  // names no Index and is not appended. The store's list is never touched.
  auto noRow = furniture.FindClientFurnitureByMail(copy, 7777);
  EXPECT_EQ(noRow->Index, 7777);
  EXPECT_TRUE(noRow->CodeName.empty());
  ASSERT_EQ(copy.size(), 4u);
  EXPECT_EQ(copy[3], noRow);
  EXPECT_EQ(furniture.FindClientFurnitureByMail(copy, 7777), noRow);
  auto noCode = furniture.FindClientFurnitureByMail(copy, "Sofa_99");
  EXPECT_EQ(noCode->Index, -1);
  EXPECT_EQ(copy.size(), 4u);
  // Five different misses and several hits on the copy have left the store with its single record.
  ASSERT_EQ(data().Client_FurnitureList.size(), 1u);
  EXPECT_NE(data().Client_FurnitureList[0], copy[0]);
}

TEST_F(FurnitureLookupsTest, SetListsAndCountsUseTheirOwnKeys) {
  data().Client_FurnitureList = {
      Held(2001, "Sofa_01", true, 2),  // owned and held: both
      Held(2002, "Sofa_02", true, 0),  // owned, none in total: listed, not counted
      Held(2003, "Rug_01", false, 1),  // held, not owned: counted, not listed
      Held(2001, "Sofa_01", true, 5),  // a second record of the same Index is not listed again
  };
  // The four rows come in table order, from 2001 to 2004. Row 2006 is also named "Sofa_01" but
  // belongs to set 9, so it is not among them.
  const auto rows = furniture.FindFurnitureListSetKindBy(7);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->CodeName, "Sofa_01");
  EXPECT_EQ(rows[3]->CodeName, "Wall_01");

  // Of the four pieces, Sofa_01 and Sofa_02 have the Owned flag, Rug_01 has not, and Wall_01 has
  // no record. That leaves two, and Sofa_01 is represented by its first record.
  const auto owned = furniture.FindOwnedListSetKindBy(7);
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_EQ(owned[0], data().Client_FurnitureList[0]);
  EXPECT_EQ(owned[1], data().Client_FurnitureList[1]);

  // Counts pieces, not quantities: Sofa_01 adds 1 although its TotalQty is 2, Sofa_02 adds nothing
  // with 0, Rug_01 adds 1 and Wall_01 has no record.
  EXPECT_EQ(furniture.FurnitureOwnedOfEachQty(7), 2);  // Sofa_01 (TotalQty 2) and Rug_01
  EXPECT_EQ(data().Client_FurnitureList.size(), 4u);   // missing records were not added
  // Counts records by their Owned flag, whatever the quantity: both Sofa_01 records and Sofa_02
  // make 3, so a repeated Index counts again.
  EXPECT_EQ(furniture.CountOwnedFurniture(), 3);
  EXPECT_TRUE(furniture.FindFurnitureListSetKindBy(42).empty());
  EXPECT_TRUE(furniture.FindOwnedListSetKindBy(42).empty());
  EXPECT_EQ(furniture.FurnitureOwnedOfEachQty(42), 0);

  // The returned list is the caller's.
  auto list = furniture.FindFurnitureListSetKindBy(42);
  // If empty results shared one list, this row would show up in the lookup that follows.
  list.push_back(data().Model_FurnitureList[0]);
  EXPECT_TRUE(furniture.FindFurnitureListSetKindBy(42).empty());
}

TEST_F(FurnitureLookupsTest, NotPurchasableCategories) {
  const struct {
    int32_t category;
    bool notPurchasable;
  } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {4, false}, {5, false},
               {6, true}, {7, true}, {8, false}, {-1, false}};
  for (const auto& c : cases) {
    Json_Model_Furniture row;
    row.Category = c.category;
    EXPECT_EQ(furniture.IsNotPurchasableForShop(row), c.notPurchasable) << c.category;
  }
}

TEST_F(FurnitureLookupsTest, TouchingAnItemMarksTheFirstNewRecordSeenAndAlwaysSaves) {
  // Two new records with the same Index, to show that a touch stops at the first one.
  data().Client_FurnitureList = {Held(2001, "Sofa_01", true, 1, 1), Held(2001, "Sofa_01", true, 1, 1)};
  furniture.Check_Notice_Furniture_Object(2001);
  EXPECT_EQ(data().Client_FurnitureList[0]->Notice, 2);
  EXPECT_EQ(data().Client_FurnitureList[1]->Notice, 1);
  EXPECT_TRUE(Saved(StorableDataType::Furniture));

  ForgetSaves();
  // No record has this Index, so nothing can be marked, yet the save still happens. The cleared
  // notes before it make sure that this call is the one seen.
  furniture.Check_Notice_Furniture_Object(9999);
  EXPECT_TRUE(Saved(StorableDataType::Furniture));
}

TEST_F(FurnitureLookupsTest, OpeningACategoryMarksAllItsNewRecordsAndRechecksTheHousingBadge) {
  // All four records start as new. The last one has an Index without a table row, so its category
  // cannot be determined.
  data().Client_FurnitureList = {Held(2001, "Sofa_01", true, 1, 1), Held(2002, "Sofa_02", true, 1, 1),
                                 Held(2003, "Rug_01", true, 1, 1), Held(0, "Lost_01", true, 1, 1)};
  // Unlike touching an item, this goes on after the first hit: 2001 and 2002 both have category 3
  // in the table and both change from 1 to 2.
  furniture.Check_Tap_Notice_Furniture_Category(3);
  EXPECT_EQ(data().Client_FurnitureList[0]->Notice, 2);
  EXPECT_EQ(data().Client_FurnitureList[1]->Notice, 2);
  EXPECT_EQ(data().Client_FurnitureList[2]->Notice, 1);  // category 4
  EXPECT_EQ(data().Client_FurnitureList[3]->Notice, 1);  // no row: no category
  EXPECT_TRUE(Saved(StorableDataType::Furniture));
}

TEST_F(FurnitureLookupsTest, HousingBadgeSkipsWallsAndTilesOnly) {
  // One badge case: a text printed when it fails, the complete record list, and the expected
  // answer.
  const struct {
    const char* what;
    RecordList<Json_Client_Furniture> records;
    bool shows;
  } cases[] = {
      {"nothing new", {Held(2001, "Sofa_01", true, 1, 2)}, false},
      {"only a new wall and tile", {Held(2004, "Wall_01", true, 1, 1), Held(2005, "Tile_01", true, 1, 1)}, false},
      {"a new rug", {Held(2004, "Wall_01", true, 1, 1), Held(2003, "Rug_01", true, 1, 1)}, true},
      {"a new record without a row", {Held(5555, "Lost_01", true, 1, 1)}, true},
  };
  for (const auto& c : cases) {
    // Replaces the whole list, so no record of the previous case can light the badge.
    data().Client_FurnitureList = c.records;
    // A Notice of 2 is already seen and does not count. New walls (category 5) and tiles (6) are
    // passed over by their row's category, so a record without a row cannot be passed over and
    // shows the badge.
    EXPECT_EQ(furniture.Check_Notice_Btn_MainHousing(), c.shows) << c.what;
  }
}

TEST_F(FurnitureLookupsTest, PlacementAndShopSlotRecords) {
  // Placements are matched by Name and shop slots by Index. Both lookups give null on a miss,
  // unlike the furniture record lookup, which hands out a new record.
  data().Client_PlacementFurnitureList = {Make<Json_Client_PlacementFurniture>([](auto& r) { r.Name = "Sofa_01"; })};
  data().Client_ShopFurnitureSlotList = {Make<Json_Client_ShopFurnitureSlot>([](auto& r) { r.Index = 3; })};
  EXPECT_EQ(furniture.FindClientPlacementFurnitureBy("Sofa_01"), data().Client_PlacementFurnitureList[0]);
  EXPECT_EQ(furniture.FindClientPlacementFurnitureBy("Sofa_02"), nullptr);
  EXPECT_EQ(furniture.FindClientShopFurnitureSlotIdxBy(3), data().Client_ShopFurnitureSlotList[0]);
  EXPECT_EQ(furniture.FindClientShopFurnitureSlotIdxBy(4), nullptr);
}

TEST_F(FurnitureLookupsTest, LookupsBeforeTheTablesAreBoundGiveTheMissResults) {
  // SetUp has already filled the table, so it is emptied to get the state before loading.
  data().Model_FurnitureList.clear();
  EXPECT_EQ(furniture.FindServerFurnitureBy("Sofa_01"), nullptr);
  EXPECT_TRUE(furniture.FindFurnitureListSetKindBy(7).empty());
  // "Sofa_01" normally has Index 2001, but without rows the name cannot be resolved, so the record
  // is made with -1 as for an unknown name.
  EXPECT_EQ(furniture.FindClientFurnitureBy("Sofa_01", true)->Index, -1);
  ASSERT_EQ(data().Client_FurnitureList.size(), 1u) << "appended all the same, with Index -1";
  EXPECT_EQ(data().Client_FurnitureList[0]->CodeName, "Sofa_01");
  // The record just added has no table row and would light the badge if it were new, but created
  // records start with Notice 0.
  EXPECT_FALSE(furniture.Check_Notice_Btn_MainHousing());
}

}  // namespace
