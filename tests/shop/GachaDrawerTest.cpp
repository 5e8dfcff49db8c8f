// The reward draws: which table rows each draw may pick, equal chance over them, the visit
// reward's ranges, and draws that find too few candidates answering with what exists.
#include "data/LookupsTestFixture.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "restaurant/TravelManager.h"
#include "shop/GachaDrawer.h"
#include "state/records/Json_Client_Cookware_Skin.h"
#include "state/records/Json_Client_Player.h"

namespace {

using testing_support::LookupsTest;

// Each test fills the tables by hand, repeats a draw many times and compares the distinct results
// with the rows that qualify. The tables go straight into the data manager and the drawer reads
// them at each draw, so a test can change the player's level or empty a table between two draws
// and the same drawer follows.
class GachaDrawerTest : public LookupsTest {
 protected:
  // The base set-up runs first because it prepares the data manager that the next line writes to.
  // The single blank player row is what PlayerData() hands out, and a test sets its Level before
  // drawing.
  void SetUp() override {
    LookupsTest::SetUp();
    data().Client_PlayerList = {std::make_shared<Json_Client_Player>()};
    drawer = std::make_unique<GachaDrawer>();
  }

  // The arguments after the name are category, set, shop type and currency, in that order. The
  // last two default to 0, so a row that is meant for another kind of draw has to say so, as
  // Sofa_Event does with shop type 1.
  static std::shared_ptr<Json_Model_Furniture> Furniture(std::string name, int32_t category, int32_t set,
                                                         int32_t shopType = 0, int32_t money = 0) {
    return Make<Json_Model_Furniture>([&](auto& r) {
      r.CodeName = name;
      r.Category = category;
      r.Set_Kind = set;
      r.ShopType = shopType;
      r.Money = money;
    });
  }
  static void SetSkins(const std::vector<std::string>& codeNames) {
    DataManager& d = Managers::Data();
    // Both lists are emptied first because one test calls this several times, and skins left from
    // an earlier call would still be candidates.
    d.Model_CookwareSkinList.clear();
    d.Client_CookwareSkinList.clear();
    // The model row and the client row of a skin are tied by the same Index, counted from 1, so
    // the two lists have to be filled in step.
    int32_t index = 1;
    for (const std::string& name : codeNames) {
      d.Model_CookwareSkinList.push_back(Row<Json_Model_Cookware_Skin>([&](auto& r) {
        r.Index = index;
        r.CodeName = name;
      }));
      d.Client_CookwareSkinList.push_back(Make<Json_Client_Cookware_Skin>([&](auto& r) { r.Index = index; }));
      ++index;
    }
  }
  // Every result of many draws.
  template <class F>
  static std::set<std::string> Outcomes(F draw, int times = 300) {
    // A draw that finds nothing adds nothing, so an empty set means that no draw succeeded. With
    // six equally likely rows, the chance that 300 draws miss one of them is about 6 x (5/6)^300,
    // near 1e-23, so comparing the whole set does not fail by bad luck.
    std::set<std::string> out;
    for (int i = 0; i < times; ++i)
      if (const auto result = draw()) out.insert(*result);
    return out;
  }

  std::unique_ptr<GachaDrawer> drawer;
};

TEST_F(GachaDrawerTest, ShopFurnitureNeedsAShopSlotOpenAtThePlayersLevel) {
  DataManager& d = data();
  d.PlayerData()->Level = 5;
  // At level 5 the slot for set 1 is just open and the slot for set 2, which needs 6, is not. This
  // checks that the level bound is inclusive.
  d.Model_ShopFurnitureSlotList = {Row<Json_Model_ShopFurnitureSlot>([](auto& r) { r.Open_Level = 5; r.Set_Kind = 1; }),
                                   Row<Json_Model_ShopFurnitureSlot>([](auto& r) { r.Open_Level = 6; r.Set_Kind = 2; })};
  // One row fails for each rule: Sofa_Late belongs to the closed set 2, Rug_A has category 6, and
  // Sofa_Event has shop type 1. That leaves Sofa_A and Sofa_B.
  d.Model_FurnitureList = {Furniture("Sofa_A", 3, 1), Furniture("Sofa_B", 3, 1), Furniture("Sofa_Late", 3, 2),
                           Furniture("Rug_A", 6, 1), Furniture("Sofa_Event", 3, 1, 1)};
  EXPECT_EQ(Outcomes([&] { return drawer->DrawFurniture(); }), (std::set<std::string>{"Sofa_A", "Sofa_B"}));

  // One level lower, neither slot is open, so the draw has to answer with nothing instead of
  // falling back to some row.
  d.PlayerData()->Level = 4;
  EXPECT_EQ(drawer->DrawFurniture(), std::nullopt);
}

TEST_F(GachaDrawerTest, AdvertAndTravelFurnitureComeFromTheirRows) {
  // Ad_6 differs from the two expected rows in its category and Coin_3 in its currency, so each
  // condition of the advert draw is tested alone. The travel rows have currency 0 and stay out of
  // it too.
  data().Model_FurnitureList = {Furniture("Ad_3", 3, 0, 0, 2), Furniture("Ad_5", 5, 0, 0, 2),
                                Furniture("Ad_6", 6, 0, 0, 2), Furniture("Coin_3", 3, 0, 0, 1),
                                Furniture("Travel_14", 2, 14), Furniture("Travel_17", 2, 17)};
  EXPECT_EQ(Outcomes([&] { return drawer->DrawFromADFurniture(); }), (std::set<std::string>{"Ad_3", "Ad_5"}));

  struct Case {
    int destination;
    std::set<std::string> expected;
  };
  // Destination 0 gives set 14 and destination 3 gives set 17, which fits 14 plus the destination.
  // Destinations 1 and 4 would then need sets 15 and 18, which have no row, and -1 has no match
  // either. Twenty draws are enough because no case has more than one candidate.
  for (const Case& c : {Case{0, {"Travel_14"}}, Case{3, {"Travel_17"}}, Case{1, {}}, Case{4, {}}, Case{-1, {}}}) {
    Managers::Travel().CurID = c.destination;
    EXPECT_EQ(Outcomes([&] { return drawer->DrawTravel(); }, 20), c.expected) << c.destination;
  }
}

TEST_F(GachaDrawerTest, SkinDrawsSkipDefaultSkinsAndNeverRepeat) {
  // The two names ending in 0001 are the default skins. Six of the eight remain, one more than a
  // five-draw takes, so the five vary from round to round.
  SetSkins({"Skin_Cauldron_0001", "Skin_Cauldron_0002", "Skin_Grill_0001", "Skin_Grill_0002", "Skin_Grill_0003",
            "Skin_Oven_0002", "Skin_Oven_0003", "Skin_Pot_0004"});
  const std::set<std::string> nonDefault = {"Skin_Cauldron_0002", "Skin_Grill_0002", "Skin_Grill_0003",
                                            "Skin_Oven_0002", "Skin_Oven_0003", "Skin_Pot_0004"};
  for (int i = 0; i < 50; ++i) {
    const std::vector<std::string> five = drawer->DrawCookwareSkins();
    ASSERT_EQ(five.size(), 5u);
    // A set drops repeats, so a size of five proves that the five skins differ.
    const std::set<std::string> distinct(five.begin(), five.end());
    EXPECT_EQ(distinct.size(), 5u);
    for (const std::string& skin : five) EXPECT_TRUE(nonDefault.count(skin)) << skin;
  }
  EXPECT_EQ(Outcomes([&] { return drawer->DrawCookwareSkin(); }), nonDefault);

  // Too few candidates: the draw gives what exists; none at all gives nothing.
  SetSkins({"Skin_Cauldron_0001", "Skin_Cauldron_0002", "Skin_Grill_0003"});
  // Two candidates remain for a draw of five. The comparison is between sets because the order of
  // the result is free.
  const std::vector<std::string> two = drawer->DrawCookwareSkins();
  EXPECT_EQ(std::set<std::string>(two.begin(), two.end()), (std::set<std::string>{"Skin_Cauldron_0002", "Skin_Grill_0003"}));
  SetSkins({"Skin_Cauldron_0001"});
  EXPECT_TRUE(drawer->DrawCookwareSkins().empty());
  EXPECT_EQ(drawer->DrawCookwareSkin(), std::nullopt);
}

TEST_F(GachaDrawerTest, VisitRewardsStayInTheirRangesAndLeaveTheGiftTableInOrder) {
  DataManager& d = data();
  // The number in each code name is the row's place counted from 1, while Index starts at 201. The
  // check of the gift id below depends on this layout.
  d.Model_Guest_GiftList = {Row<Json_Model_Guest_Gift>([](auto& r) { r.Index = 201; r.CodeName = "Gift_001"; }),
                            Row<Json_Model_Guest_Gift>([](auto& r) { r.Index = 202; r.CodeName = "Gift_002"; }),
                            Row<Json_Model_Guest_Gift>([](auto& r) { r.Index = 203; r.CodeName = "Gift_003"; })};
  std::set<std::string> kinds;
  for (int i = 0; i < 400; ++i) {
    const RewardData r = drawer->DrawOtherPlayerRewards();
    // rfind with position 0 asks whether the text starts with "Gift_". The three gift codes are
    // folded into one kind, so the final check needs four kinds and not one particular gift.
    kinds.insert(r.rewardType.rfind("Gift_", 0) == 0 ? "Gift" : r.rewardType);
    // stoi throws on text without a leading number, so an empty or wordy value fails the test here
    // before its range is looked at.
    const int value = std::stoi(r.rewardValue);
    if (r.rewardType == "Coin") {
      EXPECT_EQ(r.rewardId, "100");
      EXPECT_TRUE(value >= 1 && value <= 1000) << value;
    } else if (r.rewardType == "FishCoin") {
      EXPECT_TRUE(value >= 1 && value <= 499) << value;
    } else if (r.rewardType == "GoldScoop") {
      EXPECT_TRUE(value == 1 || value == 2) << value;
    } else {
      // For "Gift_002", substr(5) is "002", which reads as 2 and gives position 1, whose Index is
      // 202. The lookup holds only while the table keeps its order, so a draw that shuffled the
      // table itself would show up here as well.
      EXPECT_EQ(r.rewardId, std::to_string(d.Model_Guest_GiftList[std::stoul(r.rewardType.substr(5)) - 1].Index));
      EXPECT_EQ(value, 1);
    }
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"Coin", "FishCoin", "GoldScoop", "Gift"}));
  // The first and last rows are still in place after 400 draws, so drawing has not reordered the
  // shared table.
  EXPECT_EQ(d.Model_Guest_GiftList[0].CodeName, "Gift_001");
  EXPECT_EQ(d.Model_Guest_GiftList[2].CodeName, "Gift_003");

  // With no gifts left the gift lookup returns nothing, yet a visit must still pay something, so
  // the draw may not pass on an empty reward.
  d.Model_Guest_GiftList.clear();
  EXPECT_EQ(drawer->GetGiftData(), std::nullopt);
  for (int i = 0; i < 50; ++i) EXPECT_NE(drawer->DrawOtherPlayerRewards().rewardValue, "");
}

TEST_F(GachaDrawerTest, CostumeDrawWithoutTheCostumePopupFindsNothing) {
  // No costume popup is opened in this test, and the draw has to cope with that by returning
  // nothing.
  EXPECT_EQ(drawer->DrawCostume(), std::nullopt);
}

}  // namespace
