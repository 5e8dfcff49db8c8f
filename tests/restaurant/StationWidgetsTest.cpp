// The station widgets as the town scene holds them: the overlay of buttons that a tapped station
// binds (its level text, the level-up button that opens the station's upgrade panel, the skin
// button, the tutorial's form) and the quick-upgrade button's shortage, punch and tutorial rules.
#include "restaurant/StationSceneFixture.h"

#include <tuple>

#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "missions/TutorialManager.h"
#include "restaurant/stations/panels/UI_CookwareController.h"

namespace {

using engine::BigNumber;
using testing_support::StationSceneTest;

// Parent path of the overlay's buttons; tests append a button's name to check or press it.
constexpr const char* kOverlay = "Canvas - World (Layer : GameObject)/UI_CookwareController/Buttons";

// Loads the town for each test with the cauldron as the station under test. The skin popup is
// registered before the scene so that its button has something to open.
class StationWidgetsTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    StandInPopup::Register("CookwareSkin");
    engine::PlayerPrefs::SetInt(UI_CookwareUpgradePanel::kCatDayPreference, 1);
    LoadTown();
    RunFor(2);  // the town's start blocks touches for a moment
    // Looked up only after the load, since the station object belongs to the scene.
    cauldron = Station("Cookware_Cauldron");
  }
  static UI_CookwareController* Overlay() { return Managers::Cookware().ControlUI.Get(); }
  // False for a path that finds nothing as well as for an object hidden by itself or by a parent.
  static bool Shown(const std::string& path) {
    engine::GameObject* go = engine::ui::FindUIObject(path);
    return go && go->activeInHierarchy();
  }
  // An instance may exist without being visible, so both are checked.
  static bool PopupShown(const std::string& name) {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_" + name);
    return go && Managers::UI().Popups().IsVisible(go);
  }
  static std::string LevelText() { return Overlay()->_cookwareLevelTMP->text(); }

  Cookware* cauldron = nullptr;
};

// Follows one binding from start to end: selection shows and places the overlay, an upgrade
// refreshes it, and deselection drops the station together with its level-up action.
TEST_F(StationWidgetsTest, ATappedStationBindsTheOverlayOverItAndADeselectionHidesIt) {
  ASSERT_NE(Overlay(), nullptr) << "the scene's overlay registers";
  EXPECT_FALSE(Overlay()->IsShown()) << "hidden at the start";
  cauldron->Selected();
  ASSERT_TRUE(Overlay()->IsShown());
  EXPECT_EQ(Overlay()->BoundCookware(), cauldron);
  EXPECT_EQ(LevelText(), TranslateHandler::ConvertLvText("Lv", 1));
  EXPECT_TRUE(Shown(std::string(kOverlay) + "/Btn_LevelUp"));
  EXPECT_TRUE(Shown(std::string(kOverlay) + "/Btn_Skin"));
  EXPECT_FALSE(Shown(std::string(kOverlay) + "/Btn_Mission")) << "no mission action is ever set";
  EXPECT_EQ(Overlay()->transform().position(), cauldron->transform().position() + Cookware::kOverlayOffset);

  // An upgrade refreshes the level text.
  cauldron->UpgradeCookware();
  EXPECT_EQ(LevelText(), TranslateHandler::ConvertLvText("Lv", 2));

  cauldron->Deselected();
  EXPECT_FALSE(Overlay()->IsShown());
  EXPECT_EQ(Overlay()->BoundCookware(), nullptr);
  EXPECT_FALSE(Overlay()->eLevelUp());
  // Called by hand with nothing bound, the refresh has to clear the old "Lv" text and not read a
  // station.
  Overlay()->UpdateLevelText();
  EXPECT_EQ(LevelText(), "") << "no station bound";
}

// The button hands over from overlay to panel: the overlay unbinds and hides, and the deselection
// slot then holds the panel's closing action alone, so raising it closes the panel.
TEST_F(StationWidgetsTest, TheLevelUpButtonOpensTheStationsUpgradePanelThatTheNextDeselectionCloses) {
  cauldron->Selected();
  ASSERT_TRUE(engine::ui::Press(std::string(kOverlay) + "/Btn_LevelUp"));
  EXPECT_TRUE(UpgradePanel()->IsShown());
  EXPECT_EQ(UpgradePanel()->SelectedCookware(), cauldron);
  EXPECT_FALSE(Overlay()->IsShown());
  EXPECT_EQ(Overlay()->BoundCookware(), nullptr);
  ObserverManager& hub = Managers::Observer();
  EXPECT_EQ(hub.eDeselected.Count(), 1u) << "exactly the panel's Disable";
  ObserverManager::RaiseSlot(hub.eDeselected);
  EXPECT_FALSE(UpgradePanel()->IsShown());
}

TEST_F(StationWidgetsTest, AnUnboundLevelUpRunsNothingButStillSetsTheDeselectionAndHides) {
  ObserverManager& hub = Managers::Observer();
  cauldron->Subscribe();  // the station's own deselection sits in the slot
  int before = 0;
  // A second listener beside the station's own, so the count of one below can only come from
  // replacing the slot's content, not from adding to it.
  hub.eDeselected.Add(this, [&before] { ++before; });
  Overlay()->OnLevelUpPopup();
  EXPECT_FALSE(UpgradePanel()->IsShown());
  EXPECT_EQ(hub.eDeselected.Count(), 1u);
  // Opens the panel directly, so that raising the slot has something to close.
  UpgradePanel()->SelectedUpgradeCookware(cauldron);
  ObserverManager::RaiseSlot(hub.eDeselected);
  EXPECT_EQ(before, 0) << "the others were replaced";
  EXPECT_FALSE(UpgradePanel()->IsShown());
  EXPECT_FALSE(Overlay()->IsShown());
}

TEST_F(StationWidgetsTest, TheSkinButtonOpensTheSkinPopupOnTheStation) {
  cauldron->Selected();
  ASSERT_TRUE(engine::ui::Press(std::string(kOverlay) + "/Btn_Skin"));
  EXPECT_FALSE(Overlay()->IsShown());
  // The popup is not up at once after the press; it gets a few frames to appear.
  RunFrames(4);
  ASSERT_TRUE(PopupShown("CookwareSkin"));
  StandInPopup* skin = StandInPopup::Find("CookwareSkin");
  ASSERT_EQ(skin->initCalls.size(), 1u);
  EXPECT_EQ(skin->InitArgs<Cookware*>(0), std::tuple<Cookware*>{cauldron});
}

// The same tap gives different results depending on the lesson key: without it nothing is bound,
// with it the overlay appears and the lesson advances by one step.
TEST_F(StationWidgetsTest, DuringATutorialOnlyTheUpgradeLessonShowsTheOverlayWithItsLevelUpButtonAlone) {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  cauldron->Selected();
  EXPECT_FALSE(Overlay()->IsShown()) << "another lesson: the tap binds nothing";
  tutorial.AddKey(TutorialKey::UpgradeCookware);
  // Taken after the key is added and before the tap, so the difference is the tap's own step.
  const int steps = tutorial.NextTutorialCount();
  cauldron->Selected();
  ASSERT_TRUE(Overlay()->IsShown());
  EXPECT_TRUE(Shown(std::string(kOverlay) + "/Btn_LevelUp"));
  EXPECT_FALSE(Shown(std::string(kOverlay) + "/Btn_Skin"));
  EXPECT_EQ(tutorial.NextTutorialCount(), steps + 1) << "the lesson moves on";
  tutorial.IsTutorial = true;  // no lesson step is built: the step ended the tutorial
  cauldron->Deselected();
  EXPECT_TRUE(Overlay()->IsShown()) << "a deselection during a tutorial keeps it";
  ObserverManager& hub = Managers::Observer();
  // A single empty listener stands in the slot, so the level-up can be seen to open the panel
  // without replacing or adding anything, unlike outside a tutorial.
  hub.eDeselected.Clear();
  hub.eDeselected.Add(this, [] {});
  Overlay()->OnLevelUpPopup();
  EXPECT_TRUE(UpgradePanel()->IsShown());
  EXPECT_EQ(hub.eDeselected.Count(), 1u) << "the slot is left as it was";
  // The key and the flag live in shared managers, so they are put back along with the listener.
  hub.eDeselected.Remove(this);
  tutorial.DeleteKey(TutorialKey::UpgradeCookware);
  tutorial.IsTutorial = false;
}

TEST_F(StationWidgetsTest, TheQuickUpgradeWithTooFewCoinsOpensTheShortagePopupAndUpgradesNothing) {
  Managers::Resource().Load();
  RunFor(2);  // the atlases load over a few frames
  // 150 coins cover the first upgrade at 100, so the button is offered; the coins then drop to 50
  // while it is still showing, which leads both upgrade calls into the shortage.
  SetCoins(150);
  UpgradePanel()->CheckAutoSelectedCook();
  UI_CookwareShop* shop = QuickUpgrade();
  ASSERT_TRUE(shop->IsShown());
  EXPECT_EQ(shop->_lvTMP->text(), TranslateHandler::ConvertLvText("Lv", 1));
  EXPECT_EQ(shop->_costTMP->text(), TranslateHandler::GetPriceText(MoneyType::Coin, BigNumber(100)));
  EXPECT_EQ(shop->_icon->sprite, "Icon_Cauldron_Cauldron_0001") << "the equipped skin's icon";
  SetCoins(50);
  // Runs before the manual upgrade, because a popup opened by that one would hide whether this
  // form had opened it.
  shop->AutoUpgrade();
  RunFrames(3);
  EXPECT_FALSE(PopupShown("Shop_NotEnough_Moneys")) << "the automatic form asks nothing";
  shop->Upgrade();
  RunFrames(3);
  EXPECT_TRUE(PopupShown("Shop_NotEnough_Moneys"));
  EXPECT_EQ(cauldron->Level(), 1);
  EXPECT_EQ(Managers::Game().Coin(), BigNumber(50));
  // The icon punch belongs to a completed upgrade, and here neither the level nor the coins moved.
  EXPECT_FALSE(shop->IsPunching());
}

// The first upgrade takes 100 of the 250 coins and leaves 150, enough for the next level; the
// second leaves too little for any station, and the button hides.
TEST_F(StationWidgetsTest, TheQuickUpgradePunchesItsIconAndThenOffersTheNextCheapestOrHides) {
  SetCoins(250);
  UpgradePanel()->CheckAutoSelectedCook();
  UI_CookwareShop* shop = QuickUpgrade();
  ASSERT_TRUE(engine::ui::Press("Canvas - Main/UI_CookwareShop"));
  EXPECT_TRUE(shop->IsPunching());
  EXPECT_EQ(cauldron->Level(), 2);
  EXPECT_EQ(Managers::Game().Coin(), BigNumber(150));
  // The cauldron's next level is still the cheapest and 150 coins cover it.
  EXPECT_TRUE(shop->IsShown());
  EXPECT_EQ(shop->UpgradeCookware(), cauldron);
  EXPECT_EQ(shop->_lvTMP->text(), TranslateHandler::ConvertLvText("Lv", 2));
  shop->Upgrade();
  EXPECT_EQ(cauldron->Level(), 3);
  EXPECT_FALSE(shop->IsShown()) << "the coins left cover no upgrade";
}

TEST_F(StationWidgetsTest, DuringATutorialTheQuickUpgradeStaysHiddenUnlessAStepForcesIt) {
  UI_CookwareShop* shop = QuickUpgrade();
  Managers::Tutorial().IsTutorial = true;
  SetCoins(1000);
  UpgradePanel()->CheckAutoSelectedCook();
  // Shows that an affordable upgrade was found with 1000 coins, so the button is hidden because of
  // the tutorial and not for lack of money.
  ASSERT_TRUE(UpgradePanel()->IsAutoUpgradeable);
  EXPECT_FALSE(shop->IsShown());
  EXPECT_FALSE(shop->IsActivated());
  // A lesson step uses this way to show the button although the tutorial flag is still set.
  shop->ForcedEnable();
  EXPECT_TRUE(shop->IsShown());
  EXPECT_TRUE(shop->IsActivated());
  Managers::Tutorial().IsTutorial = false;
}

}  // namespace
