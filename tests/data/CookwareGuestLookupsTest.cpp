// The station, skin and guest lookups: value rows, records through their static rows, the skin
// list by station kind and the equipped skin of the player's and of a visited town.
#include "LookupsTestFixture.h"

#include "core/utils/EnumUtility.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/GuestDataHandler.h"

namespace {

using testing_support::LookupsTest;

class CookwareLookupsTest : public LookupsTest {
 protected:
  // Reads the shared tables at the time of each call, so tests can change the lists between two
  // lookups.
  CookwareDataHandler cookware;

  static Json_Model_Cookware_Skin SkinRow(int32_t index, std::string code) {
    return Row<Json_Model_Cookware_Skin>([&](auto& r) {
      r.Index = index;
      r.CodeName = std::move(code);
    });
  }
  // A player's record carries only the Index, no code name. Finding a skin by station therefore
  // has to pass through the static rows set up below.
  static std::shared_ptr<Json_Client_Cookware_Skin> Skin(int32_t index, CookwareSkinState state) {
    return Make<Json_Client_Cookware_Skin>([&](auto& r) {
      r.Index = index;
      r.State = static_cast<int32_t>(state);
    });
  }
  // Skin indexes are grouped in tens by station, which makes the expected lists easy to read: 11
  // and 12 are the griddle's, 21 the mortar's, 31 the brick oven's and 41 the oven's.
  void SetUp() override {
    LookupsTest::SetUp();
    data().Model_CookwareList = {Row<Json_Model_Cookware>([](auto& r) {
                                   r.Index = 1;
                                   r.CodeName = "Cookware_Griddle";
                                 }),
                                 Row<Json_Model_Cookware>([](auto& r) {
                                   r.Index = 2;
                                   r.CodeName = "Cookware_Mortar";
                                 })};
    // "Oven" is part of "BrickOven": the shorter kind also matches the other station's skins.
    data().Model_CookwareSkinList = {SkinRow(11, "Griddle_Skin_0001"), SkinRow(12, "Griddle_Skin_0002"),
                                     SkinRow(21, "Mortar_Skin_0001"),  SkinRow(31, "BrickOven_Skin_0001"),
                                     SkinRow(41, "Oven_Skin_0001")};
  }
};

TEST_F(CookwareLookupsTest, StationRowsAndRecords) {
  // The record with Index 0 matches neither station. It is there to show what a failed name lookup
  // finds.
  data().Client_CookwareList = {Make<Json_Client_Cookware>([](auto& r) {
                                  r.Index = 0;
                                  r.CookwareLv = 9;
                                }),
                                Make<Json_Client_Cookware>([](auto& r) {
                                  r.Index = 1;
                                  r.CookwareLv = 4;
                                })};
  EXPECT_EQ(cookware.FindModelCookwareBy("Cookware_Mortar").Index, 2);
  EXPECT_EQ(cookware.FindModelCookwareBy(1).CodeName, "Cookware_Griddle");
  // An unknown name gives an empty row rather than an error, so callers recognise it by its blank
  // fields.
  EXPECT_TRUE(cookware.FindModelCookwareBy("Cookware_None").CodeName.empty());
  // The name leads to the static row with Index 1, and that Index to the record with level 4.
  EXPECT_EQ(cookware.FindClientCookwareBy("Cookware_Griddle")->CookwareLv, 4);
  // A station the table lacks compares the empty row's Index 0.
  EXPECT_EQ(cookware.FindClientCookwareBy("Cookware_None")->CookwareLv, 9);
  // With the Index 0 record gone, the unknown station finds nothing. The mortar is in the table
  // with Index 2 but has no record of its own, so it gives null too.
  data().Client_CookwareList.erase(data().Client_CookwareList.begin());
  EXPECT_EQ(cookware.FindClientCookwareBy("Cookware_None"), nullptr);
  EXPECT_EQ(cookware.FindClientCookwareBy("Cookware_Mortar"), nullptr);
}

TEST_F(CookwareLookupsTest, SkinListByStationKind) {
  // The name works with or without its "Cookware_" prefix, and a name that matches no skin gives
  // an empty list.
  const struct {
    const char* name;
    std::vector<int32_t> indexes;
  } cases[] = {
      {"Cookware_Griddle", {11, 12}},
      {"Griddle", {11, 12}},
      {"Cookware_Oven", {31, 41}},  // substring match
      {"Skin_0001", {11, 21, 31, 41}},
      {"Cookware", {}},  // no station kind after "_"
      {"Cookware_Kiln", {}},
  };
  for (const auto& c : cases) {
    std::vector<int32_t> got;
    // Matches are compared as an ordered list, so they must come back in table order.
    for (const auto& row : cookware.FindModelCookwareSkinListBy(c.name)) got.push_back(row.Index);
    EXPECT_EQ(got, c.indexes) << c.name;
  }
  // The returned rows are copies: renaming the first one leaves the table's row 11 as it was.
  auto list = cookware.FindModelCookwareSkinListBy("Griddle");
  list[0].CodeName = "changed";
  EXPECT_EQ(cookware.FindModelCookwareSkinIdxBy(11).CodeName, "Griddle_Skin_0001");
  EXPECT_EQ(cookware.FindModelCookwareSkinBy("Mortar_Skin_0001").Index, 21);
  // An unknown index gives the empty row, whose Index is 0.
  EXPECT_EQ(cookware.FindModelCookwareSkinIdxBy(99).Index, 0);
}

TEST_F(CookwareLookupsTest, EquippedSkinOfAStation) {
  // Index 21 is owned without being worn, and both 31 and 41 are equipped, so that the "Oven"
  // lookup has two candidates to choose from.
  data().Client_CookwareSkinList = {Skin(11, CookwareSkinState::OwnedConfirmed), Skin(12, CookwareSkinState::Equipped),
                                    Skin(21, CookwareSkinState::OwnedUnconfirmed), Skin(31, CookwareSkinState::Equipped),
                                    Skin(41, CookwareSkinState::Equipped)};
  // Comparing shared pointers checks identity: the lookup must hand out the very record in the
  // list, not an equal copy.
  EXPECT_EQ(cookware.FindEquippedSkinBy("Cookware_Griddle"), data().Client_CookwareSkinList[1]);
  EXPECT_EQ(cookware.FindEquippedSkinBy("Cookware_Mortar"), nullptr);  // owned but not worn
  // "Oven" matches the brick oven's skin first in list order.
  EXPECT_EQ(cookware.FindEquippedSkinBy("Cookware_Oven"), data().Client_CookwareSkinList[3]);
  EXPECT_EQ(cookware.FindEquippedSkinBy("Cookware"), nullptr);
  // Looking up by index ignores the state, so the unequipped skin 21 is found here although the
  // station lookup above passed over it.
  EXPECT_EQ(cookware.FindClientCookwareSkinIdxBy(21), data().Client_CookwareSkinList[2]);
  EXPECT_EQ(cookware.FindClientCookwareSkinIdxBy(22), nullptr);
}

TEST_F(CookwareLookupsTest, VisitedTownSkinsComeFromTheVisitedPlayer) {
  // The player's own town has a griddle skin equipped, so the null below also shows that the
  // visited lookup does not fall back on the player's own skins.
  data().Client_CookwareSkinList = {Skin(11, CookwareSkinState::Equipped)};
  // Before any visit (or a visit whose dump held no skins): none.
  EXPECT_EQ(cookware.OtherPlayer_FindEquippedSkinBy("Cookware_Griddle"), nullptr);
  // The two lists disagree on purpose: the visited town wears skin 12 and the player's own wears
  // 11, so a lookup that reads the wrong list returns the wrong record.
  PlayerLogic::OtherPlayer_CookwareSkin = {Skin(11, CookwareSkinState::OwnedConfirmed),
                                           Skin(12, CookwareSkinState::Equipped)};
  EXPECT_EQ(cookware.OtherPlayer_FindEquippedSkinBy("Cookware_Griddle"), PlayerLogic::OtherPlayer_CookwareSkin[1]);
  // By index the state plays no part: skin 11 is found although the visited town does not wear it.
  EXPECT_EQ(cookware.OtherPlayer_FindClientCookwareSkinIdxBy(11), PlayerLogic::OtherPlayer_CookwareSkin[0]);
  // The visit leaves the player's own lookup unchanged.
  EXPECT_EQ(cookware.FindEquippedSkinBy("Cookware_Griddle"), data().Client_CookwareSkinList[0]);
}

class GuestLookupsTest : public LookupsTest {
 protected:
  GuestDataHandler guest;
};

// Covers two result styles: static rows come back as values, empty when not found, while player
// records come back as pointers, null when not found.
TEST_F(GuestLookupsTest, GuestKindsGiftsAndCelebrities) {
  data().Model_PurchaserList = {Row<Json_Model_Purchaser>([](auto& r) {
    r.Index = 1;
    r.CodeName = "Purchaser_001";
    r.ReqLevel = 3;
  })};
  // The gift is found by its own code name, and its Gift_Guest holds a guest's code name as a
  // plain text link.
  data().Model_Guest_GiftList = {Row<Json_Model_Guest_Gift>([](auto& r) {
    r.CodeName = "Gift_01";
    r.Gift_Guest = "Purchaser_001";
  })};
  data().Model_GuestCelebList = {Row<Json_Model_Guest_Celeb>([](auto& r) {
                                   r.Index = 5;
                                   r.CodeName = "Celeb_Chef";
                                 }),
                                 Row<Json_Model_Guest_Celeb>([](auto& r) {
                                   r.Index = 6;
                                   r.CodeName = "Celeb_Singer";
                                 })};
  // As with the stations, the Index 0 record stands first to catch lookups by an unknown name, and
  // Index 6 has no record at all.
  data().Client_GuestCelebList = {Make<Json_Client_Guest_Celeb>([](auto& r) {
                                    r.Index = 0;
                                    r.Celeb_Lv = 1;
                                  }),
                                  Make<Json_Client_Guest_Celeb>([](auto& r) {
                                    r.Index = 5;
                                    r.Celeb_Lv = 3;
                                  })};

  using Murkhollow::Utils::EnumUtility;
  // The text must equal the enumerator's name, so the code names in the table and the enumerators
  // have to stay in step.
  EXPECT_EQ(EnumUtility::Parse<PurchaserType>("Purchaser_010"), PurchaserType::Purchaser_010);
  EXPECT_EQ(guest.FindPurchaserBy("Purchaser_001").ReqLevel, 3);
  EXPECT_EQ(guest.FindPurchaserBy("Purchaser_002").ReqLevel, 0);  // not in the table: empty row
  EXPECT_EQ(guest.FindModelGuestGiftBy("Gift_01").Gift_Guest, "Purchaser_001");
  // Equal indexes alone would also hold if both lookups missed and gave empty rows; the name check
  // on the next line rules that out.
  EXPECT_EQ(guest.FindModelCelebBy("Celeb_Singer").Index, guest.FindModelCelebBy(6).Index);
  EXPECT_EQ(guest.FindModelCelebBy(6).CodeName, "Celeb_Singer");
  // Celeb_Chef leads to Index 5 and so to the record with level 3.
  EXPECT_EQ(guest.FindClientCelebBy("Celeb_Chef")->Celeb_Lv, 3);
  EXPECT_EQ(guest.FindClientCelebBy("Celeb_None"), data().Client_GuestCelebList[0]);  // Index 0
  // The singer has a static row but no record with Index 6, so the result is null, by name here
  // and by index on the next line.
  EXPECT_EQ(guest.FindClientCelebBy("Celeb_Singer"), nullptr);
  EXPECT_EQ(guest.FindClientCelebIdxBy(6), nullptr);
  EXPECT_EQ(guest.FindClientCelebIdxBy(5), data().Client_GuestCelebList[1]);
}

}  // namespace
