// Reward lists as text (the flat and "@" forms, coin amounts in hours and minutes of income) and
// the rewards-received popup: set rewards unfolded after the others, amounts and icons per kind.
#include "data/LookupsTestFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "core/rewards/RewardList.h"
#include "account/popups/Popup_MailReward.h"
#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/audio/AudioSource.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Text.h"
#include "missions/OfflineRewardManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/CookwareStation.h"
#include "support/SoundProbe.h"

namespace {

using engine::BigNumber;
using testing_support::LookupsTest;

// The text is cut at each slash and read three pieces at a time. A trailing slash adds nothing,
// and a rest of one or two pieces is dropped without spoiling the triples before it:
// "Dia/101/50/Furniture" still gives the diamonds.
TEST(RewardListText, FlatFormTakesWholeTriples) {
  struct Case {
    const char* text;
    std::vector<RewardData> expected;
  };
  const Case cases[] = {
      {"Currency/100/10000", {{"Currency", "100", "10000"}}},
      {"Currency/100/10000/", {{"Currency", "100", "10000"}}},
      {"Dia/101/50/Furniture/Sofa_01/2", {{"Dia", "101", "50"}, {"Furniture", "Sofa_01", "2"}}},
      {"Dia/101/50/Furniture", {{"Dia", "101", "50"}}},
      {"Dia/101", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(rewards::ParseFlat(c.text), c.expected) << c.text;
}

// Here each entry stands alone between "@" signs, so a short one such as "Gift" gives an empty
// list and doesn't shift the pieces of its neighbours.
TEST(RewardListText, EntryFormSplitsAtTheAt) {
  const auto entries = rewards::SplitEntries("Currency/100/500@Dia/101/5@Gift");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(rewards::ParseEntry(entries[1]), (std::vector<RewardData>{{"Dia", "101", "5"}}));
  EXPECT_TRUE(rewards::ParseEntry(entries[2]).empty());
}

// With 100 coins a minute, "2h" is 2 x 60 x 100 = 12000 and "30m" is 30 x 100 = 3000, while a bare
// number is taken as coins. A suffix without a number, a fraction or a word gives 0.
TEST(RewardListText, CoinAmountsInHoursMinutesOrCoins) {
  const BigNumber perMinute(100);
  struct Case {
    const char* value;
    BigNumber expected;
  };
  const Case cases[] = {{"2h", BigNumber(12000)}, {"30m", BigNumber(3000)}, {"5000", BigNumber(5000)},
                        {"h", BigNumber(0)},      {"2.5h", BigNumber(0)},   {"lots", BigNumber(0)}};
  for (const Case& c : cases) EXPECT_EQ(rewards::CoinAmount(c.value, perMinute), c.expected) << c.value;
}

// An open station as the scene registers it.
class IncomeStation : public CookwareStation {
 public:
  // Keeps its own model, while the client record is shared with the data list, so a change to the
  // record is seen from both sides.
  IncomeStation(Json_Model_Cookware model, std::shared_ptr<Json_Client_Cookware> record)
      : model_(std::move(model)), record_(std::move(record)) {}
  const Json_Model_Cookware& ModelCookware() const override { return model_; }
  std::shared_ptr<Json_Client_Cookware> ClientCookware() const override { return record_; }
  int32_t EnabledDecoCount() const override { return 0; }

 private:
  Json_Model_Cookware model_;
  std::shared_ptr<Json_Client_Cookware> record_;
};

// Swaps the loaded tables for a handful of rows, so that set contents, icons and the income per
// minute are known and don't move with the game's data.
class MailRewardTest : public LookupsTest {
 protected:
  void SetUp() override {
    LookupsTest::SetUp();
    DataManager& d = data();
    // The one station that earns. Model and client record are tied by Index 1, and together they
    // give the 100 coins a minute that the first popup test asserts before relying on it.
    const auto model = Row<Json_Model_Cookware>([](auto& r) {
      r.Index = 1;
      r.CodeName = "Cookware_Cauldron";
      r.FoodTime = 30;
      r.Price = 100;
    });
    const auto record = Make<Json_Client_Cookware>([](auto& r) {
      r.Index = 1;
      r.CookwareLv = 1;
      r.IsFound = true;
    });
    d.Model_CookwareList = {model};
    d.Client_CookwareList = {record};
    // Rows left from the loaded data could alter the income, so these tables are emptied.
    d.Model_CookwareSkinList.clear();
    d.Client_CookwareSkinList.clear();
    d.Model_RecipeUpgradeList.clear();
    d.Client_RecipeUpgradeList.clear();
    d.Model_SpecialDecoList.clear();
    d.Model_DecoPoint_RewardList.clear();
    d.Model_RemodelingList.clear();
    station = std::make_unique<IncomeStation>(model, record);
    // The manager gets a handle and not ownership. The station belongs to the fixture and must
    // outlive its entry in this list.
    Managers::Cookware().EnabledCookwareList = {engine::Handle<CookwareStation>(station.get())};
    d.Model_PlayerInventoryList = {Inventory(100, "Coin"), Inventory(101, "Diamond"), Inventory(102, "FishCoin"),
                                   Inventory(104, "Chur"), Inventory(107, "EventRelease_Currency")};
    // Set 5 is split around the lamp of set 6, so unfolding has to pick rows by their set and not
    // take a run of neighbours.
    d.Model_FurnitureList = {Furniture("Sofa_01", 5), Furniture("Lamp_01", 6), Furniture("Desk_01", 5)};
    // Set 3 has Hat_01 and Cloth_03; Cloth_02 lies between them in another set.
    d.Model_CustomizeList = {Costume("Hat_01", 3, 5, "_01"), Costume("Cloth_02", 4, 2, "_02"),
                             Costume("Cloth_03", 3, 2, "_03")};
    Popup_MailReward::Register();
  }
  void TearDown() override {
    // The list is emptied before the station is destroyed, so the manager holds no handle to a
    // dead object.
    Managers::Cookware().EnabledCookwareList.clear();
    station.reset();
    LookupsTest::TearDown();
  }
  static std::shared_ptr<Json_Model_PlayerInventory> Inventory(int32_t index, std::string name) {
    return Make<Json_Model_PlayerInventory>([&](auto& r) {
      r.Index = index;
      r.CodeName = name;
    });
  }
  static std::shared_ptr<Json_Model_Furniture> Furniture(std::string name, int32_t set) {
    return Make<Json_Model_Furniture>([&](auto& r) {
      r.CodeName = name;
      r.Set_Kind = set;
    });
  }
  static std::shared_ptr<Json_Model_Customize> Costume(std::string name, int32_t set, int32_t category,
                                                       std::string attachment) {
    return Make<Json_Model_Customize>([&](auto& r) {
      r.CodeName = name;
      r.SetKind = set;
      r.Category = category;
      r.Attachment = attachment;
    });
  }
  // Goes through DataManager as the game does, then runs past the delay before the popup's show
  // callback, by which time the cells are filled. Null means that no popup came up.
  Popup_MailReward* Show(const std::vector<RewardData>& list) {
    data().ShowReward(list);
    RunFrames(UIManager::kShowCallbackFrames + 2);
    engine::GameObject* popup = Managers::UI().Popups().Instance("Popup_MailReward");
    return popup ? popup->GetComponent<Popup_MailReward>() : nullptr;
  }
  // The popup keeps cells from earlier openings and switches them off, so its full list can be
  // longer than what the player sees.
  static std::vector<Box_ReadMailReward*> ShownCells(const Popup_MailReward& popup) {
    std::vector<Box_ReadMailReward*> out;
    for (Box_ReadMailReward* cell : popup.Cells())
      if (cell->gameObject()->activeSelf()) out.push_back(cell);
    return out;
  }
  static bool AmountShown(const Box_ReadMailReward* cell) { return cell->_rewardTMP->gameObject()->activeSelf(); }
  // The button sounds playing now.
  static int ButtonSounds() { return testing_support::SoundsPlaying("Effect_Button"); }

  // Sole owner of the station; the manager's list refers to it until TearDown.
  std::unique_ptr<IncomeStation> station;
};

// The sets stand between the plain rewards in the text but come last in the popup. Set 5 turns
// into Sofa_01 and Desk_01, each with amount 1 and not the set's 4. Set 6, a second furniture set,
// adds no cell, so Lamp_01 is missing from the expected list.
TEST_F(MailRewardTest, SetsUnfoldAfterTheOtherRewardsWithCoinsAtTheIncomePerMinute) {
  ASSERT_EQ(OfflineRewardManager::GetOfflineRewardValuePerMin(), BigNumber(100));
  const std::vector<RewardData> given =
      rewards::ParseFlat("Currency/100/2h/SetFurniture/5/4/Dia/101/50/SetCustomize/3/1/SetFurniture/6/1/");
  Popup_MailReward* popup = Show(given);
  ASSERT_NE(popup, nullptr);
  const std::vector<RewardData> expected = {{"Currency", "100", "2h"}, {"Dia", "101", "50"},
                                            {"Furniture", "Sofa_01", "1"}, {"Furniture", "Desk_01", "1"},
                                            {"Customize", "Hat_01", "1"}, {"Customize", "Cloth_03", "1"}};
  EXPECT_EQ(popup->RewardList(), expected);
  EXPECT_EQ(given.size(), 5u);  // the caller's list is left as it was

  const auto cells = ShownCells(*popup);
  ASSERT_EQ(cells.size(), expected.size());
  // "2h" at 100 a minute is 12000 coins, shown in the game's short number form and not as the
  // mail's text.
  EXPECT_EQ(cells[0]->_rewardTMP->text(), TranslateHandler::ConvertValue(BigNumber(12000)));
  EXPECT_EQ(cells[1]->_rewardTMP->text(), "50");
  EXPECT_EQ(cells[2]->_rewardTMP->text(), "1");
  // Cells 4 and 5 are the two costumes, which show no amount; the furniture before them does.
  for (int i : {4, 5}) EXPECT_FALSE(AmountShown(cells[i])) << i;
  EXPECT_TRUE(popup->_touchObj->activeSelf());
}

// Currency 104 and the gift go through the short number form, while fish coins and the random gift
// keep their text as given.
TEST_F(MailRewardTest, AmountsAndIconsFollowTheKind) {
  Popup_MailReward* popup = Show({{"Currency", "104", "1500000"},
                                  {"Gift", "104", "12"},
                                  {"Currency", "102", "7"},
                                  {"Currency", "107", "3"},
                                  {"Randomgift", "9", "2"},
                                  {"Dia", "101", "5"},
                                  {"TokenEvent", "Event_Halloween25", "40"},
                                  {"Customize", "Cloth_02", "1"}});
  ASSERT_NE(popup, nullptr);
  const auto cells = ShownCells(*popup);
  ASSERT_EQ(cells.size(), 8u);
  EXPECT_EQ(cells[0]->_rewardTMP->text(), TranslateHandler::ConvertValue(BigNumber(1500000)));
  EXPECT_EQ(cells[1]->_rewardTMP->text(), TranslateHandler::ConvertValue(BigNumber(12)));
  EXPECT_EQ(cells[2]->_rewardTMP->text(), "7");
  EXPECT_EQ(cells[4]->_rewardTMP->text(), "2");

  struct Case {
    std::size_t cell;
    const char* icon;
  };
  // The icon comes from the kind and the id together: 107 has a name of its own,
  // "Event_Halloween25" becomes "EventCurrency_Halloween25", a costume uses its code name, and the
  // random gift has none.
  for (const Case c : {Case{0, "Chur"}, Case{2, "FishCoin"}, Case{3, "CatJelly"}, Case{4, ""}, Case{5, "Diamond"},
                       Case{6, "EventCurrency_Halloween25"}, Case{7, "Cloth_02"}}) {
    const RewardData& r = cells[c.cell]->Reward();
    EXPECT_EQ(cells[c.cell]->GetRewardCode(r.rewardType, r.rewardId), c.icon) << c.cell;
  }
  EXPECT_FALSE(AmountShown(cells[7]));
}

// Three openings of the same popup, with two rewards, none and one, to show that nothing from an
// earlier list is left in view.
TEST_F(MailRewardTest, AnEmptyListShowsNoCellAndAReopenReusesTheCells) {
  Popup_MailReward* popup = Show({{"Dia", "101", "5"}, {"Dia", "101", "6"}});
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(ShownCells(*popup).size(), 2u);
  // Sound has to be ready before the first Hide, or there would be no playing source to count.
  testing_support::EnsureAudio();
  popup->Hide();
  EXPECT_EQ(ButtonSounds(), 1);
  popup->Hide();  // a second close while closing does nothing: no second sound
  EXPECT_EQ(ButtonSounds(), 1);
  // Lets the closing finish, so that the next Show is a real reopening.
  RunFrames(3);

  popup = Show({});
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(ShownCells(*popup).empty());
  // Even without rewards the touch object is on.
  EXPECT_TRUE(popup->_touchObj->activeSelf());
  popup->Hide();
  RunFrames(3);

  popup = Show({{"Dia", "101", "9"}});
  ASSERT_NE(popup, nullptr);
  // Both cells of the first opening are still there, counting the hidden one. One is filled again
  // with the new reward and no third is made.
  EXPECT_EQ(popup->Cells().size(), 2u);
  const auto cells = ShownCells(*popup);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->_rewardTMP->text(), "9");
}

}  // namespace
