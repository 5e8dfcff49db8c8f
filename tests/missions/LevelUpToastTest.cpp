// The level-up mission toast, the level display's ready pulse and the level-up bonus repair.
#include "missions/MissionTestFixture.h"

#include <string>

#include "core/SceneManagerEx.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/levelup/CheckLevelUpBonus.h"
#include "missions/levelup/ExpController.h"
#include "missions/levelup/UI_LevelUpMissionMessage.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_LevelUpBonus.h"

namespace {

using testing_support::MissionTest;

// Drives the toast widget, the level display and the bonus repair as live components and checks
// them by text, fill, panel height and audit lines. SetUp creates the toast on the main scene.
// Rise builds a mission message, the tests hand it to the level-up mission manager, and RunFor
// then moves time on so that the animation can be sampled at chosen moments. The manager either
// passes a message to the widget or queues it, so the tests look at both sides.
class LevelUpToastTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    Managers::Scene().CurrentSceneType = SceneType::Main;
    toast = engine::GameObject::Create("UI_LevelUpMissionMessage")->AddComponent<UI_LevelUpMissionMessage>();
  }
  // Rise("SellFood", 6, 8, 10) stands for a mission that went from 6 to 8 of 10. The toast must
  // open on the first number and end on the second.
  static LevelUpMissionData Rise(const char* name, int32_t from, int32_t to, int32_t target) {
    LevelUpMissionData data;
    data.TargetLv = 99;  // a level without missions: the toast step set below is used as is
    data.MissionName = name;
    data.PrevCount = from;
    data.CurrentCount = to;
    data.SuccessCount = target;
    data.MessageStep = 0;  // toasts every rise
    return data;
  }
  float PanelY() const { return toast->_messagePanel->transform().localPosition().y; }
  std::string Count() const { return toast->_countTMP->text(); }
  float Fill() const { return toast->_countFill->fillAmount; }

  // Not owned here: the widget belongs to its game object. Once a test destroys that object,
  // PanelY, Count and Fill must not be called again.
  UI_LevelUpMissionMessage* toast = nullptr;
};

TEST_F(LevelUpToastTest, AToastSlidesInFillsFromTheOldToTheNewCountAndLeaves) {
  Managers::LevelUpMission().AddLevelUpMissionMessage(Rise("SellFood", 6, 8, 10));
  ASSERT_TRUE(toast->IsShowing());
  // The toast opens on the old count, 6 of 10 or a fill of 0.6, with the panel still at its hidden
  // height.
  EXPECT_EQ(Count(), "6 / 10");
  EXPECT_FLOAT_EQ(Fill(), 0.6f);
  EXPECT_FLOAT_EQ(PanelY(), UI_LevelUpMissionMessage::kHiddenY);
  // After 0.55 s the panel has arrived and the text already reads the new count, while the fill is
  // checked later, at 1.65 s. The toast is gone by 2.65 s.
  RunFor(0.55);
  EXPECT_FLOAT_EQ(PanelY(), UI_LevelUpMissionMessage::kShownY);
  EXPECT_EQ(Count(), "8 / 10");
  RunFor(1.1);
  EXPECT_NEAR(Fill(), 0.8f, 1e-5);
  EXPECT_TRUE(toast->IsShowing());
  RunFor(1.0);
  EXPECT_FALSE(toast->IsShowing());
  EXPECT_FLOAT_EQ(PanelY(), UI_LevelUpMissionMessage::kHiddenY);
}

TEST_F(LevelUpToastTest, ARiseOfTheShownMissionContinuesItAndAnotherWaitsItsTurn) {
  LevelUpMissionManager& levelUp = Managers::LevelUpMission();
  levelUp.AddLevelUpMissionMessage(Rise("SellFood", 6, 7, 10));
  RunFor(0.2);  // still arriving
  // This rise carries the name of the mission on screen, so it goes into the running toast and
  // takes no place in the queue. The one queued entry is "Expansion".
  levelUp.AddLevelUpMissionMessage(Rise("SellFood", 7, 9, 10));
  levelUp.AddLevelUpMissionMessage(Rise("Expansion", 0, 1, 1));
  EXPECT_EQ(levelUp.LevelUpMissionMessageQueue.size(), 1u);
  EXPECT_EQ(Count(), "9 / 10");
  // 1.65 s after the second rise the fill stands at 9 / 10 = 0.9 and the first mission is still on
  // screen, so the continued toast kept its place ahead of the queue.
  RunFor(0.6 + 1.05);
  EXPECT_NEAR(Fill(), 0.9f, 1e-5);
  EXPECT_EQ(toast->ShownContent(), "SellFood");
  RunFor(1.1);
  // The first toast has left; the waiting one shows.
  EXPECT_TRUE(toast->IsShowing());
  EXPECT_EQ(toast->ShownContent(), "Expansion");
  EXPECT_TRUE(levelUp.LevelUpMissionMessageQueue.empty());
  EXPECT_EQ(Count(), "0 / 1");
}

// For this mission the text and fill come from DecoPoint and not from the counts 1 and 3 in the
// message: 12 of 20 gives 0.6 at the start and again two seconds later.
TEST_F(LevelUpToastTest, ADecorationToastShowsThePointsOnBothEnds) {
  data().DecoPoint = 12;
  Managers::LevelUpMission().AddLevelUpMissionMessage(Rise("Deploy_Furniture", 1, 3, 20));
  EXPECT_EQ(Count(), "12 / 20");
  EXPECT_FLOAT_EQ(Fill(), 0.6f);
  RunFor(2.0);
  EXPECT_EQ(Count(), "12 / 20");
  EXPECT_NEAR(Fill(), 0.6f, 1e-5);
}

TEST_F(LevelUpToastTest, NoRiseNoToastAndNoWidgetNoQueue) {
  LevelUpMissionManager& levelUp = Managers::LevelUpMission();
  // An unchanged count (5 to 5) and a falling one (6 to 4) are both ignored.
  levelUp.AddLevelUpMissionMessage(Rise("SellFood", 5, 5, 10));
  levelUp.AddLevelUpMissionMessage(Rise("SellFood", 6, 4, 10));
  EXPECT_FALSE(toast->IsShowing());
  engine::Destroy(toast->gameObject());
  // The frame lets the destruction take effect before the next rise. With no widget registered
  // that rise is dropped, so no stale toast waits for a later screen.
  RunFrames(1);
  levelUp.AddLevelUpMissionMessage(Rise("SellFood", 5, 6, 10));
  EXPECT_TRUE(levelUp.LevelUpMissionMessageQueue.empty());
}

TEST_F(LevelUpToastTest, TheLevelDisplayPulsesWhileEveryMissionIsClaimed) {
  auto* display = engine::GameObject::Create("ExpController")->AddComponent<ExpController>();
  RunFrames(1);
  EXPECT_EQ(Managers::Game().EXPController.Get(), display);
  EXPECT_EQ(display->_levelTMP->text(), "1");
  EXPECT_FALSE(display->IsPulsing());
  LevelUpMissionManager& levelUp = Managers::LevelUpMission();
  // Two of the three level 2 missions set by the base fixture. The pulse needs the third as well,
  // which is completed separately below.
  for (const char* name : {"Check_Profile", "SellFood"}) levelUp.CompleteMission(name);
  EXPECT_FALSE(display->IsPulsing());
  levelUp.CompleteMission("Expansion");
  EXPECT_TRUE(display->IsPulsing());
  EXPECT_TRUE(display->_burstingHeartEffect->activeSelf());

  // The level-up: the new level shows, the pulse stops and "Play_Level" goes out with 0.
  std::vector<std::pair<std::string, int32_t>> reports;
  // The handler writes to the local vector by reference, so it has to be removed before this test
  // returns.
  Managers::Mission().eMissionProgressReported.Add(this, [&](std::string key, int32_t count) {
    reports.emplace_back(std::move(key), count);
  });
  // The level is raised before Init because Init builds the mission list for the player's current
  // level. LevelUpComplete then works on the new list, whose missions are not yet claimed.
  Player().Level = 2;
  levelUp.Init();
  display->LevelUpComplete();
  EXPECT_EQ(display->_levelTMP->text(), "2");
  EXPECT_FALSE(display->IsPulsing());
  EXPECT_FALSE(display->_burstingHeartEffect->activeSelf());
  EXPECT_EQ(reports, (std::vector<std::pair<std::string, int32_t>>{{"Play_Level", 0}}));
  Managers::Mission().eMissionProgressReported.RemoveAllOf(this);

  // At the top level nothing pulses, whatever the flags say.
  Player().Level = 15;
  levelUp.Init();
  // The list is filled by hand after Init, which would otherwise replace it. Its single mission is
  // complete, so the level alone keeps the display still.
  levelUp.CurrentMissionList = {Rise("SellFood", 1, 1, 1)};
  levelUp.CurrentMissionList[0].Complete = true;
  display->CheckCompleteable();
  EXPECT_FALSE(display->IsPulsing());
}

TEST_F(LevelUpToastTest, TheBonusRepairGivesTheFirstBonusOfUntakenLevelsOnly) {
  const GeneralDataHandler& general = DataFinder::General();
  // Reads the gifts back from the audit lines, in the order they were written. Other furniture
  // gains are left out by the "Reward_LevelUp" text in the data.
  auto given = [] {
    std::vector<std::string> names;
    for (const auto& line : ServerManager::AuditLines())
      if (line.type == "furniture_earn" && line.data.find("Reward_LevelUp") != std::string::npos)
        names.push_back(line.value);
    return names;
  };
  Player().Level = 5;
  // One taken bonus, even the second, marks the whole level as taken. Level 3 is therefore missing
  // from the expected gifts, which come from levels 2, 4 and 5.
  general.FindClientLevelUpBonusBy(3)->Owned02 = true;
  ServerManager::ClearAuditLines();
  auto* repair = engine::GameObject::Create("CheckLevelUpBonus")->AddComponent<CheckLevelUpBonus>();
  repair->GainLevelUpBonus();
  EXPECT_EQ(given(), (std::vector<std::string>{general.FindModelLevelUpBonusBy(2).Bonus01,
                                               general.FindModelLevelUpBonusBy(4).Bonus01,
                                               general.FindModelLevelUpBonusBy(5).Bonus01}));
  // Level 3 ends with its first flag set too, although nothing was given for it. Level 6 lies
  // above the player's level 5 and stays untouched.
  for (int lv = 2; lv <= 5; ++lv) EXPECT_TRUE(general.FindClientLevelUpBonusBy(lv)->Owned01) << lv;
  EXPECT_FALSE(general.FindClientLevelUpBonusBy(6)->Owned01);
  EXPECT_TRUE(SavedSinceLast("LevelUpBonus"));
  // A second run gives nothing more.
  ServerManager::ClearAuditLines();
  repair->GainLevelUpBonus();
  EXPECT_TRUE(given().empty());

  // Level 1 gets nothing; the record is still saved.
  for (const auto& record : data().Client_LevelUpBonusList) record->Owned01 = record->Owned02 = record->Owned03 = false;
  Player().Level = 1;
  repair->GainLevelUpBonus();
  EXPECT_TRUE(given().empty());
  EXPECT_FALSE(general.FindClientLevelUpBonusBy(2)->Owned01);
  EXPECT_TRUE(SavedSinceLast("LevelUpBonus"));
}

}  // namespace
