// The town's food-market desk button and the station upgrade panel as the town scene holds them:
// the button's two presses open the management popups on their tabs (not during a tutorial that
// keeps the desk closed), its dot follows the recipe upgrades, and the upgrade panel starts hidden,
// opens from a station's box and raises the level.
#include "restaurant/StationSceneFixture.h"

#include "core/popups/PopupFacility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "missions/TutorialManager.h"
#include "restaurant/RecipeUpgradeManager.h"
#include "restaurant/management/Box_Cookware.h"
#include "restaurant/management/Popup_Management_FoodMarket.h"
#include "restaurant/management/Popup_Management_Infodesk.h"
#include "restaurant/stations/panels/UI_FoodMarketDesk.h"

namespace {

using engine::BigNumber;
using testing_support::StationSceneTest;

constexpr const char* kDesk = "Canvas - Main/UI_FoodMarketDesk";
// This button is a child of the desk button, so a press on it must not count as a press on its
// parent too.
constexpr const char* kInfodesk = "Canvas - Main/UI_FoodMarketDesk/Btn_Infodesk";

// Fixture that works on the town scene itself: presses go through UI paths, and results are read
// from the popup instances and their states.
class FoodMarketDeskButtonTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    // Registered before the town loads, so the popup name is known by the time the scene runs.
    StandInPopup::Register("CookwareSkin");
    LoadTown();
    // The town's start blocks touches for a moment.
    RunFor(2);
  }
  static engine::GameObject* Instance(const std::string& name) { return Managers::UI().Popups().Instance("Popup_" + name); }
  // A popup without an instance counts as not shown, so the negative checks also work for popups
  // that were never opened.
  static bool Shown(const std::string& name) {
    engine::GameObject* go = Instance(name);
    return go && Managers::UI().Popups().StateOf(go) == PopupFacility::State::Shown;
  }
  // The assertion leaves only this helper, not the calling test, so callers check the outcome
  // themselves. The second of game time lets popups finish opening or closing.
  void PressAndSettle(const char* path) {
    ASSERT_TRUE(engine::ui::Press(path)) << engine::ui::Press(path).Describe();
    RunFor(1);
  }
  template <class P>
  static std::string SelectedTab(const std::string& name) {
    // Gives an empty string when the popup or its component is absent, so the comparison fails
    // readably instead of dereferencing null.
    engine::GameObject* go = Instance(name);
    P* popup = go ? go->GetComponent<P>() : nullptr;
    return popup ? popup->SelectedCategory() : "";
  }
};

TEST_F(FoodMarketDeskButtonTest, ItsPressesOpenTheStationTabAndTheCatnipTab) {
  UI_FoodMarketDesk* desk = Managers::Cookware().FoodMarketDesk.Get();
  ASSERT_NE(desk, nullptr) << "the scene's desk button registers when it starts";
  PressAndSettle(kDesk);
  ASSERT_TRUE(Shown("Management_FoodMarket"));
  EXPECT_EQ(SelectedTab<Popup_Management_FoodMarket>("Management_FoodMarket"), "Cookware");
  // Closed first, so that the last check can tell whether the nested button opened the desk's
  // popup as well.
  Managers::UI().HideAllPopup();
  RunFor(1);

  PressAndSettle(kInfodesk);
  ASSERT_TRUE(Shown("Management_Infodesk"));
  EXPECT_EQ(SelectedTab<Popup_Management_Infodesk>("Management_Infodesk"), "Catnip");
  EXPECT_FALSE(Shown("Management_FoodMarket"));
}

TEST_F(FoodMarketDeskButtonTest, ATutorialWithoutTheDeskKeyOrAnUnknownNameOpensNothing) {
  UI_FoodMarketDesk* desk = Managers::Cookware().FoodMarketDesk.Get();
  ASSERT_NE(desk, nullptr);
  TutorialManager& tutorial = Managers::Tutorial();
  // Only the flag is set, without starting a tutorial. With no key added, both names must be
  // refused.
  tutorial.IsTutorial = true;
  desk->OnSelected("FoodMarket");
  desk->OnSelected("Infodesk");
  RunFor(1);
  EXPECT_FALSE(Shown("Management_FoodMarket"));
  EXPECT_FALSE(Shown("Management_Infodesk"));

  tutorial.AddKey(TutorialKey::FoodMarketDesk);
  desk->OnSelected("FoodMarket");
  RunFor(1);
  EXPECT_TRUE(Shown("Management_FoodMarket")) << "the desk key lets the press through";
  Managers::UI().HideAllPopup();
  // The key and the flag are cleared again, so the tutorial cannot be the reason why the name
  // below opens nothing.
  tutorial.DeleteKey(TutorialKey::FoodMarketDesk);
  tutorial.IsTutorial = false;
  RunFor(1);

  // ShowPopup takes the short names "FoodMarket" and "Infodesk"; this one resembles the first but
  // must not be matched to it.
  desk->ShowPopup("FoodMarketDesk");
  RunFor(1);
  EXPECT_FALSE(Shown("FoodMarketDesk"));
  EXPECT_FALSE(Shown("Management_FoodMarket"));
}

TEST_F(FoodMarketDeskButtonTest, ItsDotFollowsTheRecipeUpgradesOnEveryRecipeGain) {
  UI_FoodMarketDesk* desk = Managers::Cookware().FoodMarketDesk.Get();
  ASSERT_NE(desk, nullptr);
  ASSERT_NE(desk->_noticeDot.Get(), nullptr);
  EXPECT_FALSE(desk->_noticeDot->activeSelf()) << "no pieces held at the start";
  // The first recipe row asks for ten pieces of the first kind.
  Managers::Game().GainPlayerItem("RecipePiece_01", "Test", BigNumber(10));
  ASSERT_TRUE(Managers::RecipeUpgrade().IsRecipeUpgradeable);
  EXPECT_TRUE(desk->_noticeDot->activeSelf());
  // The count is written directly, so the upgradeable flag is recomputed by hand before the event
  // is raised. In the other order the dot would be refreshed from the old flag.
  Managers::Game().SetRecipePiece_01(0);
  Managers::RecipeUpgrade().CheckRecipeUpgradeable();
  ObserverManager::Raise(Managers::Observer().eGainRecipe);
  EXPECT_FALSE(desk->_noticeDot->activeSelf());
}

TEST_F(FoodMarketDeskButtonTest, TheUpgradePanelStartsHiddenAndEmptyAndItsButtonDoesNothing) {
  UI_CookwareUpgradePanel* panel = UpgradePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsShown());
  EXPECT_EQ(panel->SelectedCookware(), nullptr);
  EXPECT_EQ(panel->_levelTMP->text(), "");
  EXPECT_EQ(panel->_costTMP->text(), "");
  // The first Cauldron level costs 100, so 1000 coins are plenty. An unchanged balance therefore
  // shows that the absent selection stops the upgrade, not a lack of money.
  SetCoins(1000);
  panel->Upgrade();
  RunFrames(2);
  EXPECT_EQ(Managers::Game().Coin(), BigNumber(1000));
  EXPECT_EQ(Station("Cookware_Cauldron")->Level(), 1);
  EXPECT_FALSE(panel->IsShown());
}

// The coins are chosen so that one upgrade succeeds and the next fails: 150 - 100 leaves 50, which
// does not cover the second price.
TEST_F(FoodMarketDeskButtonTest, AStationsBoxOpensTheFilledPanelWhoseButtonRaisesTheLevel) {
  // The station must be found before the popup opens, because the upgrade button pressed below
  // sits in the open half of its box.
  SetFound({"Cookware_Cauldron"});
  SetCoins(150);
  PressAndSettle(kDesk);
  ASSERT_TRUE(Shown("Management_FoodMarket"));
  const std::string box = "Popup_Management_FoodMarket/Container/Panel_Cookware/Content/Box_Cookware_Cauldron/Unlock/";
  PressAndSettle((box + "Btn_Upgrade").c_str());
  EXPECT_FALSE(Shown("Management_FoodMarket")) << "the box closes every popup";
  UI_CookwareUpgradePanel* panel = UpgradePanel();
  ASSERT_TRUE(panel->IsShown());
  Cookware* cauldron = Station("Cookware_Cauldron");
  // The panel has to be bound to the station of the pressed box; the texts below are then checked
  // against that same station.
  EXPECT_EQ(panel->SelectedCookware(), cauldron);
  EXPECT_EQ(panel->_levelTMP->text(), TranslateHandler::ConvertLvText("Lv", 1));
  EXPECT_EQ(panel->_costTMP->text(), TranslateHandler::GetPriceText(MoneyType::Coin, BigNumber(100)));
  EXPECT_EQ(panel->_priceTMP->text(), TranslateHandler::GetPriceText(MoneyType::Coin, cauldron->FoodPrice()));
  EXPECT_EQ(panel->_timerTMP->text(), "<sprite=7>3");

  PressAndSettle("Canvas - World (Layer : GameObject)/UI_CookwareUpgradePanel/Panel/Btn_Upgrade");
  EXPECT_EQ(cauldron->Level(), 2);
  EXPECT_EQ(Managers::Game().Coin(), BigNumber(50));
  // The level text must change while the panel stays open, without selecting the station again.
  EXPECT_EQ(panel->_levelTMP->text(), TranslateHandler::ConvertLvText("Lv", 2));
  // The next level costs more than what is left: the shortage popup, no level.
  PressAndSettle("Canvas - World (Layer : GameObject)/UI_CookwareUpgradePanel/Panel/Btn_Upgrade");
  EXPECT_EQ(cauldron->Level(), 2);
  EXPECT_TRUE(Shown("Shop_NotEnough_Moneys"));
}

}  // namespace
