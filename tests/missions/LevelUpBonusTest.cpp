// The level-up bonus popup in the town against the in-process local server: the offers of the
// level's row, the one free pick before the popup can close, the advert offers after it, a taken
// column that cannot be chosen, the close's diamonds with the unchanged record list, the
// follow-ups by level and the one-time starter-package offer; a forced close only closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "missions/levelup/Box_LevelUpBonus.h"
#include "missions/levelup/Popup_LevelUpBonus.h"
#include "server/IAPManager.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_LevelUpBonus.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "support/AccumulationProbe.h"
#include "support/SignedInServerFixture.h"

namespace {

class LevelUpBonusTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    for (const char* name : {"CheckError", "OpenContent", "IAPOpen", "GuideDeviceChange", "Shop"})
      StandInPopup::Register(name);
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(2);
    Managers::Tutorial().IsTutorial = false;
    PlayerLogic::GetPlayerInfo();
    ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == kStartBalance; }, 5));
    Player().IsAttendance = true;
    Managers::Resource().Load();
    ASSERT_TRUE(RunUntil([] { return !Managers::Resource().IconAtlasList().empty(); }, 5));
    Managers::Tutorial().ClearTrace();
  }
  void TearDown() override {
    if (Managers::Instance()) {
      Managers::IAP().Apply_RemoveAD = false;
      Managers::Tutorial().SetTraceListener(nullptr);
    }
    SignedInServerTest::TearDown();
  }

  static Json_Client_Player& Player() { return *Managers::Data().PlayerData(); }
  static bool IsOpen(const char* name) { return Managers::UI().IsPopupVisible(name); }
  static bool Owned(const std::string& code) {
    const auto record = DataFinder::Customize().FindClientCustomizeBy(code, false);
    return record && record->Owned;
  }
  static Json_Model_LevelUpBonus Row(int32_t level) { return DataFinder::General().FindModelLevelUpBonusBy(level); }
  static std::string Label(const engine::ui::Text* text) { return text ? text->text() : std::string(); }

  // Opens the popup at the player's level and waits until the offers are out.
  Popup_LevelUpBonus* Open(int32_t level) {
    Player().Level = level;
    Managers::UI().ShowPopup("LevelUpBonus");
    PopupFacility& popups = Managers::UI().Popups();
    engine::GameObject* go = nullptr;
    EXPECT_TRUE(RunUntil([&] { return (go = popups.Instance("Popup_LevelUpBonus")) && go->activeInHierarchy(); }, 2));
    Popup_LevelUpBonus* popup = go ? go->GetComponent<Popup_LevelUpBonus>() : nullptr;
    if (!popup) return nullptr;
    EXPECT_TRUE(Managers::Game().IsTouchBlock()) << "touches wait for the offers";
    EXPECT_FALSE(popup->_confirmBtn->activeSelf());
    EXPECT_TRUE(RunUntil([popup] { return popup->OffersShown(); }, 3));
    RunFrames(2);
    return popup;
  }
  // The free pick of column i (0 left, 1 middle, 2 right), confirmed.
  static void Pick(Popup_LevelUpBonus* popup, int i) {
    popup->Boxes()[static_cast<std::size_t>(i)]->OnSelected();
    popup->TryAcquired();
  }
  // Picks the middle offer and closes; the popup's hide has run.
  void PickAndClose(Popup_LevelUpBonus* popup) {
    Pick(popup, 1);
    popup->TryAcquired();
    RunFrames(PopupFacility::kHideFrames + UIManager::kShowCallbackFrames + 4);
  }
  static int TraceCount(const std::string& line) {
    int n = 0;
    for (const std::string& entry : Managers::Tutorial().Trace())
      if (entry.rfind(line, 0) == 0) ++n;
    return n;
  }
  int64_t ServerBalance() { return Ledger().Balance(account).value_or(-1); }
};

TEST_F(LevelUpBonusTest, EveryLevelFromTwoOffersThreeCostumesOfTheTableWithTheirIcons) {
  std::vector<int32_t> levels;
  for (const Json_Model_LevelUpBonus& row : Managers::Data().Model_LevelUpBonusList) {
    levels.push_back(row.Level);
    for (const std::string& code : {row.Bonus01, row.Bonus02, row.Bonus03}) {
      SCOPED_TRACE(row.Level);
      EXPECT_TRUE(DataFinder::Customize().FindServerCustomizeBy(std::string_view(code))) << code;
      EXPECT_TRUE(Managers::Resource().GetSprite(AtlasType::Icon, code)) << code;
    }
  }
  for (int32_t level = 2; level <= 12; ++level)
    EXPECT_NE(std::find(levels.begin(), levels.end(), level), levels.end()) << level;
}

TEST_F(LevelUpBonusTest, TheLevelsOffersGrowInAndOnlyASelectionConfirmsTheFreePick) {
  testing_support::AccumulationProbe level("Player_Level");
  Popup_LevelUpBonus* popup = Open(4);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(level.Last(), 4) << "the opening reports the level";
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  EXPECT_EQ(Label(popup->_playerLevelTMP), "4");
  EXPECT_TRUE(popup->_confirmBtn->activeSelf());
  EXPECT_TRUE(popup->_contentBtnTMP->gameObject()->activeSelf());
  const std::vector<Box_LevelUpBonus*> boxes = popup->Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  const Json_Model_LevelUpBonus row = Row(4);
  EXPECT_EQ(boxes[0]->CostumeName(), row.Bonus01);
  EXPECT_EQ(boxes[1]->CostumeName(), row.Bonus02);
  EXPECT_EQ(boxes[2]->CostumeName(), row.Bonus03);
  for (Box_LevelUpBonus* box : boxes) {
    EXPECT_EQ(box->_icon->sprite, "Icon_" + box->CostumeName());
    EXPECT_EQ(box->transform().localScale().x, 1.0f);
    EXPECT_TRUE(box->_particle->IsAlive()) << "an offer that can be taken sparkles";
    EXPECT_FALSE(Owned(box->CostumeName()));
  }

  // No selection: confirming and the back key do nothing.
  popup->TryAcquired();
  engine::TouchInjector::BackKey();
  RunFrames(PopupFacility::kHideFrames + 2);
  EXPECT_TRUE(IsOpen("LevelUpBonus"));
  EXPECT_FALSE(popup->IsAcquiredFree());
  EXPECT_EQ(ServerBalance(), kStartBalance);

  // Selecting moves the frame; the middle one confirmed is the free pick.
  boxes[0]->OnSelected();
  EXPECT_TRUE(boxes[0]->_selectedObj->activeSelf());
  EXPECT_EQ(popup->_confirmBtn->GetComponent<engine::ui::Image>()->sprite, popup->_greenSprite);
  boxes[1]->OnSelected();
  EXPECT_FALSE(boxes[0]->_selectedObj->activeSelf());
  EXPECT_TRUE(boxes[1]->_selectedObj->activeSelf());
  popup->TryAcquired();
  EXPECT_TRUE(popup->IsAcquiredFree());
  EXPECT_TRUE(Owned(row.Bonus02));
  EXPECT_FALSE(Owned(row.Bonus01));
  EXPECT_FALSE(Owned(row.Bonus03));
  EXPECT_TRUE(boxes[1]->_soldOutObj->activeSelf());
  EXPECT_FALSE(boxes[1]->_selectedObj->activeSelf());
  EXPECT_FALSE(boxes[1]->IsAD());
  EXPECT_TRUE(boxes[0]->IsAD());
  EXPECT_TRUE(boxes[2]->IsAD());
  EXPECT_TRUE(boxes[0]->_adObj->activeSelf());
  EXPECT_FALSE(boxes[1]->_adObj->activeSelf());
  EXPECT_EQ(Label(popup->_confirmBtnTMP), TranslateHandler::ReadText("Button_OK"));
  EXPECT_FALSE(popup->_contentBtnTMP->gameObject()->activeSelf());
  EXPECT_TRUE(IsOpen("LevelUpBonus")) << "the pick itself does not close";
}

TEST_F(LevelUpBonusTest, AnAdvertOfferIsTakenOnlyByAWatchedAdvert) {
  Popup_LevelUpBonus* popup = Open(5);
  ASSERT_NE(popup, nullptr);
  const Json_Model_LevelUpBonus row = Row(5);
  Pick(popup, 1);
  Box_LevelUpBonus* left = popup->Boxes()[0];
  Box_LevelUpBonus* right = popup->Boxes()[2];

  // No advert can be shown: nothing is granted and the offer stays an advert offer.
  left->OnSelected();
  RunFor(2);
  EXPECT_FALSE(Owned(row.Bonus01));
  EXPECT_TRUE(left->IsAD());
  EXPECT_FALSE(left->_soldOutObj->activeSelf());
  EXPECT_FALSE(left->_selectedObj->activeSelf()) << "an advert offer shows no selection frame";

  // A watched advert (the advert-removal benefit pays at once) grants it and marks it taken.
  Managers::IAP().Apply_RemoveAD = true;
  right->OnSelected();
  EXPECT_TRUE(Owned(row.Bonus03));
  EXPECT_TRUE(right->Owned());
  EXPECT_TRUE(right->_soldOutObj->activeSelf());
  EXPECT_FALSE(right->_adObj->activeSelf());
  EXPECT_EQ(right->gameObject()->GetComponent<engine::ui::Image>()->color.r, 0.5f);
  // A taken offer ignores touches.
  popup->Boxes()[1]->OnSelected();
  EXPECT_EQ(popup->CurrentBox(), right);
  // And the left one, now watched, too.
  left->OnSelected();
  EXPECT_TRUE(Owned(row.Bonus01));
  EXPECT_TRUE(IsOpen("LevelUpBonus"));
}

TEST_F(LevelUpBonusTest, ATakenColumnShowsWithoutSparkleOrFloatAndCannotBeChosen) {
  DataFinder::General().FindClientLevelUpBonusBy(6)->Owned02 = true;
  Popup_LevelUpBonus* popup = Open(6);
  ASSERT_NE(popup, nullptr);
  Box_LevelUpBonus* middle = popup->Boxes()[1];
  EXPECT_TRUE(middle->Owned());
  EXPECT_FALSE(middle->_particle->IsAlive());
  ASSERT_TRUE(middle->FloatTweener());
  EXPECT_FALSE(middle->FloatTweener()->IsPlaying());
  EXPECT_TRUE(popup->Boxes()[0]->FloatTweener()->IsPlaying());
  middle->OnSelected();
  EXPECT_EQ(popup->CurrentBox(), nullptr);
  popup->TryAcquired();
  EXPECT_FALSE(popup->IsAcquiredFree());
  // After a pick of another column the taken one stays taken, not an advert offer.
  Pick(popup, 0);
  EXPECT_FALSE(middle->IsAD());
  EXPECT_FALSE(middle->_adObj->activeSelf());
  EXPECT_FALSE(Owned(Row(6).Bonus02)) << "the record's flag grants nothing";
}

TEST_F(LevelUpBonusTest, ClosingAsksTenDiamondsWithTheUnchangedListOnceAndOpensTheNewContentAtLevelTwo) {
  Popup_LevelUpBonus* popup = Open(2);
  ASSERT_NE(popup, nullptr);
  const std::string list = Managers::Data().ListToJsonString(StorableDataType::LevelUpBonus);
  Pick(popup, 1);
  popup->TryAcquired();
  popup->TryAcquired();
  engine::TouchInjector::BackKey();
  ASSERT_TRUE(RunUntil([this] { return ServerBalance() == kStartBalance + 10; }, 5));
  RunFor(1);
  EXPECT_EQ(ServerBalance(), kStartBalance + 10) << "one close, one grant";
  EXPECT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == kStartBalance + 10; }, 5));
  const auto dumps = server->store().LoadDumps(account, {"LevelUpBonus"});
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].data, list) << "the popup never writes the level-up records";
  EXPECT_FALSE(IsOpen("LevelUpBonus"));
  // The grant carries the player row with the bonus closed, and the device clears it once paid.
  const auto players = server->store().LoadDumps(account, {"Player"});
  ASSERT_EQ(players.size(), 1u);
  EXPECT_NE(players[0].data.find(R"("LevelUpBonus_Level":0)"), std::string::npos);
  EXPECT_EQ(Player().LevelUpBonus_Level, 0);

  StandInPopup* content = StandInPopup::Find("OpenContent");
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(IsOpen("OpenContent"));
  ASSERT_EQ(content->initCalls.size(), 1u);
  EXPECT_EQ(content->InitArgs<int>(0), std::tuple{1});
  EXPECT_EQ(TraceCount("NextTutorial false"), 0) << "no lesson at level 2";
}

TEST_F(LevelUpBonusTest, EachLevelRunsItsFollowUp) {
  struct Case {
    int32_t level;
    bool nextStep;  // the next tutorial step is asked for and every popup closes
  };
  const Case cases[] = {{2, false}, {3, true}, {4, true}, {5, true}, {6, true}, {7, false}, {8, true}, {9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Player().IAP_Open_FirstStarterPack = true;  // the package offer apart
    // No lesson is due, so the only ask is the follow-up's own (a started lesson asks again).
    for (auto& line : Managers::Data().Client_TutorialList) line->Clear = true;
    Managers::UI().IsEventNotice = true;
    bool noticeFlagAtStep = true;
    Managers::Tutorial().SetTraceListener([&](const std::string& line) {
      if (line.rfind("NextTutorial false", 0) == 0) noticeFlagAtStep = Managers::UI().IsEventNotice;
    });
    Managers::Tutorial().ClearTrace();
    Popup_LevelUpBonus* popup = Open(c.level);
    ASSERT_NE(popup, nullptr);
    Managers::UI().ShowPopup("Shop");
    RunFrames(PopupFacility::kShowFrames + 2);
    PickAndClose(popup);
    EXPECT_EQ(TraceCount("NextTutorial false"), c.nextStep ? 1 : 0);
    EXPECT_EQ(IsOpen("Shop"), !c.nextStep) << "the step closes every popup";
    EXPECT_EQ(IsOpen("OpenContent"), c.level == 2);
    if (c.nextStep) {
      EXPECT_EQ(noticeFlagAtStep, c.level != 3) << "at 3 the event notice may show again, before the step";
    }
    EXPECT_FALSE(IsOpen("IAPOpen"));
    Managers::Tutorial().SetTraceListener(nullptr);
    Managers::UI().ForcedHideAllPopup();
    RunFrames(PopupFacility::kHideFrames + 2);
  }
}

TEST_F(LevelUpBonusTest, TheStarterPackageIsOfferedOnceAndOnlyWhileItHasAPurchaseLeft) {
  const auto package = DataFinder::Shop().FindClientShopPackageBy(Popup_LevelUpBonus::kStarterPackage);
  ASSERT_TRUE(package);
  // Bought already: no offer, the flag stays clear.
  package->Buy = 0;
  PickAndClose(Open(7));
  EXPECT_FALSE(IsOpen("IAPOpen"));
  EXPECT_FALSE(Player().IAP_Open_FirstStarterPack);

  // One purchase left: offered on package 1000, the flag set and saved.
  package->Buy = 1;
  PickAndClose(Open(9));
  StandInPopup* offer = StandInPopup::Find("IAPOpen");
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(IsOpen("IAPOpen"));
  ASSERT_EQ(offer->initCalls.size(), 1u);
  EXPECT_EQ(std::get<0>(offer->InitArgs<int32_t, std::function<void()>>(0)), 1000);
  EXPECT_TRUE(Player().IAP_Open_FirstStarterPack);
  EXPECT_NE(Managers::Data().ListToJsonString(StorableDataType::Player).find(R"("IAP_Open_FirstStarterPack":true)"),
            std::string::npos);
  offer->Close();
  RunFrames(PopupFacility::kHideFrames + 2);

  // Never again.
  PickAndClose(Open(10));
  EXPECT_FALSE(IsOpen("IAPOpen"));
  EXPECT_EQ(offer->initCalls.size(), 1u);
}

TEST_F(LevelUpBonusTest, TheStarterPackagesFlagGoesWithTheClaimAndAnOfferCutBeforeItShowedOpensAtTheNextStart) {
  const auto package = DataFinder::Shop().FindClientShopPackageBy(Popup_LevelUpBonus::kStarterPackage);
  ASSERT_TRUE(package);
  package->Buy = 1;
  package->State = 0;
  PickAndClose(Open(2));
  ASSERT_TRUE(RunUntil([this] { return ServerBalance() == kStartBalance + 10; }, 5));
  // The server's player row, from the claim, holds the flag: a later start takes it as it is.
  const auto dumps = server->store().LoadDumps(account, {"Player"});
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NE(dumps[0].data.find(R"("IAP_Open_FirstStarterPack":true)"), std::string::npos) << dumps[0].data;
  StandInPopup* offer = StandInPopup::Find("IAPOpen");
  ASSERT_NE(offer, nullptr);
  ASSERT_EQ(offer->initCalls.size(), 1u);

  // Cut before the offer marked the package offered: the next start opens the offer, once.
  Managers::UI().ForcedHideAllPopup();
  RunFrames(PopupFacility::kHideFrames + 2);
  Popup_LevelUpBonus::ResumePending();
  RunFrames(PopupFacility::kShowFrames + UIManager::kShowCallbackFrames + 2);
  ASSERT_EQ(offer->initCalls.size(), 2u);
  EXPECT_EQ(std::get<0>(offer->InitArgs<int32_t, std::function<void()>>(1)), 1000);
  // Shown (offered) or bought: nothing opens again.
  Managers::UI().ForcedHideAllPopup();
  RunFrames(PopupFacility::kHideFrames + 2);
  package->State = 1;
  Popup_LevelUpBonus::ResumePending();
  RunFrames(PopupFacility::kShowFrames + UIManager::kShowCallbackFrames + 2);
  EXPECT_EQ(offer->initCalls.size(), 2u);
  package->State = 0;
  package->Buy = 0;
  Popup_LevelUpBonus::ResumePending();
  RunFrames(PopupFacility::kShowFrames + UIManager::kShowCallbackFrames + 2);
  EXPECT_EQ(offer->initCalls.size(), 2u);
}

TEST_F(LevelUpBonusTest, AForcedCloseOnlyClosesAndGivesTouchesBack) {
  Player().Level = 3;
  Managers::UI().ShowPopup("LevelUpBonus");
  RunFrames(PopupFacility::kShowFrames + 2);
  engine::GameObject* go = Managers::UI().Popups().Instance("Popup_LevelUpBonus");
  ASSERT_NE(go, nullptr);
  auto* popup = go->GetComponent<Popup_LevelUpBonus>();
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  popup->ForcedHide();
  RunFor(3);
  EXPECT_FALSE(IsOpen("LevelUpBonus"));
  EXPECT_FALSE(Managers::Game().IsTouchBlock()) << "the block ends with the popup";
  EXPECT_EQ(TraceCount("NextTutorial false"), 0);
  EXPECT_FALSE(IsOpen("IAPOpen"));
  EXPECT_EQ(ServerBalance(), kStartBalance);

  // Forced after the pick: still nothing but the close.
  popup = Open(3);
  ASSERT_NE(popup, nullptr);
  Pick(popup, 1);
  popup->ForcedHide();
  RunFor(2);
  EXPECT_FALSE(IsOpen("LevelUpBonus"));
  EXPECT_EQ(TraceCount("NextTutorial false"), 0);
  EXPECT_FALSE(IsOpen("IAPOpen"));
  EXPECT_EQ(ServerBalance(), kStartBalance);
  // A new opening of the same level keeps its free pick: the costume taken is not given again.
  popup = Open(3);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsAcquiredFree());
  EXPECT_EQ(popup->Boxes().size(), 3u);
  EXPECT_TRUE(popup->Boxes()[1]->Owned());
  EXPECT_TRUE(popup->Boxes()[0]->IsAD());
}

TEST_F(LevelUpBonusTest, ABonusAQuitLeftOpenOpensAgainAtTheNextStartUntilItsDiamondsArePaid) {
  const Json_Model_LevelUpBonus row = Row(2);
  // Quit before the free pick: the town's start shows it again, from the start.
  Player().Level = 2;
  Player().LevelUpBonus_Level = 2;
  Player().LevelUpBonus_Step = 0;
  Popup_LevelUpBonus::ResumePending();
  PopupFacility& popups = Managers::UI().Popups();
  ASSERT_TRUE(RunUntil([] { return IsOpen("LevelUpBonus"); }, 3));
  auto* popup = popups.Instance("Popup_LevelUpBonus")->GetComponent<Popup_LevelUpBonus>();
  ASSERT_TRUE(RunUntil([popup] { return popup->OffersShown(); }, 3));
  EXPECT_FALSE(popup->IsAcquiredFree());
  Pick(popup, 1);
  EXPECT_EQ(Player().LevelUpBonus_Step, Popup_LevelUpBonus::kStepPicked) << "the pick is kept at once";
  EXPECT_TRUE(Owned(row.Bonus02));

  // Quit after the pick: shown again with the pick taken, so no second free costume.
  popup->ForcedHide();
  RunFor(1);
  Popup_LevelUpBonus::ResumePending();
  ASSERT_TRUE(RunUntil([] { return IsOpen("LevelUpBonus"); }, 3));
  ASSERT_TRUE(RunUntil([popup] { return popup->OffersShown(); }, 3));
  EXPECT_TRUE(popup->IsAcquiredFree());
  EXPECT_TRUE(popup->Boxes()[1]->Owned());
  EXPECT_TRUE(popup->Boxes()[0]->IsAD() && popup->Boxes()[2]->IsAD());
  EXPECT_EQ(Label(popup->_confirmBtnTMP), TranslateHandler::ReadText("Button_OK"));
  popup->TryAcquired();
  ASSERT_TRUE(RunUntil([this] { return ServerBalance() == kStartBalance + 10; }, 5));
  ASSERT_TRUE(RunUntil([] { return Player().LevelUpBonus_Level == 0; }, 5));
  EXPECT_TRUE(IsOpen("OpenContent")) << "its follow-up ran";

  // Closed, paid and cleared: nothing opens again.
  Managers::UI().ForcedHideAllPopup();
  RunFor(1);
  Popup_LevelUpBonus::ResumePending();
  RunFor(2);
  EXPECT_FALSE(IsOpen("LevelUpBonus"));
  EXPECT_EQ(ServerBalance(), kStartBalance + 10);
}

TEST_F(LevelUpBonusTest, ABonusClosedWhoseDiamondsNeverCameAsksThemAgainOnlyAndIsPaidOnce) {
  Player().Level = 4;
  Player().LevelUpBonus_Level = 4;
  Player().LevelUpBonus_Step = Popup_LevelUpBonus::kStepClosed;
  // The next start uploads the records first: the server holds the level reached.
  UploadRecords();
  Popup_LevelUpBonus::ResumePending();
  ASSERT_TRUE(RunUntil([this] { return ServerBalance() == kStartBalance + 10; }, 5));
  ASSERT_TRUE(RunUntil([] { return Player().LevelUpBonus_Level == 0; }, 5));
  EXPECT_FALSE(IsOpen("LevelUpBonus")) << "its follow-ups ran when it closed";
  EXPECT_EQ(TraceCount("NextTutorial false"), 0);

  // Asked again for the same level, the server pays nothing more, and the bonus is done.
  Player().LevelUpBonus_Level = 4;
  Player().LevelUpBonus_Step = Popup_LevelUpBonus::kStepClosed;
  Popup_LevelUpBonus::ResumePending();
  ASSERT_TRUE(RunUntil([] { return Player().LevelUpBonus_Level == 0; }, 5));
  EXPECT_EQ(ServerBalance(), kStartBalance + 10);
  // A bonus a later level-up has passed is dropped.
  Player().LevelUpBonus_Level = 3;
  Popup_LevelUpBonus::ResumePending();
  EXPECT_EQ(Player().LevelUpBonus_Level, 0);
}

}  // namespace
