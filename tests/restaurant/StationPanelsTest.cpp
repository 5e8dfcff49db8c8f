// The station panels of the town: the opening panel with its recipe cells, the upgrade panel with
// its stars, the upgrade road with its audit and reports, the quick-upgrade button's choice of
// station, the cat-day offer and the upgrade tutorial's events.
#include "restaurant/StationSceneFixture.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "data/handlers/TranslateHandler.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Analytics.h"
#include "missions/TutorialManager.h"
#include "missions/stations/DecoMission.h"
#include "missions/stations/RecipeMission.h"
#include "restaurant/stations/panels/Box_OpenPanelRecipe.h"
#include "restaurant/stations/panels/DecoStar.h"
#include "restaurant/stations/panels/UI_CookwareMission.h"

namespace {

using engine::BigNumber;
using testing_support::StationSceneTest;

// Builds the coin row's expected text. Only the held amount is wrapped in the color, and both
// amounts go through the game's own number formatting, so the checks do not depend on how large
// numbers are abbreviated.
std::string CoinLine(const char* color, double held, double req) {
  return std::string("<sprite=0><color=") + color + ">" + TranslateHandler::ConvertValue(BigNumber(held)) +
         "</color> / " + TranslateHandler::ConvertValue(BigNumber(req));
}

// Takes the name without its prefix. A popup that was never created and one that exists but is
// hidden both give false.
bool PopupShown(const char* name) {
  engine::GameObject* popup = Managers::UI().Popups().Instance(std::string("Popup_") + name);
  return popup && Managers::UI().Popups().IsVisible(popup);
}

// Audit lines of a type, in order.
std::vector<AuditLine> Audits(const std::string& type) {
  // The lines are copied, so the result stays usable after the audit list is cleared or grows.
  std::vector<AuditLine> out;
  for (const AuditLine& line : ServerManager::AuditLines())
    if (line.type == type) out.push_back(line);
  return out;
}

// Each test starts from the fish grill's opening spot with 100 coins and no pieces of the first
// kind, against a need of 500 coins and 5 pieces. A test that wants to get past a check raises
// those amounts itself.
class OpenPanelTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    LoadTown();
    grill = Area("Cookware_FishGrill")->GetRecipeMission();
    Managers::Game().SetRecipePiece_01(0);
    SetCoins(100);
  }
  // The selection event names no spot, so the subscription made just before it decides which
  // mission answers and what the panel shows.
  void Tap(RecipeMission* spot) {
    spot->Subscribe();
    ObserverManager::RaiseSlot(Managers::Observer().eSelected);
  }
  RecipeMission* grill = nullptr;
};

TEST_F(OpenPanelTest, ShowsCoinsAndPiecesHeldAgainstNeededAndFollowsGains) {
  Tap(grill);
  UI_CookwareOpenPanel* panel = OpenPanel();
  ASSERT_TRUE(panel->IsShown());
  EXPECT_EQ(panel->Data().CodeName, "Cookware_FishGrill");
  // The panel is placed 8.5 units above the spot that was tapped, so it follows the spot and has
  // no fixed place on the screen.
  EXPECT_FLOAT_EQ(panel->transform().position().y, grill->transform().position().y + 8.5f);
  EXPECT_TRUE(panel->_coinPanel->activeSelf());
  EXPECT_EQ(panel->_reqTMP->text(), CoinLine("#FF6161", 100, 500));
  const auto boxes = panel->RecipeBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  // The grill needs five pieces of the first kind and none of the others.
  EXPECT_TRUE(boxes[0]->gameObject()->activeSelf());
  EXPECT_EQ(boxes[0]->_qtyTMP->text(), "<color=#FF6161>0</color>/5");
  EXPECT_FALSE(boxes[0]->IsEnough());
  for (int i : {1, 2}) {
    EXPECT_FALSE(boxes[i]->gameObject()->activeSelf()) << i;
    // A kind that is not needed is hidden and reports enough; otherwise it would keep the station
    // from ever being openable.
    EXPECT_TRUE(boxes[i]->IsEnough()) << i;
  }
  EXPECT_EQ(panel->_btnImg->sprite, "Btn_Open_Off");

  // 100 + 400 is exactly the 500 needed, and holding exactly the price already counts as enough:
  // the amount turns white.
  Managers::Game().GainMoney(MoneyType::Coin, BigNumber(400), "Test");
  EXPECT_EQ(panel->_reqTMP->text(), CoinLine("#FFFFFF", 500, 500));
  // The coins are there but the pieces are not; both have to suffice before the button lights up.
  EXPECT_FALSE(panel->_isOpenable());
  Managers::Game().GainPlayerItem("RecipePiece_01", "Test", BigNumber(5));
  EXPECT_EQ(boxes[0]->_qtyTMP->text(), "<color=#FFFFFF>5</color>/5");
  EXPECT_TRUE(panel->_isOpenable());
  EXPECT_EQ(panel->_btnImg->sprite, "Btn_Open_On");

  // A popup closes the panel, and then gains no longer touch it.
  ObserverManager::Raise(Managers::Observer().eShowPopup);
  EXPECT_FALSE(panel->IsShown());
  Managers::Game().GainMoney(MoneyType::Coin, BigNumber(1), "Test");
  // The wallet now holds 501, yet the text still reads 500. A hidden panel must stop listening, or
  // it would go on redrawing itself with each gain.
  EXPECT_EQ(panel->_reqTMP->text(), CoinLine("#FFFFFF", 500, 500));
}

TEST_F(OpenPanelTest, ConfirmWithoutEnoughCoinsOffersTheShopAndOpensNothing) {
  // The pieces suffice and the coins do not (100 of 500), so the coin check alone decides this
  // first half.
  Managers::Game().SetRecipePiece_01(5);
  Tap(grill);
  // Cleared after the tap, so an empty audit list below means that the refused attempt paid and
  // logged nothing.
  ServerManager::ClearAuditLines();
  OpenPanel()->OpenCookware();
  // The popup does not have to appear within the call itself; a few frames give it time to open.
  RunFrames(3);
  EXPECT_TRUE(PopupShown("Shop_NotEnough_Moneys"));
  EXPECT_EQ(std::get<0>(StandInPopup::Find("Shop_NotEnough_Moneys")->InitArgs<MoneyType>(0)), MoneyType::Coin);
  EXPECT_FALSE(Station("Cookware_FishGrill")->IsActivated);
  // The five pieces are still there: nothing may be taken before the coins have been checked as
  // well.
  EXPECT_EQ(Managers::Game().RecipePiece_01(), 5);
  EXPECT_TRUE(ServerManager::AuditLines().empty());
  // The shortage popup, like any popup, closes the panel.
  EXPECT_FALSE(OpenPanel()->IsShown());

  // Enough coins but too few pieces: nothing at all.
  StandInPopup::Find("Shop_NotEnough_Moneys")->Close();
  // Lets the closing popup finish, so it cannot affect the panel opened next.
  RunFor(1);
  SetCoins(500);
  Managers::Game().SetRecipePiece_01(4);
  Tap(grill);
  ASSERT_TRUE(OpenPanel()->IsShown());
  OpenPanel()->OpenCookware();
  RunFrames(3);
  // Still the one call from the first half, so missing pieces, unlike missing coins, bring up no
  // popup.
  EXPECT_EQ(StandInPopup::Find("Shop_NotEnough_Moneys")->initCalls.size(), 1u);
  EXPECT_TRUE(ServerManager::AuditLines().empty());
  EXPECT_FALSE(Station("Cookware_FishGrill")->IsActivated);
  // With no popup raised, nothing closes the panel, and the player can go on looking at what is
  // missing.
  EXPECT_TRUE(OpenPanel()->IsShown());
}

TEST_F(OpenPanelTest, ConfirmPaysPiecesAndCoinsOpensTheStationAndOffersTheReview) {
  // One piece and 200 coins more than needed, so the remainders below show the exact amounts taken
  // and not just that something was spent.
  SetCoins(700);
  Managers::Game().SetRecipePiece_01(6);
  int opened = 0;
  // The callback refers to a local variable, so it has to be removed under the same key before the
  // test ends.
  Managers::Observer().eCookwareOpend.Add(this, [&] { ++opened; });
  Tap(grill);
  ServerManager::ClearAuditLines();
  // Cleared after the tap, so the reports searched below belong to the opening alone.
  reports.clear();
  OpenPanel()->OpenCookware();

  EXPECT_EQ(Managers::Game().RecipePiece_01(), 1);
  EXPECT_EQ(Managers::Game().Coin(), BigNumber(200));
  const auto uses = Audits("item_use");
  // Four uses are logged although the grill takes only coins and one kind of piece, so the number
  // of lines is not the number of things actually spent.
  ASSERT_EQ(uses.size(), 4u);
  for (const AuditLine& line : uses) EXPECT_NE(line.data.find("Open_Cookware"), std::string::npos) << line.data;
  EXPECT_EQ(Audits("cookware_open").size(), 1u);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(OpenPanel()->IsShown());
  EXPECT_TRUE(DataFinder::Cookware().FindClientCookwareBy("Cookware_FishGrill")->IsFound);
  EXPECT_TRUE(Station("Cookware_FishGrill")->IsActivated);
  // The controller now treats the opened station's area as the current one.
  EXPECT_EQ(Controller()->OnMissionArea.Get(), Area("Cookware_FishGrill"));
  // The station's running total takes the accumulation road, which raises no progress event.
  EXPECT_EQ(std::find(reports.begin(), reports.end(), "Cookware_FishGrill_Open:1"), reports.end());
  EXPECT_NE(std::find(reports.begin(), reports.end(), "Cookware_Open:1"), reports.end());
  // The walk moved on to the next place's opening mission.
  EXPECT_TRUE(Area("Cookware_BrickOven")->GetRecipeMission()->IsRunningMission());
  RunFrames(3);
  EXPECT_TRUE(PopupShown("Review"));
  Managers::Observer().eCookwareOpend.Remove(this);

  // The mission button now shows the grill's decoration mission.
  auto* button = engine::GameObject::FindGlobal("Canvas - Main")->Find("UI_CookwareMission")->GetComponent<UI_CookwareMission>();
  // The refresh is asked for directly, so the check does not depend on when the button would
  // update by itself.
  button->UpdateMission();
  EXPECT_EQ(button->CurMission(), static_cast<Mission*>(Area("Cookware_FishGrill")->CurrentDecoMission()));
  EXPECT_EQ(button->_countTMP->text(), "0/100");
}

TEST_F(OpenPanelTest, OpeningAnotherStationOffersNoReview) {
  SetFound({"Cookware_FishGrill"});
  // The town was loaded before the grill was marked found, so the mission walk has to be run again
  // to reach the brick oven's opening mission.
  Managers::Cookware().CheckMission();
  // Generous amounts, so this test does not depend on the oven's exact price.
  SetCoins(5000);
  Managers::Game().SetRecipePiece_01(20);
  Managers::Game().SetRecipePiece_02(20);
  Tap(Area("Cookware_BrickOven")->GetRecipeMission());
  ASSERT_EQ(OpenPanel()->Data().CodeName, "Cookware_BrickOven");
  OpenPanel()->OpenCookware();
  RunFrames(3);
  EXPECT_TRUE(Station("Cookware_BrickOven")->IsActivated);
  // The previous test got the review popup after opening the grill. Opening the oven goes through
  // the same confirm and must not bring it up.
  EXPECT_FALSE(PopupShown("Review"));
}

TEST_F(OpenPanelTest, AFreeStationHidesTheCoinRowAndItsCheckPasses) {
  // Entry 1 of the model list is the fish grill. The price is changed before the tap, because the
  // panel takes its numbers when it is shown.
  Managers::Data().Model_CookwareList[1].Open_Coin = 0;
  Managers::Game().SetRecipePiece_01(5);
  SetCoins(0);
  Tap(grill);
  EXPECT_FALSE(OpenPanel()->_coinPanel->activeSelf());
  // Zero coins against a price of zero passes, so hiding the row does not leave behind a coin
  // check that can never be met.
  EXPECT_TRUE(OpenPanel()->_isOpenable());
}

class UpgradePanelTest : public StationSceneTest {
 protected:
  // The ladder and the mission record are adjusted before LoadTown, so the station comes up with
  // four steps, two of them cleared, and a count of 7 in the third.
  void SetUp() override {
    StationSceneTest::SetUp();
    // The cauldron's ladder: four steps, two of them cleared.
    auto& ladder = Managers::Data().Model_CookwareDecoMissionList[0];
    ladder.Mission_05.clear();
    ladder.Mission_06.clear();
    DataFinder::Mission().FindClientCookwareDecoMissionBy("Cookware_Cauldron")->CurMission = "Mission_03";
    DataFinder::Mission().FindClientCookwareDecoMissionBy("Cookware_Cauldron")->CurCount = 7;
    LoadTown();
    cauldron = Station("Cookware_Cauldron");
  }
  // The panel keeps its stars for reuse, so hidden ones may remain in its list. This returns only
  // the visible ones, in the panel's order, and skips handles whose star is gone.
  std::vector<DecoStar*> ShownStars() const {
    std::vector<DecoStar*> out;
    for (const auto& star : UpgradePanel()->DecoStars())
      if (star && star->gameObject()->activeSelf()) out.push_back(star.Get());
    return out;
  }
  Cookware* cauldron = nullptr;
};

TEST_F(UpgradePanelTest, ShowsLevelPricesTimeAndTheDecorationStars) {
  SetCoins(50);
  UpgradePanel()->SelectedUpgradeCookware(cauldron);
  UI_CookwareUpgradePanel* panel = UpgradePanel();
  ASSERT_TRUE(panel->IsShown());
  EXPECT_EQ(panel->_levelTMP->text(), TranslateHandler::ConvertLvText("Lv", 1));
  EXPECT_EQ(panel->_costTMP->text(), TranslateHandler::GetPriceText(MoneyType::Coin, BigNumber(100)));
  // 50 coins do not cover the price of 100, so the cost takes the color for too little money.
  EXPECT_EQ(panel->_costTMP->color, UI_CookwareUpgradePanel::kShortColor);
  EXPECT_EQ(panel->_priceTMP->text(), TranslateHandler::GetPriceText(MoneyType::Coin, cauldron->FoodPrice()));
  EXPECT_EQ(panel->_timerTMP->text(), "<sprite=7>3");
  const auto stars = ShownStars();
  ASSERT_EQ(stars.size(), 4u);
  EXPECT_EQ(stars[0]->Shown(), "Star_Success");
  EXPECT_EQ(stars[1]->Shown(), "Star_Success");
  EXPECT_EQ(stars[2]->Shown(), "Star_Fail");
  EXPECT_EQ(stars[3]->Shown(), "Star_Fail");
  // The third step, "Get_Tip/10" after "Cookware_Cauldron_Level/5": 7 of 10 from 5.
  EXPECT_FLOAT_EQ(panel->_fill->fillAmount, 2.0f / 5.0f);
  EXPECT_TRUE(panel->_rewardIcon->activeSelf());

  // Every decoration enabled: complete stars, a full bar, no reward icon; the stars are reused.
  DataFinder::Mission().FindClientCookwareDecoMissionBy("Cookware_Cauldron")->IsFound = true;
  SetCoins(500);
  // The record and the coins were changed directly, so the panel is asked to redraw.
  panel->UpdateGUI();
  EXPECT_EQ(panel->_costTMP->color, engine::Color::White());
  ASSERT_EQ(ShownStars().size(), 4u);
  // Counts hidden stars as well, so four here proves that the redraw created no new ones.
  EXPECT_EQ(panel->DecoStars().size(), 4u);
  for (DecoStar* star : ShownStars()) EXPECT_EQ(star->Shown(), "Star_Complete");
  EXPECT_FLOAT_EQ(panel->_fill->fillAmount, 1);
  EXPECT_EQ(panel->_fill->sprite, "Fill_Complete");
  EXPECT_FALSE(panel->_rewardIcon->activeSelf());

  // A tap elsewhere closes it.
  ObserverManager::RaiseSlot(Managers::Observer().eClicked);
  EXPECT_FALSE(panel->IsShown());
}

TEST_F(UpgradePanelTest, UpgradePaysThenLevelsUpWithItsAuditLogAndReportsInOrder) {
  SetCoins(1000);
  UpgradePanel()->SelectedUpgradeCookware(cauldron);
  int upgraded = 0;
  Managers::Observer().eCookwareUpgraded.Add(this, [&] { ++upgraded; });
  // The audit lines, the log and the reports are all emptied after the panel has opened, so
  // everything checked below was produced by the upgrade.
  ServerManager::ClearAuditLines();
  engine::Debug::ClearLines();
  reports.clear();
  UpgradePanel()->Upgrade();

  EXPECT_EQ(Managers::Game().Coin(), BigNumber(900));
  const auto uses = Audits("item_use");
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_NE(uses[0].data.find("CookwareLevelUp"), std::string::npos) << uses[0].data;
  const auto levels = Audits("cookware_lvup");
  ASSERT_EQ(levels.size(), 1u);
  // The audit line and the log line name the station by its display name, not by its code name
  // Cookware_Cauldron.
  EXPECT_EQ(levels[0].value, "Cauldron Mission");
  // The line carries the level before, the level after and the reason. The quotes are part of the
  // search, so a 1 or 2 inside a longer number does not match.
  for (const char* part : {"\"1\"", "\"2\"", "LevelUp_Cookware"})
    EXPECT_NE(levels[0].data.find(part), std::string::npos) << levels[0].data;
  EXPECT_NE(std::find(LogLines().begin(), LogLines().end(), "!!! Upgrade Cookware : Cauldron Mission"),
            LogLines().end());
  EXPECT_EQ(cauldron->Level(), 2);
  EXPECT_EQ(upgraded, 1);
  std::vector<std::string> station;
  // Reports whose text starts with Use_ are left out, so the comparison covers only the station's
  // own reports and their order.
  for (const std::string& r : reports)
    if (r.rfind("Use_", 0) != 0) station.push_back(r);
  // The level's running total goes first, on the accumulation road, which raises no progress event.
  EXPECT_EQ(station, (std::vector<std::string>{"Cookware_Level_Up:1", "Cookware_Cauldron_Level:1"}));
  EXPECT_TRUE(cauldron->_efxLvUp->activeSelf());
  // The panel shows the new level and the next price.
  EXPECT_EQ(UpgradePanel()->_levelTMP->text(), TranslateHandler::ConvertLvText("Lv", 2));
  // The panel's cost must already be the next level's price; a stale one would charge the second
  // upgrade too little.
  EXPECT_EQ(UpgradePanel()->UpgradeCost(), Managers::Cookware().GetUpgradePrice(cauldron->ModelCookware()));
  Managers::Observer().eCookwareUpgraded.Remove(this);

  // Too few coins: the shortage popup and no upgrade.
  SetCoins(10);
  UpgradePanel()->Upgrade();
  RunFrames(3);
  EXPECT_TRUE(PopupShown("Shop_NotEnough_Moneys"));
  // A refused payment leaves the level where the first upgrade put it.
  EXPECT_EQ(cauldron->Level(), 2);
}

TEST_F(UpgradePanelTest, TheQuickUpgradePointsAtTheCheapestStationAndTheEarlierOfATie) {
  SetFound({"Cookware_FishGrill"});
  Managers::Cookware().CheckMission();
  // The same check also opens the cat-day offer once the grill is found. Marking the offer as
  // already shown keeps its popup out of this test.
  engine::PlayerPrefs::SetInt("OpanPackage_CatDay", 1);
  UI_CookwareUpgradePanel* panel = UpgradePanel();
  // Above the cheapest price of 100, so both the choice and the affordability come out positive.
  SetCoins(150);
  panel->CheckAutoSelectedCook();
  EXPECT_EQ(panel->AutoSelectedCook(), cauldron);
  EXPECT_EQ(panel->AutoUpgradeCost(), BigNumber(100));
  EXPECT_TRUE(panel->IsAutoUpgradeable);
  EXPECT_TRUE(QuickUpgrade()->IsShown());
  EXPECT_EQ(QuickUpgrade()->UpgradeCookware(), cauldron);
  EXPECT_EQ(QuickUpgrade()->Price(), BigNumber(100));

  // Short of the cheapest price: the button goes.
  SetCoins(99);
  panel->CheckAutoSelectedCook();
  EXPECT_FALSE(panel->IsAutoUpgradeable);
  EXPECT_FALSE(QuickUpgrade()->IsShown());

  // A cheaper later station wins; an equal one does not.
  Managers::Data().Model_CookwareList[1].Upgrade_Price = 60;
  // The station is initialized again so that it takes up the changed price. At 60 it beats the
  // cauldron's 100 although it comes later.
  Station("Cookware_FishGrill")->Init("Cookware_FishGrill", Area("Cookware_FishGrill"));
  panel->CheckAutoSelectedCook();
  EXPECT_EQ(panel->AutoSelectedCook(), Station("Cookware_FishGrill"));
  Managers::Data().Model_CookwareList[1].Upgrade_Price = 100;
  Station("Cookware_FishGrill")->Init("Cookware_FishGrill", Area("Cookware_FishGrill"));
  panel->CheckAutoSelectedCook();
  // At 100 each, the earlier station keeps its place, which means the comparison is strictly
  // cheaper and not cheaper or equal.
  EXPECT_EQ(panel->AutoSelectedCook(), cauldron);

  // A coin gain looks again at once, and so does spending elsewhere, before the use is announced.
  Managers::Game().GainMoney(MoneyType::Coin, BigNumber(1), "Test");
  EXPECT_TRUE(panel->IsAutoUpgradeable);
  EXPECT_TRUE(QuickUpgrade()->IsShown());
  // Records what a listener sees at the moment each of the two events is raised. Two false entries
  // mean that the flag was already up to date when the use was announced, and that each event came
  // exactly once.
  std::vector<bool> upgradeableAtUse;
  Managers::Observer().eUseMoneyByType.Add(this,
                                           [&](MoneyType) { upgradeableAtUse.push_back(panel->IsAutoUpgradeable); });
  Managers::Observer().eUseMoney.Add(this, [&] { upgradeableAtUse.push_back(panel->IsAutoUpgradeable); });
  Managers::Game().UseMoney(MoneyType::Coin, BigNumber(1), "Test");
  Managers::Observer().eUseMoneyByType.Remove(this);
  Managers::Observer().eUseMoney.Remove(this);
  EXPECT_EQ(upgradeableAtUse, (std::vector<bool>{false, false}));
  EXPECT_FALSE(panel->IsAutoUpgradeable);
  EXPECT_FALSE(QuickUpgrade()->IsShown());
  // Back to exactly 100, so the payment through the button can succeed and leave nothing.
  Managers::Game().GainMoney(MoneyType::Coin, BigNumber(1), "Test");
  ASSERT_TRUE(QuickUpgrade()->IsShown());

  // The button upgrades the station, then pays, and closes the panels.
  panel->SelectedUpgradeCookware(cauldron);
  ServerManager::ClearAuditLines();
  QuickUpgrade()->Upgrade();
  EXPECT_EQ(cauldron->Level(), 2);
  EXPECT_EQ(Managers::Game().Coin(), BigNumber(0));
  const auto uses = Audits("item_use");
  ASSERT_EQ(uses.size(), 1u);
  // The quick button logs its payment as LevelUp_Cookware, while the panel's own button logs
  // CookwareLevelUp, so the two ways of upgrading stay apart in the audit.
  EXPECT_NE(uses[0].data.find("LevelUp_Cookware"), std::string::npos) << uses[0].data;
  EXPECT_FALSE(panel->IsShown());
  EXPECT_FALSE(QuickUpgrade()->IsShown());
}

TEST_F(UpgradePanelTest, TheQuickUpgradeChargesThePriceItShowedWhenTheUpgradeRebindsIt) {
  // Marks the cat-day offer as shown, so its popup stays out of the way here too.
  engine::PlayerPrefs::SetInt("OpanPackage_CatDay", 1);
  SetCoins(1000);
  UpgradePanel()->CheckAutoSelectedCook();
  ASSERT_EQ(QuickUpgrade()->Price(), BigNumber(100));
  // The upgrade hands over to a lesson step whose restore moves coins: the button is bound again,
  // to the next level's price, before the coins are taken.
  Managers::Observer().eCookwareUpgraded.Add(this, [] { Managers::Game().GainMoney(MoneyType::Coin, BigNumber(1), "Test"); });
  QuickUpgrade()->Upgrade();
  Managers::Observer().eCookwareUpgraded.Remove(this);
  EXPECT_EQ(cauldron->Level(), 2);
  // 1000 + 1 from the listener - 100 = 901. Reading the price again after the upgrade would take
  // the dearer next level's price instead.
  EXPECT_EQ(Managers::Game().Coin(), BigNumber(901));
  // The button itself has moved on to the next level's price, so the charge cannot have been read
  // from it afterwards.
  EXPECT_EQ(QuickUpgrade()->Price(), Managers::Cookware().GetUpgradePrice(cauldron->ModelCookware()));
}

TEST_F(UpgradePanelTest, TheQuickUpgradeStaysHiddenInAVisitedTownOrWithTheControlsDown) {
  // Far more coins than needed, so in each step below only the controls and the scene type can
  // keep the button hidden.
  SetCoins(1000);
  Managers::UI().IsMainUIActivated = false;
  UpgradePanel()->CheckAutoSelectedCook();
  // Affordability and visibility are separate: the flag stays true while the button is hidden.
  EXPECT_TRUE(UpgradePanel()->IsAutoUpgradeable);
  EXPECT_FALSE(QuickUpgrade()->IsShown());
  Managers::UI().IsMainUIActivated = true;
  Managers::Scene().CurrentSceneType = SceneType::OtherPlayer;
  UpgradePanel()->CheckAutoSelectedCook();
  EXPECT_FALSE(QuickUpgrade()->IsShown());
  // Both conditions are restored before the last check, which shows that the button was held back
  // only by them.
  Managers::Scene().CurrentSceneType = SceneType::Main;
  UpgradePanel()->CheckAutoSelectedCook();
  EXPECT_TRUE(QuickUpgrade()->IsShown());
}

TEST_F(UpgradePanelTest, TheCatDayOfferOpensOncePerDeviceAndNeverInATutorial) {
  // Without coins nothing can be upgraded, so the offer does not depend on finding an affordable
  // station.
  SetCoins(0);
  // Before the fish grill is found: nothing.
  UpgradePanel()->CheckAutoSelectedCook();
  RunFrames(3);
  EXPECT_FALSE(PopupShown("IAPOpen"));
  SetFound({"Cookware_FishGrill"});
  // In a tutorial: nothing, and the offer is kept for later.
  Managers::Tutorial().IsTutorial = true;
  UpgradePanel()->CheckAutoSelectedCook();
  RunFrames(3);
  EXPECT_FALSE(PopupShown("IAPOpen"));
  // The stored mark is still 0. Writing it during the tutorial would use up the offer without it
  // ever being shown.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("OpanPackage_CatDay"), 0);
  Managers::Tutorial().IsTutorial = false;

  UpgradePanel()->CheckAutoSelectedCook();
  RunFrames(3);
  ASSERT_TRUE(PopupShown("IAPOpen"));
  // The mark is stored when the offer opens and not when something is bought, so closing the popup
  // still counts as having seen it.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("OpanPackage_CatDay"), 1);
  StandInPopup* offer = StandInPopup::Find("IAPOpen");
  ASSERT_EQ(offer->initCalls.size(), 1u);
  // The popup receives the number 1003 and a callback; only the number is checked.
  EXPECT_EQ(std::get<0>((offer->InitArgs<int32_t, std::function<void()>>(0))), 1003);
  EXPECT_NE(std::find(LogLines().begin(), LogLines().end(), "[IAP Open] OpanPackage_CatDay"), LogLines().end());
  offer->Close();
  // The popup needs time to go away. The next check has to start with it hidden, or a visible
  // popup could be the old one.
  RunFor(1);
  ASSERT_FALSE(PopupShown("IAPOpen"));
  UpgradePanel()->CheckAutoSelectedCook();
  RunFrames(3);
  EXPECT_FALSE(PopupShown("IAPOpen"));
  EXPECT_EQ(offer->initCalls.size(), 1u);
}

TEST_F(UpgradePanelTest, TheCatDayOfferWaitsForItsPackages) {
  SetCoins(0);
  SetFound({"Cookware_FishGrill"});
  // The conditions are tested one at a time: here State 1 on package 1005 alone holds the offer
  // back.
  DataFinder::Shop().FindClientShopPackageBy(1005)->State = 1;
  UpgradePanel()->CheckAutoSelectedCook();
  RunFrames(3);
  EXPECT_FALSE(PopupShown("IAPOpen"));
  // Restored first, so that in the second half only the Buy value of package 1003 can be the
  // reason.
  DataFinder::Shop().FindClientShopPackageBy(1005)->State = 0;
  DataFinder::Shop().FindClientShopPackageBy(1003)->Buy = 0;
  UpgradePanel()->CheckAutoSelectedCook();
  RunFrames(3);
  EXPECT_FALSE(PopupShown("IAPOpen"));
  // Neither attempt left a mark, so the offer can still open once its packages allow it.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("OpanPackage_CatDay"), 0);
}

TEST_F(UpgradePanelTest, TheUpgradeTutorialSendsItsStepsAndEndsAtLevelThree) {
  // Enough for the two upgrades that take the station from level 1 to level 3.
  SetCoins(1000);
  engine::platform::Analytics::Clear();
  Managers::Tutorial().IsTutorial = true;
  UpgradePanel()->SelectedUpgradeCookware(cauldron);
  UpgradePanel()->Upgrade();
  // The first upgrade reaches level 2 and the panel must stay open, because the tutorial needs it
  // for a second one. Reaching level 3 closes it.
  EXPECT_TRUE(UpgradePanel()->IsShown());
  UpgradePanel()->Upgrade();
  EXPECT_EQ(cauldron->Level(), 3);
  EXPECT_FALSE(UpgradePanel()->IsShown());
  const auto sent = engine::platform::Analytics::ReceivedByAttribution();
  // Only the presence of the two steps is checked, so other events may be sent beside them.
  EXPECT_NE(std::find(sent.begin(), sent.end(), "StartTutorial_06_Step5_UpgradeCookware_1"), sent.end());
  EXPECT_NE(std::find(sent.begin(), sent.end(), "StartTutorial_06_Step6_UpgradeCookware_2"), sent.end());
  // Outside a tutorial nothing is sent.
  Managers::Tutorial().IsTutorial = false;
  engine::platform::Analytics::Clear();
  // Upgrades the station directly and not through the panel. The events were cleared just before,
  // so an empty list means that this upgrade sent none.
  cauldron->UpgradeCookware();
  EXPECT_TRUE(engine::platform::Analytics::ReceivedByAttribution().empty());
}

}  // namespace
