// The costume lookups: shared costume rows with their warnings, creating lookups (store and mail
// copies), owned counts and the costumes a draw may still give.
#include "LookupsTestFixture.h"

#include "data/handlers/CustomizeDataHandler.h"

namespace {

using testing_support::LookupsTest;

// Fills the store with six costume rows and one owned record, then checks what
// CustomizeDataHandler returns and what it leaves in the store. Model lists hold the costume table
// and Client lists the player's records, which a lookup may extend. SetUp rebuilds both before
// each test, so a test can add records or change the level freely. Misses are judged by the
// returned value and, for some lookups, by a logged warning.
class CustomizeLookupsTest : public LookupsTest {
 protected:
  CustomizeDataHandler customize;

  static std::shared_ptr<Json_Model_Customize> Costume(int32_t index, std::string code, int32_t level,
                                                       int32_t category = 1, int32_t currency = 1,
                                                       int32_t setKind = 0) {
    return Make<Json_Model_Customize>([&](auto& r) {
      r.Index = index;
      r.CodeName = std::move(code);
      r.Level = level;
      r.Category = category;
      r.Currency = currency;
      r.SetKind = setKind;
    });
  }
  static std::shared_ptr<Json_Client_Customize> Part(int32_t index, std::string code, bool owned) {
    return Make<Json_Client_Customize>([&](auto& r) {
      r.Index = index;
      r.CodeName = std::move(code);
      r.Owned = owned;
    });
  }
  void SetUp() override {
    LookupsTest::SetUp();
    // The player record has to exist before PlayerData() is dereferenced on the next line.
    data().Client_PlayerList = {std::make_shared<Json_Client_Player>()};
    data().PlayerData()->Level = 5;
    // Each unavailable row fails exactly one condition, so a wrongly listed costume points
    // straight at the check that let it through.
    data().Model_CustomizeList = {
        Costume(1, "Hat-0001", 1),                // available
        Costume(2, "Hat-0002", 6),                // one level too high
        Costume(3, "Hat-0003", 2),                // owned
        Costume(4, "Hat-0004", 3, 1, 2),          // priced in fish coins
        Costume(5, "Hat-0005", 3, 1, 1, 4),       // part of a set
        Costume(6, "Cloth-0001", 5, 2),           // available, another category
    };
    data().Client_CustomizeList = {Part(3, "Hat-0003", true)};
  }
};

TEST_F(CustomizeLookupsTest, CountOwnedCostumeLeavesOutTheBasicOnes) {
  // The expected value is the owned count minus 31, with no floor at zero: 40 gives 9 and 20 gives
  // -11.
  for (const auto& [owned, expected] : {std::pair{40, 9}, std::pair{31, 0}, std::pair{20, -11}, std::pair{0, -31}}) {
    data().Client_CustomizeList.clear();
    for (int i = 0; i < owned; ++i) data().Client_CustomizeList.push_back(Part(100 + i, "Part", true));
    // One record that is not owned joins each round; counting it would make every result one too
    // high.
    data().Client_CustomizeList.push_back(Part(999, "NotOwned", false));
    EXPECT_EQ(customize.CountOwnedCostume(), expected) << owned;
  }
}

TEST_F(CustomizeLookupsTest, CostumeRowsAreSharedAndMissesWarn) {
  EXPECT_EQ(customize.FindServerCustomizeBy("Hat-0002"), data().Model_CustomizeList[1]);
  // Index 6 sits at position 5, so this also shows that the lookup goes by Index and not by
  // position.
  EXPECT_EQ(customize.FindServerCustomizeBy(6), data().Model_CustomizeList[5]);
  engine::Debug::ClearLines();
  EXPECT_EQ(customize.FindServerCustomizeBy("Hat-0099"), nullptr);
  EXPECT_TRUE(LogContains("Not Found Hat-0099."));
  EXPECT_EQ(customize.FindServerCustomizeBy(77), nullptr);
  EXPECT_TRUE(LogContains("Not Found 77."));
}

TEST_F(CustomizeLookupsTest, FindClientCustomizeByCreatesOnlyWhenAskedAndOnlyForKnownCostumes) {
  auto standAlone = customize.FindClientCustomizeBy("Hat-0001", false);
  EXPECT_EQ(standAlone->Index, 1);
  EXPECT_FALSE(standAlone->Owned);
  // Without the create flag the caller gets a filled record that is not in the store, so changes
  // made to it would not be kept there.
  EXPECT_EQ(data().Client_CustomizeList.size(), 1u);

  auto created = customize.FindClientCustomizeBy("Hat-0001", true);
  EXPECT_EQ(data().Client_CustomizeList.size(), 2u);
  // The second call returns the very record the first one stored, so repeated creating lookups add
  // no duplicates.
  EXPECT_EQ(customize.FindClientCustomizeBy("Hat-0001", true), created);
  // Creating a record does not mark the list for saving; the lookup leaves that to others.
  EXPECT_FALSE(Saved(StorableDataType::Customize));

  engine::Debug::ClearLines();
  auto junk = customize.FindClientCustomizeBy("Hat-0099", true);
  // An unknown code still yields a record rather than null, so callers recognise the miss by Index
  // -1.
  EXPECT_EQ(junk->Index, -1);
  EXPECT_TRUE(LogContains("Not Found Hat-0099."));
  EXPECT_EQ(data().Client_CustomizeList.size(), 2u);  // never stored
}

TEST_F(CustomizeLookupsTest, MailLookupsWorkOnThePassedListOnly) {
  RecordList<Json_Client_Customize> copy = {Part(3, "Hat-0003", true)};
  EXPECT_EQ(customize.FindClientCustomizeByMail(copy, 3), copy[0]);
  EXPECT_EQ(customize.FindClientCustomizeByMail(copy, "Hat-0003"), copy[0]);
  // The copy has no record for Index 6, so one is added to it with the code name taken from the
  // costume table.
  auto byIndex = customize.FindClientCustomizeByMail(copy, 6);
  EXPECT_EQ(byIndex->CodeName, "Cloth-0001");
  auto byName = customize.FindClientCustomizeByMail(copy, "Hat-0002");
  EXPECT_EQ(byName->Index, 2);
  // One record at the start plus the two created by Index and by name makes three.
  EXPECT_EQ(copy.size(), 3u);
  // Unknown costumes stay out of the copy.
  EXPECT_TRUE(customize.FindClientCustomizeByMail(copy, 88)->CodeName.empty());
  EXPECT_EQ(customize.FindClientCustomizeByMail(copy, "Hat-0099")->Index, -1);
  EXPECT_EQ(copy.size(), 3u);
  // The store still has only the record from SetUp, so the two additions went to the copy alone.
  EXPECT_EQ(data().Client_CustomizeList.size(), 1u);
}

TEST_F(CustomizeLookupsTest, AvailableCostumesFollowLevelOwnershipCurrencyAndSet) {
  auto codes = [&] {
    std::vector<std::string> out;
    for (const auto& row : customize.GetAvailableCostumes()) out.push_back(row->CodeName);
    return out;
  };
  // Cloth-0001 needs level 5 and the player is level 5, so the level limit is inclusive.
  EXPECT_EQ(codes(), (std::vector<std::string>{"Hat-0001", "Cloth-0001"}));
  EXPECT_EQ(data().Client_CustomizeList.size(), 1u);  // no record added by the check
  data().PlayerData()->Level = 6;
  // Level 6 lets in Hat-0002, which appears in its costume-table place and not at the end.
  EXPECT_EQ(codes(), (std::vector<std::string>{"Hat-0001", "Hat-0002", "Cloth-0001"}));
}

TEST_F(CustomizeLookupsTest, CategoryListsAndOwnedRecords) {
  data().Client_CustomizeList.push_back(Part(3, "Hat-0003", true));  // a second record of Index 3
  data().Client_CustomizeList.push_back(Part(1, "Hat-0001", true));
  // The model list ignores availability: all five hats count, including the owned one, the one of
  // too high a level and the set part.
  EXPECT_EQ(customize.FindModelListCategoryBy(1).size(), 5u);
  EXPECT_TRUE(customize.FindModelListCategoryBy(9).empty());
  const auto owned = customize.FindOwnedListCategoryBy(1);
  ASSERT_EQ(owned.size(), 2u);  // in costume-table order, Index 3 once
  EXPECT_EQ(owned[0]->Index, 1);
  // Of the two records with Index 3 the first in the store is returned, compared here by pointer.
  EXPECT_EQ(owned[1], data().Client_CustomizeList[0]);
}

TEST_F(CustomizeLookupsTest, WornCostumesSkinColoursAndSlots) {
  data().Client_CustomizeDataList = {Make<Json_Client_WearingCostume>([](auto& r) { r.Name = "Player"; })};
  data().Model_SkinColorList = {Row<Json_Model_SkinColor>([](auto& r) {
    r.CodeName = "Skin_01";
    r.SkinColor = "#FFE0C0";
  })};
  data().Model_CustomizeSlotList = {Row<Json_Model_CustomizeSlot>([](auto& r) {
    r.Index = 2;
    r.Price = 100;
  })};
  data().Client_CustomizeSlotList = {Make<Json_Client_CustomizeSlot>([](auto& r) { r.Index = 2; })};

  EXPECT_EQ(customize.FindCustomizeDataBy("Player"), data().Client_CustomizeDataList[0]);
  engine::Debug::ClearLines();
  // A missing wearing record gives null and a warning, so the result needs a null check before
  // use.
  EXPECT_EQ(customize.FindCustomizeDataBy("Partner"), nullptr);
  EXPECT_TRUE(LogContains("Not Found Partner."));
  EXPECT_EQ(customize.FindSkinColorBy("Skin_01").SkinColor, "#FFE0C0");
  // Skin colours and model slots come back as objects even on a miss, with an empty colour or a
  // price of 0, while a missing client slot gives null.
  EXPECT_TRUE(customize.FindSkinColorBy("Skin_02").SkinColor.empty());
  EXPECT_EQ(customize.FindModelCustomizeSlotBy(2).Price, 100);
  EXPECT_EQ(customize.FindModelCustomizeSlotBy(3).Price, 0);
  EXPECT_EQ(customize.FindClientCustomizeSlotBy(2), data().Client_CustomizeSlotList[0]);
  EXPECT_EQ(customize.FindClientCustomizeSlotBy(3), nullptr);
}

}  // namespace
