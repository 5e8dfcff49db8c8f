// The remodel cycle end to end against the local server: the panel's states, the premium remodel
// spent on the server, the station reset and reload, the fever and its credit a second after the
// result closes, the cool-down and its skip advert.
#include "remodeling/RemodelingFixture.h"

#include <algorithm>

#include "core/ObserverManager.h"
#include "core/TimeKeeper.h"
#include "core/TimeManager.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/host/Engine.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "missions/TutorialManager.h"
#include "remodeling/cycle/Popup_RemodelingSkipTime.h"
#include "remodeling/deco/Box_RemodelingDecoTap.h"
#include "remodeling/deco/RemodelingDecoPanel.h"
#include "remodeling/cycle/Popup_Remodeling_Confirm.h"
#include "remodeling/fever/Box_RemodelingBalloon.h"
#include "remodeling/fever/Popup_Remodeling_Fever.h"
#include "remodeling/fever/Popup_Remodeling_Fever_Complete.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/InformationUpgradeManager.h"
#include "server/IAPManager.h"
#include "state/records/Json_Client_CookwareDecoMission.h"
#include "state/records/Json_Client_Event_Remodel_Mission.h"

namespace {

using engine::BigNumber;

class RemodelCycleTest : public testing_support::RemodelingTest {
 protected:
  // There is no space after the sprite here, unlike in the result popup, whose texts are written
  // out where they are compared.
  static std::string Chur(double value) { return "<sprite=4>" + TranslateHandler::ConvertValue(BigNumber(value)); }
  // Gives -1 when the mission has no record, so a missing record cannot pass for a count of 0.
  static int32_t EventCount(const char* name) {
    const auto record = DataFinder::Remodeling().FindClientRemodelMissionBy(name);
    return record ? record->CurrentCount : -1;
  }
  // The saved row is JSON text held inside other text, so its quotes are escaped. Dropping the
  // backslashes lets a test search for "key":value directly. A file that does not exist reads as
  // empty and fails the search.
  static std::string SavedPlayerDump() {
    auto text = engine::Engine::Get().files.ReadAllText(ServerManager::DumpFilePath(StorableDataType::Player));
    std::string plain = text.value_or("");
    plain.erase(std::remove(plain.begin(), plain.end(), '\\'), plain.end());
    return plain;
  }
  // The long limit leaves room for a town reload before the fever. The result can be null, so
  // callers must check it.
  Popup_Remodeling_Fever* WaitForFever() {
    EXPECT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Fever"); }, 15));
    engine::GameObject* popup = Instance("Popup_Remodeling_Fever");
    return popup ? popup->GetComponent<Popup_Remodeling_Fever>() : nullptr;
  }

};

TEST_F(RemodelCycleTest, ThePanelShowsTheRequirementRewardAndButtonsForTheLevelSum) {
  struct Case {
    int sum;
    const char* requirement;
    bool met;
  };
  // A sum of 100 meets the requirement exactly, so the limit itself counts as enough; 99 is one
  // short and turns to the other colour.
  for (const Case& c : {Case{100, "<color=#00B050>100</color>/100", true}, Case{99, "<color=#FE7B7B>99</color>/100", false}}) {
    SCOPED_TRACE(c.sum);
    // The town is loaded anew for each sum, so the second case does not inherit the panel or the
    // levels of the first.
    LoadTown(c.sum);
    RemodelingPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_reqLevTMP->text(), c.requirement);
    EXPECT_EQ(panel->_countRemodelableTMP->text(), TranslateHandler::ReadText("Daily") + " 5/5");
    EXPECT_EQ(panel->_rewardValueTMP->text(), Chur(DataFinder::Remodeling().CalculateChuruReward(c.sum)));
    EXPECT_TRUE(Active(panel->_remodelBtn));
    EXPECT_TRUE(Active(panel->_premiumBtn));
    EXPECT_FALSE(Active(panel->_timerObject));
    // The sprite must be gray exactly when the requirement is not met. The buttons stay active in
    // both cases, so OnRemodeling itself has to refuse.
    EXPECT_EQ(panel->_remodelBtn->sprite == panel->_gray, !c.met);
    EXPECT_EQ(panel->_premiumBtn->sprite == panel->_gray, !c.met);
    // Both kinds are tried; with 99 neither may open the confirmation.
    panel->OnRemodeling(false);
    panel->OnRemodeling(true);
    RunFrames(10);
    EXPECT_EQ(Managers::UI().IsPopupVisible("Remodeling_Confirm"), c.met);
    // Takes down the panel and any confirmation, and gives them frames to go, before the next town
    // is loaded.
    Managers::UI().ForcedHideAllPopup();
    RunFrames(10);
  }
  EXPECT_EQ(DataFinder::Remodeling().CalculateChuruReward(100), 500);
}

TEST_F(RemodelCycleTest, TheSquareAndMarketTabsShowTheDecorationPanelWithTheirTypes) {
  LoadTown(100);
  auto* popup = OpenPopup<Popup_Remodeling>("Remodeling");
  ASSERT_NE(popup, nullptr);
  auto* deco = popup->_remodelingDecoPanel ? popup->_remodelingDecoPanel->GetComponent<RemodelingDecoPanel>() : nullptr;
  ASSERT_NE(deco, nullptr);
  struct Case {
    const char* category;
    size_t types;
  };
  // Presses go through the interface as real touches, so the test waits for the opening's touch
  // block to be lifted.
  ASSERT_TRUE(RunUntil([] { return !Managers::Game().IsTouchBlock(); }, 5));
  const std::string container = "Popup_Remodeling/Container/";
  // The EXPECT reports which path failed and why; the returned bool lets the caller stop at once
  // with ASSERT_TRUE.
  const auto press = [](const std::string& path) {
    const engine::ui::PressResult pressed = engine::ui::Press(path);
    EXPECT_TRUE(pressed) << path << ": " << pressed.Describe();
    return static_cast<bool>(pressed);
  };
  for (const Case& c : {Case{Popup_Remodeling::kSquare, 7}, Case{Popup_Remodeling::kFoodmarket, 5}}) {
    // The tabs and every type box take a press at their centre, as a finger gives it.
    ASSERT_TRUE(press(container + "Category_" + c.category));
    RunFrames(2);
    EXPECT_TRUE(Active(popup->_remodelingDecoPanel)) << c.category;
    EXPECT_FALSE(Active(popup->_remodelingPanel)) << c.category;
    // The active boxes are gathered first, so the presses below do not act on the list while it is
    // being walked.
    std::vector<Box_RemodelingDecoTap*> shown;
    for (const auto& box : deco->BoxTapList())
      if (box && box->IsActivated) shown.push_back(box.Get());
    EXPECT_EQ(shown.size(), c.types) << c.category;
    for (Box_RemodelingDecoTap* box : shown) {
      const std::string name = box->gameObject()->name();
      ASSERT_TRUE(press(container + "RemodelingDecoPanel/Panel_List/Content/" + name));
      EXPECT_TRUE(Active(deco->_panelDetail)) << name;
      ASSERT_TRUE(RunUntil([] { return !Managers::Game().IsTouchBlock(); }, 5));  // the camera's move
      // Going back to the list is needed before the next round, as the next box is pressed there.
      ASSERT_TRUE(press(container + "RemodelingDecoPanel/Btn_Prev"));
      EXPECT_TRUE(Active(deco->_panelList)) << name;
    }
  }
  ASSERT_TRUE(press(container + "Category_" + Popup_Remodeling::kRemodeling));
  EXPECT_FALSE(Active(popup->_remodelingDecoPanel));
}

TEST_F(RemodelCycleTest, ThePopupsChurDisplayFollowsTheWalletWhileItIsOpen) {
  LoadTown(100);
  auto* popup = OpenPopup<Popup_Remodeling>("Remodeling");
  ASSERT_NE(popup, nullptr);
  const BigNumber before = Managers::Game().Chur();
  EXPECT_EQ(popup->_churTMP->text(), TranslateHandler::ConvertValue(before));
  // No frame runs between the change and the check, so the text has to follow the wallet's change
  // itself. The two changes leave 250 - 100 = 150 above the start.
  Managers::Game().GainMoney(MoneyType::Chur, BigNumber(250), "Test", nullptr, false);
  EXPECT_EQ(popup->_churTMP->text(), TranslateHandler::ConvertValue(before + BigNumber(250)));
  Managers::Game().UseMoney(MoneyType::Chur, BigNumber(100), "Test");
  EXPECT_EQ(popup->_churTMP->text(), TranslateHandler::ConvertValue(before + BigNumber(150)));
}

TEST_F(RemodelCycleTest, APremiumRemodelResetsTheTownAndTheFeverPaysCoinsAndTripleChurASecondAfterTheResult) {
  LoadTown();
  RemodelingPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->_rewardValueTMP->text(), Chur(500));
  panel->OnRemodeling(true);
  auto* confirm = Managers::UI().ShowPopup<Popup_Remodeling_Confirm>("Remodeling_Confirm");
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Confirm"); }, 2));
  EXPECT_TRUE(Active(confirm->_premiumPanel));
  EXPECT_FALSE(Active(confirm->_defaultPanel));
  // The premium reward is three times the panel's: 3 x 500 = 1500.
  EXPECT_EQ(confirm->_churTMP->text(), Chur(1500));
  const BigNumber churBefore = Managers::Game().Chur();
  // An amount other than 0, so that the reset of the coins can be seen further down.
  Managers::Game().SetCoin(BigNumber(12345));

  confirm->OnConfirm();
  // Nothing is reset before the server has taken the diamonds.
  EXPECT_EQ(DataFinder::Cookware().FindClientCookwareBy("Cookware_Cauldron")->CookwareLv, 30);
  ASSERT_TRUE(RunUntil([] { return Managers::Remodeling().IsResetting(); }, 5));
  // The remodel used up the whole balance, so the server's ledger stands at 0.
  EXPECT_EQ(Ledger().Balance(account), 0);
  // The spend carried the player row to the server.
  const auto stored = server->store().LoadDumps(account, {"Player"});
  ASSERT_EQ(stored.size(), 1u);
  // The count is still 1 in the stored row: the remodel is counted with the credit and not with
  // the spend.
  EXPECT_NE(stored[0].data.find("\"Count_Remodeling\":1"), std::string::npos) << stored[0].data.substr(0, 300);
  // The pending mark is saved before the stations are given up.
  EXPECT_TRUE(player().IsRemodelingReward);
  // The tripled amount is what gets saved, so a restart pays the premium reward without knowing
  // which kind was chosen.
  EXPECT_EQ(player().SavedRemodelingRewardValue, "1500");
  const std::string saved = SavedPlayerDump();
  EXPECT_NE(saved.find("\"IsRemodelingReward\":true"), std::string::npos) << saved.substr(0, 400);
  EXPECT_NE(saved.find("\"SavedRemodelingRewardValue\":\"1500\""), std::string::npos);
  for (const auto& row : Managers::Data().Client_CookwareList) EXPECT_EQ(row->CookwareLv, 1);
  for (const auto& row : Managers::Data().Client_CookwareDecoMissionList) {
    EXPECT_FALSE(row->IsFound);
    EXPECT_EQ(row->CurMission, "Mission_01");
    EXPECT_EQ(row->CurCount, 0);
  }
  EXPECT_EQ(Managers::Game().Coin(), BigNumber(0));
  // The coins were set to 0 by the reset, and that must not appear in the audit as a currency
  // movement.
  for (const auto& line : ServerManager::AuditLines()) EXPECT_EQ(line.data.find("Coin"), std::string::npos) << line.data;
  EXPECT_EQ(Reported("Play_Remodeling:1"), 1);
  EXPECT_EQ(Reported("Remodel_CookwareLv:100"), 1);
  EXPECT_EQ(EventCount("Play_Remodeling"), 1);
  // These values come from the levels before the reset, sum 100 and highest 30, so they have to be
  // read before the stations fall to level 1.
  EXPECT_EQ(EventCount("Remodel_LevelSum"), 100);
  EXPECT_EQ(EventCount("Remodel_LevelMax"), 30);

  // The town reloads; 0.3 s after the end step the fever opens.
  ASSERT_TRUE(RunUntil([] { return !Managers::Remodeling().IsResetting(); }, 15));
  EXPECT_TRUE(player().IsRemodelingReward);
  // Touches stay blocked between the reload and the fever, so nothing can be pressed in the gap.
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Remodeling_Fever"));
  RunFor(0.35);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Remodeling_Fever"));
  Popup_Remodeling_Fever* fever = WaitForFever();
  ASSERT_NE(fever, nullptr);
  // Taken after the reload on purpose: the fever pays by the income of the reset stations, not by
  // that of the levels given up.
  const BigNumber sixMinutes = Managers::Cookware().GetCookwarePricePerMin() * BigNumber(6);
  ASSERT_GT(sixMinutes, BigNumber(0));
  Listen();
  // Drops what the remodel reported, so the counts below belong to the fever alone.
  reports.clear();
  Break(fever, 10, 2);  // a broken balloon takes no second touch
  EXPECT_TRUE(fever->IsComplete());
  EXPECT_GT(fever->PlayTime(), 0) << "ten breaks end the fever before the time";
  EXPECT_EQ(fever->CoinValue(), sixMinutes * BigNumber(10));
  // Outside the tutorial each break reports a 1 and the end adds one report of 10. Twenty touches
  // on ten balloons must still give ten.
  EXPECT_EQ(Reported("Fever_Balloon:1"), 10);
  EXPECT_EQ(Reported("Fever_Balloon:10"), 1);

  ASSERT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Fever_Complete"); }, 3));
  RunFrames(3);
  auto* result = Instance("Popup_Remodeling_Fever_Complete")->GetComponent<Popup_Remodeling_Fever_Complete>();
  EXPECT_EQ(result->_balloonCountTMP->text(), "10/10");
  EXPECT_EQ(result->_coinTMP->text(), "<sprite=0> " + TranslateHandler::ConvertValue(sixMinutes * BigNumber(10)));
  EXPECT_EQ(result->_churTMP->text(), "<sprite=4> " + TranslateHandler::ConvertValue(BigNumber(1500)));

  engine::platform::Analytics::Clear();
  reports.clear();
  // The second confirmation falls into the waiting second. The exact sums checked after the credit
  // would be too high if it paid again.
  result->OnConfirm();
  result->OnConfirm();  // once only
  RunFor(0.5);
  // Until the currencies are credited, the remodel's step stays unapplied.
  EXPECT_EQ(Managers::Game().Coin(), BigNumber(0));
  EXPECT_TRUE(player().IsRemodelingReward);
  EXPECT_EQ(player().Count_Remodeling, 1);
  EXPECT_EQ(player().Count_DailyRemodelingable, 5);
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Remodeling_Fever"));
  // Together with the 0.5 s before, 1.1 s have passed, just beyond the credit.
  RunFor(0.6);
  EXPECT_EQ(Managers::Game().Coin(), sixMinutes * BigNumber(10));
  EXPECT_EQ(Managers::Game().Chur(), churBefore + BigNumber(1500));
  EXPECT_FALSE(player().IsRemodelingReward);
  EXPECT_EQ(player().SavedRemodelingRewardValue, "0");
  EXPECT_EQ(player().Count_Remodeling, 2);
  // One of the five daily remodels is used now, at the credit, in the same step that raises the
  // total from 1 to 2.
  EXPECT_EQ(player().Count_DailyRemodelingable, 4);
  // The amount held in memory is emptied along with the saved text; either one left over could
  // open the fever again.
  EXPECT_EQ(Managers::Remodeling().RemodelingReward(), BigNumber(0));
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  EXPECT_EQ(Reported("Remodel:1"), 1);
  // The event name takes the count after the credit, which is 2, so it is 02 and not 01.
  EXPECT_EQ(engine::platform::Analytics::Count("Play_Remodeling_02"), 1);
  const std::string after = SavedPlayerDump();
  EXPECT_NE(after.find("\"Count_Remodeling\":2"), std::string::npos);

  // No second fever for the same reward.
  Managers::Remodeling().StartRemodelingFever();
  RunFor(0.5);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Remodeling_Fever"));

  // The panel now cools down for half an hour less the time passed; the advert ends it.
  RunFor(2);
  panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Active(panel->_remodelBtn));
  EXPECT_FALSE(Active(panel->_premiumBtn));
  EXPECT_TRUE(Active(panel->_timerObject));
  const int remaining = panel->Keeper()->RemainingTime();
  // Half an hour is 1800 s. Only a few seconds have run since the credit, so the rest must lie
  // below 1800 but less than 20 s under it.
  EXPECT_LT(remaining, 1800);
  EXPECT_GT(remaining, 1780);
  EXPECT_EQ(panel->_timeTMP->text(), TimeManager::ConvertTimeText(static_cast<int64_t>(remaining)));
  Managers::IAP().Apply_RemoveAD = true;  // the advert is granted at once
  panel->OnSkipTimer();
  ASSERT_TRUE(RunUntil([] { return Shown("Popup_RemodelingSkipTime"); }, 2));
  Instance("Popup_RemodelingSkipTime")->GetComponent<Popup_RemodelingSkipTime>()->OnViewAD();
  // Leaves time for the granted advert to close its popup and for the panel to change from the
  // timer back to its buttons.
  RunFor(1.1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("RemodelingSkipTime"));
  EXPECT_TRUE(Active(panel->_remodelBtn));
  EXPECT_TRUE(Active(panel->_premiumBtn));
  EXPECT_FALSE(Active(panel->_timerObject));
}

}  // namespace
