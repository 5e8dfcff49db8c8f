// The opening lesson in the shipped town: the player's arrival ending in the first dialogue, the
// pocket bubble and popup, the restores of a replayed range (addressed by key, whatever the list
// order), the waits of steps 02 and 05 after a reset, step 29's condition and step 07's full end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "support/SignedInServerFixture.h"

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/io/Preferences.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/MissionDataHandler.h"
#include "engine/core/GameObject.h"
#include "missions/TutorialController.h"
#include "missions/TutorialManager.h"
#include "missions/pocket/Speech_Tutorial.h"
#include "missions/popups/Popup_Tutorial_FindPocket.h"
#include "missions/steps/Tutorial_02.h"
#include "missions/steps/Tutorial_05.h"
#include "missions/steps/Tutorial_07.h"
#include "missions/steps/Tutorial_29.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_PlayerInventory.h"
#include "state/records/Json_Client_Tutorial.h"
#include "world/CharacterManager.h"
#include "world/DialogManager.h"
#include "world/camera/CameraController.h"
#include "world/characters/Player.h"
#include "world/dialog/DialogPanel.h"
#include "world/npc/NPC_FoodMarket.h"
#include "world/npc/NPC_FoodMarketDesk.h"

namespace {

class OpeningLessonTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    playsOpeningLesson = true;
  }
  // The town, as the loading screen enters it.
  void LoadTown() {
    Managers::Scene().CurrentSceneType = SceneType::Main;
    LoadTownWithBalance();
  }
  void TearDown() override {
    if (Managers::Instance()) {
      Managers::Tutorial().IsTutorial = false;
      Managers::Tutorial().TutorialQueue.clear();
    }
    SignedInServerTest::TearDown();
  }

  // Lines with an Index below end are clear (as saved); the others are not.
  static void ClearBelow(int end) {
    for (const auto& record : Managers::Data().Client_TutorialList) {
      record->Clear = record->Index < end;
      record->FromSave = true;
    }
  }
  // The lines of the given steps clear (as saved), every other line not.
  static void ClearSteps(std::initializer_list<std::string_view> steps) {
    const GeneralDataHandler& general = DataFinder::General();
    for (const auto& record : Managers::Data().Client_TutorialList) {
      record->Clear = false;
      record->FromSave = true;
    }
    for (std::string_view step : steps)
      for (int line = 0;; ++line) {
        auto record = general.FindClientTutorialCodeNameBy(fmt::format("Tutorial_{}_Content_{:02}", step, line));
        if (!record) break;
        record->Clear = true;
      }
  }
  static void SetLine(const std::string& code, bool clear) {
    auto record = DataFinder::General().FindClientTutorialCodeNameBy(code);
    ASSERT_NE(record, nullptr) << code;
    record->Clear = clear;
  }
  static bool LineClear(const std::string& code) {
    auto record = DataFinder::General().FindClientTutorialCodeNameBy(code);
    return record && record->Clear;
  }
  static bool Talking() {
    DialogPanel* panel = Managers::Dialog().Panel.Get();
    if (!panel) return false;
    for (const auto& place : panel->SpeakerObjects)
      if (place && place->activeInHierarchy()) return true;
    return false;
  }
  template <class Step>
  static Step* StepOf() {
    TutorialController* controller = Managers::Tutorial().Controller.Get();
    return controller ? controller->gameObject()->GetComponent<Step>() : nullptr;
  }
  static std::string CurrentStep() {
    TutorialController* controller = Managers::Tutorial().Controller.Get();
    TutorialBase* step = controller ? controller->CurrentTutorial() : nullptr;
    return step ? step->TutorialNum() : "";
  }
  static engine::Vector3 CameraAt() { return Managers::Game().Camera.Get()->transform().position(); }
  static std::shared_ptr<Json_Client_PlayerInventory> Row(const char* code) {
    return DataFinder::General().FindClientPlayerInventoryCodeNameBy(code);
  }
};

TEST_F(OpeningLessonTest, ANewAccountArrivesByBusAndTheBusStartsTheFirstDialogue) {
  LoadTown();
  ASSERT_TRUE(RunUntil([] { return CurrentStep() == "00"; }, 5));
  EXPECT_TRUE(Managers::Tutorial().IsTutorial);
  EXPECT_FALSE(Talking());
  // The bus drives in (after 1 s, for 2 s), the pair gets off 0.5 s apart, and 0.5 s after the bus
  // hides the queued dialogue plays its first line.
  ASSERT_TRUE(RunUntil([] { return Talking(); }, 8));
  EXPECT_TRUE(LineClear("Tutorial_00_Content_00"));
  EXPECT_FALSE(LineClear("Tutorial_00_Content_01"));
  ::Player* player = Managers::Character().Player.Get();
  ASSERT_NE(player, nullptr);
  const engine::Vector3 at = player->transform().position();
  EXPECT_NEAR(at.x, -44 - 4 - 3, 0.01);
  EXPECT_NEAR(at.y, -9 - 6 + 1, 0.01);
}

TEST_F(OpeningLessonTest, ThePocketBubbleTakesATouchOnlyOnceItsFindShowsAndNoPopupIsOpen) {
  playsOpeningLesson = false;
  LoadTown();
  RunFor(1);
  ::Player* player = Managers::Character().Player.Get();
  ASSERT_NE(player, nullptr);
  Speech_Tutorial* bubble = player->_speechTutorial.Get();
  ASSERT_NE(bubble, nullptr);
  EXPECT_FALSE(bubble->gameObject()->activeSelf());

  player->StartTutorial_Speech("Stamp");
  EXPECT_FALSE(Managers::Game().Camera.Get()->CanDragMove);
  RunFor(0.5);
  bubble->Selected();  // still searching
  EXPECT_FALSE(Managers::UI().IsPopupVisible(Popup_Tutorial_FindPocket::kName));
  EXPECT_TRUE(bubble->gameObject()->activeSelf());

  player->Find_Speech();
  RunFor(0.5);
  EXPECT_FALSE(bubble->IsTouchable());  // the glass still moves
  ASSERT_TRUE(RunUntil([&] { return bubble->IsTouchable(); }, 2));

  StandInPopup::Register("Probe");
  Managers::UI().ShowPopup("Probe");
  RunFrames(2);
  ASSERT_TRUE(Managers::UI().AnyPopupVisible());
  bubble->Selected();
  EXPECT_FALSE(Managers::UI().IsPopupVisible(Popup_Tutorial_FindPocket::kName));
  Managers::UI().ForcedHideAllPopup();
  ASSERT_TRUE(RunUntil([] { return !Managers::UI().AnyPopupVisible(); }, 2));

  bubble->Selected();
  RunFrames(2);
  EXPECT_TRUE(Managers::UI().IsPopupVisible(Popup_Tutorial_FindPocket::kName));
  EXPECT_FALSE(bubble->gameObject()->activeSelf());
}

TEST_F(OpeningLessonTest, ThePocketPopupClosesOnlyAfterItsEntryAndThenGivesOneRecipePieceOnce) {
  playsOpeningLesson = false;
  LoadTown();
  RunFor(1);
  Row("RecipePiece_01")->value = "0";
  auto* popup = Managers::UI().ShowPopup<Popup_Tutorial_FindPocket>(Popup_Tutorial_FindPocket::kName);
  ASSERT_NE(popup, nullptr);
  popup->Init("Recipe");
  popup->PlaySequence();
  RunFor(0.3);
  popup->OnHide();  // the close button or the back key during the entry
  RunFrames(2);
  EXPECT_TRUE(Managers::UI().IsPopupVisible(Popup_Tutorial_FindPocket::kName));
  EXPECT_EQ(Managers::Game().RecipePiece_01(), 0);

  RunFor(0.4);
  ASSERT_TRUE(popup->IsClosable());
  popup->OnHide();
  popup->OnHide();
  RunFrames(2);
  EXPECT_FALSE(Managers::UI().IsPopupVisible(Popup_Tutorial_FindPocket::kName));
  EXPECT_EQ(Managers::Game().RecipePiece_01(), 1);
}

// A replay of step 03 puts the coins and its station back by their keys: with the fish coins and
// another station listed first, only the "Coin" row and the cauldron change.
TEST_F(OpeningLessonTest, QuittingInsideStepThreeReplaysItWithTheCoinsAndItsStationByKey) {
  DataManager& data = Managers::Data();
  ClearBelow(131);
  auto& inventory = data.Client_PlayerInventoryList;
  std::rotate(inventory.begin(), inventory.begin() + 2, inventory.end());  // FishCoin first
  auto& stations = data.Client_CookwareList;
  std::rotate(stations.begin(), stations.begin() + 1, stations.end());  // the cauldron last
  Row("Coin")->value = "500";
  Row("FishCoin")->value = "7";
  auto cauldron = DataFinder::Cookware().FindClientCookwareBy("Cookware_Cauldron");
  cauldron->IsFound = true;
  cauldron->CookwareLv = 2;
  stations.front()->CookwareLv = 4;

  LoadTown();
  ASSERT_TRUE(RunUntil([] { return CurrentStep() == "03"; }, 5));
  EXPECT_EQ(Row("Coin")->value, "0");
  EXPECT_EQ(Row("FishCoin")->value, "7");
  EXPECT_EQ(cauldron->CookwareLv, 1);
  EXPECT_EQ(stations.front()->CookwareLv, 4);
  EXPECT_FALSE(LineClear("Tutorial_03_Content_00"));
  EXPECT_TRUE(LineClear("Tutorial_02_Content_07"));
  ASSERT_TRUE(RunUntil([] { return Talking(); }, 3));
  EXPECT_TRUE(LineClear("Tutorial_03_Content_00"));
}

TEST_F(OpeningLessonTest, StepTwoAfterAResetWaitsThreeSecondsBeforeTheCameraMoves) {
  ClearBelow(121);  // the pocket lesson half done: its range replays, steps 00 and 01 stay done
  LoadTown();
  ASSERT_TRUE(RunUntil([] { return CurrentStep() == "02"; }, 5));
  EXPECT_EQ(Row("RecipePiece_01")->value, "0");
  RunFor(0.2);
  const engine::Vector3 start = CameraAt();
  EXPECT_NEAR(start.x, -43, 0.01);
  EXPECT_NEAR(start.y, 29, 0.01);
  RunFor(2.6);
  EXPECT_NEAR(CameraAt().x, -43, 0.01);
  EXPECT_FALSE(Talking());
  ASSERT_TRUE(RunUntil([] { return Talking(); }, 1.5));
  // 3 above the player at (-52, 23).
  EXPECT_NEAR(CameraAt().x, -52, 0.01);
  EXPECT_NEAR(CameraAt().y, 26, 0.01);
}

TEST_F(OpeningLessonTest, StepFiveInTheNormalCourseStartsItsDialogueAtOnce) {
  playsOpeningLesson = false;
  LoadTown();
  RunFor(1);
  auto* step = StepOf<Tutorial_05>();
  ASSERT_NE(step, nullptr);
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.StartTutorial(step, false);
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::GetFurnitureCoin));
  RunFor(1.4);
  EXPECT_FALSE(Talking());
  ASSERT_TRUE(RunUntil([] { return Talking(); }, 0.3));
}

TEST_F(OpeningLessonTest, StepFiveAfterAResetWaitsForTheSaleThatTakesItsKey) {
  playsOpeningLesson = false;
  LoadTown();
  RunFor(1);
  auto* step = StepOf<Tutorial_05>();
  ASSERT_NE(step, nullptr);
  TutorialManager& tutorial = Managers::Tutorial();
  Managers::Data().PlayerData()->Level = 4;
  tutorial.StartTutorial(step, true);
  EXPECT_EQ(Managers::Data().PlayerData()->Level, 1);
  ASSERT_TRUE(RunUntil([&] { return tutorial.ContainsKey(TutorialKey::GetFurnitureCoin); }, 2));
  RunFor(3);
  EXPECT_FALSE(Talking());
  // The station's sale with the key: it takes the key and moves the step on.
  tutorial.DeleteKey(TutorialKey::GetFurnitureCoin);
  tutorial.NextTutorial(false);
  RunFor(1.4);
  EXPECT_FALSE(Talking());
  ASSERT_TRUE(RunUntil([] { return Talking(); }, 0.3));
}

TEST_F(OpeningLessonTest, StepTwentyNineIsDueOnlyWhileTheLevelUpLessonsLastLineIsNotClear) {
  playsOpeningLesson = false;
  LoadTown();
  auto* step = StepOf<Tutorial_29>();
  ASSERT_NE(step, nullptr);
  auto record = DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_07_Content_03");
  ASSERT_NE(record, nullptr);
  record->Clear = false;
  EXPECT_TRUE(step->Condition());
  record->Clear = true;
  EXPECT_FALSE(step->Condition());
  // Everything else of the lesson unclear, 07's last line clear: the start-up check finds no step due.
  ClearBelow(0);
  record->Clear = true;
  TutorialController* controller = Managers::Tutorial().Controller.Get();
  ASSERT_NE(controller, nullptr);
  controller->CheckTutorialClear();
  EXPECT_TRUE(LineClear("Tutorial_29_Content_00"));
  EXPECT_NE(CurrentStep(), "29");
}

TEST_F(OpeningLessonTest, StepSevensEndIsTheFullEndAndTakesEveryKeyWithIt) {
  playsOpeningLesson = false;
  LoadTown();
  RunFor(1);
  auto* step = StepOf<Tutorial_07>();
  ASSERT_NE(step, nullptr);
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.StartTutorial(step, false);
  EXPECT_TRUE(tutorial.ContainsKey(TutorialKey::LevelUp));
  tutorial.AddKey(TutorialKey::Shop);
  engine::PlayerPrefs::SetInt("ShowDeviceGuide", 0);
  StandInPopup::Register("GuideDeviceChange");
  step->Sequence_03();
  RunFrames(2);
  EXPECT_FALSE(tutorial.IsTutorial);
  EXPECT_TRUE(tutorial.Keys().empty());
  EXPECT_TRUE(Managers::UI().IsPopupVisible("GuideDeviceChange"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowDeviceGuide", 0), 1);
}

TEST_F(OpeningLessonTest, StepSevensRestoreOpensLevelTwosClaimsAgainWhereverItsRecordStands) {
  playsOpeningLesson = false;
  LoadTown();
  RunFor(1);
  auto& records = Managers::Data().Client_LevelUpMissionList;
  ASSERT_GE(records.size(), 2u);
  std::rotate(records.begin(), records.begin() + 1, records.end());  // level 2's record last
  auto levelTwo = DataFinder::Mission().FindClientLevelUpMissionBy(2);
  ASSERT_NE(levelTwo, nullptr);
  levelTwo->Complete = "True/False/False/";
  records.front()->Complete = "True/True/True/";
  auto* step = StepOf<Tutorial_07>();
  ASSERT_NE(step, nullptr);
  Managers::Tutorial().StartTutorial(step, true);
  std::string flags = levelTwo->Complete;
  std::transform(flags.begin(), flags.end(), flags.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_EQ(flags.substr(0, 17), "false/false/false") << levelTwo->Complete;
  EXPECT_EQ(records.front()->Complete, "True/True/True/");
}

// A quit in step 04 replays the lesson from step 03 (one range holds steps 03 to 07); step 04,
// reached in the normal course of the replay, restores its records all the same.
TEST_F(OpeningLessonTest, StepFoursRestoreTakesTheFishCoinsTheLevelAndTheDeskBack) {
  ClearSteps({"00", "01", "02", "03"});
  SetLine("Tutorial_04_Content_00", true);
  Row("FishCoin")->value = "35";
  Managers::Data().PlayerData()->Level = 3;
  Managers::Data().PlayerData()->Count_FurnitureDraw = 5;
  LoadTown();
  ASSERT_TRUE(RunUntil([] { return !CurrentStep().empty(); }, 5));
  ASSERT_EQ(CurrentStep(), "03");
  for (const char* line : {"Tutorial_03_Content_00", "Tutorial_03_Content_01", "Tutorial_03_Content_02"})
    SetLine(line, true);
  Managers::Tutorial().TutorialQueue.clear();
  Managers::Tutorial().NextTutorial(false);
  ASSERT_EQ(CurrentStep(), "04");
  EXPECT_DOUBLE_EQ(Managers::Game().FishCoin(), 0);
  EXPECT_EQ(Managers::Data().PlayerData()->Level, 1);
  EXPECT_EQ(Managers::Data().PlayerData()->Count_FurnitureDraw, 0) << "the replayed draws count once";
  EXPECT_TRUE(Managers::Data().Client_PlacementFurnitureList.empty());
  CharacterManager& characters = Managers::Character();
  ASSERT_NE(characters.FoodMarketDesk.Get(), nullptr);
  EXPECT_FALSE(characters.FoodMarketDesk->isActive());
  const engine::Vector3 keeper = characters.FoodMarket->transform().position();
  EXPECT_NEAR(keeper.x, -55.5, 0.01);
  EXPECT_NEAR(keeper.y, 24.5, 0.01);
}

// Quit while step 03 waits for its two upgrades: its lines are all clear by then, so the range
// that replays the lesson must hold them; the restart replays step 03 with its station back at
// level 1 and the coins at 0, not step 04 with the station stuck at level 2.
TEST_F(OpeningLessonTest, AQuitWhileStepThreeWaitsForItsUpgradesReplaysStepThree) {
  ClearSteps({"00", "01", "02", "03"});
  Row("Coin")->value = "380";
  auto cauldron = DataFinder::Cookware().FindClientCookwareBy("Cookware_Cauldron");
  cauldron->IsFound = true;
  cauldron->CookwareLv = 2;
  LoadTown();
  ASSERT_TRUE(RunUntil([] { return !CurrentStep().empty(); }, 5));
  EXPECT_EQ(CurrentStep(), "03");
  EXPECT_EQ(cauldron->CookwareLv, 1);
  EXPECT_EQ(Row("Coin")->value, "0");
  EXPECT_FALSE(LineClear("Tutorial_03_Content_00"));
}

// The lesson cut after its shop draw, then cut again just after the restart's check reset the
// range (its lines saved open, no step's restore run): the start after that knows the range was
// begun, and step 05 puts the draw's furniture and count back before drawing again.
TEST_F(OpeningLessonTest, ARangeResetByACutStartStillReplaysItsRestoresAtTheStartAfterIt) {
  ClearSteps({"00", "01", "02", "03", "04"});
  SetLine("Tutorial_05_Content_00", true);
  Json_Client_Player* player = Managers::Data().PlayerData();
  player->Count_FurnitureDraw = 5;
  LoadTown();
  ASSERT_TRUE(RunUntil([] { return !CurrentStep().empty(); }, 5));
  EXPECT_EQ(CurrentStep(), "03");
  TutorialController* controller = Managers::Tutorial().Controller.Get();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(controller->IsReplaying(*StepOf<Tutorial_05>()));
  EXPECT_FALSE(LineClear("Tutorial_05_Content_00")) << "the reset is saved with the check";

  // The next start's check: every line of the range open, nothing clear to tell it was begun.
  Managers::Tutorial().TutorialQueue.clear();
  controller->CheckTutorialClear();
  EXPECT_TRUE(controller->IsReplaying(*StepOf<Tutorial_05>()));
  player->Count_FurnitureDraw = 5;
  Managers::Tutorial().TutorialQueue.clear();
  Managers::Tutorial().StartTutorial(StepOf<Tutorial_05>(), false);
  EXPECT_EQ(player->Count_FurnitureDraw, 0) << "the first run's draw is taken back once";
  EXPECT_FALSE(controller->IsReplaying(*StepOf<Tutorial_05>()));
  // Restored once: a third check with nothing begun restores nothing.
  Managers::Tutorial().TutorialQueue.clear();
  controller->CheckTutorialClear();
  EXPECT_FALSE(controller->IsReplaying(*StepOf<Tutorial_05>()));
}

// Quit after stamping a level-2 mission in step 07, before closing the profile: the restart replays
// the lesson from step 03, and step 07, reached in the normal course of that replay, takes the
// stamp back, so its guide finds a box to stamp and the profile's close is admitted.
TEST_F(OpeningLessonTest, AQuitInStepSevenAfterAStampReplaysTheLessonAndStepSevenTakesTheStampBack) {
  ClearSteps({"00", "01", "02", "03", "04", "05", "29", "06"});
  for (const char* line : {"Tutorial_07_Content_00", "Tutorial_07_Content_01", "Tutorial_07_Content_02"})
    SetLine(line, true);
  auto levelTwo = DataFinder::Mission().FindClientLevelUpMissionBy(2);
  ASSERT_NE(levelTwo, nullptr);
  levelTwo->Complete = "True/False/False/";
  LoadTown();
  ASSERT_TRUE(RunUntil([] { return !CurrentStep().empty(); }, 5));
  EXPECT_EQ(CurrentStep(), "03") << "the range replays from its first step";
  // The replay's steps 03 to 06 done, as the player plays them.
  for (const char* step : {"03", "04", "05", "29", "06"})
    for (int line = 0; line < 10; ++line)
      if (auto r = DataFinder::General().FindClientTutorialCodeNameBy(fmt::format("Tutorial_{}_Content_{:02}", step, line)))
        r->Clear = true;
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.TutorialQueue.clear();
  tutorial.NextTutorial(false);
  ASSERT_EQ(CurrentStep(), "07");
  std::string flags = levelTwo->Complete;
  std::transform(flags.begin(), flags.end(), flags.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_EQ(flags.substr(0, 17), "false/false/false") << levelTwo->Complete;
  // A later start of the step in the same town restores nothing again.
  levelTwo->Complete = "True/False/False/";
  tutorial.TutorialQueue.clear();
  tutorial.StartTutorial(StepOf<Tutorial_07>(), false);
  EXPECT_EQ(levelTwo->Complete, "True/False/False/");
}

// Quit after step 02's last line, while its guide still points at the closed station: the restart
// replays step 02, so the player opens the station. With the station open the lesson goes on at 03.
class StationAtRestartTest : public OpeningLessonTest, public testing::WithParamInterface<bool> {};

TEST_P(StationAtRestartTest, AQuitBeforeTheFirstStationOpensReplaysTheStepThatOpensIt) {
  const bool stationOpen = GetParam();
  ClearSteps({"00", "01", "02"});
  auto cauldron = DataFinder::Cookware().FindClientCookwareBy("Cookware_Cauldron");
  ASSERT_NE(cauldron, nullptr);
  cauldron->IsFound = stationOpen;
  LoadTown();
  ASSERT_TRUE(RunUntil([] { return !CurrentStep().empty(); }, 5));
  EXPECT_EQ(CurrentStep(), stationOpen ? "03" : "02");
  EXPECT_EQ(LineClear("Tutorial_02_Content_07"), stationOpen);
  EXPECT_TRUE(LineClear("Tutorial_01_Content_06")) << "the steps before it stay done";
}

INSTANTIATE_TEST_SUITE_P(Station, StationAtRestartTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Open" : "Closed"; });

}  // namespace
