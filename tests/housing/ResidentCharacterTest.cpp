// The resident character: getting off the bus and walking into town, chats and the experience
// they give, the tap that greets the player, and the expel that sends the resident to the stop.
#include "housing/ResidentFixture.h"

#include "core/UIManager.h"
#include "housing/residents/popups/Popup_ResidentExpelConfirm.h"
#include "world/DialogManager.h"
#include "world/dialog/DialogController.h"
#include "world/dialog/DialogPanel.h"
#include "housing/residents/rewards/Popup_ResidentReward.h"
#include "core/popups/StandInPopup.h"
#include "engine/navigation/NavigationAgent.h"
#include "missions/TutorialManager.h"
#include "restaurant/BusStation.h"
#include "restaurant/PurchaserManager.h"
#include "state/records/Json_Client_ResidentHouseMission.h"
#include "world/characters/Movement.h"

namespace {

using resident_test::ResidentTest;

// Runs residents through the simulated town frame by frame and checks the state, records and
// reports they leave behind. Most tests start from Living(), which builds a plot holding a
// resident and keeps the plot in a field, so that a later step can check both ends of the link.
// Two tests take residents straight from the pool instead, because they check arrival and chats
// without a plot. The expel tests separate what changes within the Exit call from what needs
// frames to pass.
class ResidentCharacterTest : public ResidentTest {
 protected:
  // A failed ASSERT leaves the test body at once and skips the delete at the end of the loop
  // there, so the key is removed here as well, before the base teardown.
  void TearDown() override {
    Managers::Tutorial().DeleteKey(TutorialKey::InviteResident);
    ResidentTest::TearDown();
  }
  // A resident living on a built plot, walking the town.
  ResidentController* Living(const std::string& code = "Resident_001") {
    // MakePlot gives null when the pooled furniture is not a resident plot. That null is passed
    // on, which is why callers assert on the result before using it.
    plot = MakePlot(code, 0, {2, 0});
    return plot ? plot->Resident() : nullptr;
  }
  // This is the agent's present speed, while Model.Speed is the resident's own. Comparing the two
  // tells hurrying from walking.
  static float Speed(ResidentController* r) { return r->gameObject()->GetComponent<engine::NavigationAgent>()->speed; }

  Furniture_ResidentArea* plot = nullptr;
};

TEST_F(ResidentCharacterTest, OffTheBusAResidentHurriesToTheEntryPointThenWalksAtItsOwnSpeed) {
  struct Case {
    bool inviting;
    float factor;
    engine::Vector2 target;
  };
  // Without the invite key the resident runs at 1.5 times its speed to a point shifted by the
  // random draw, (-24.75, 14.25) for a draw of 0.25. With the key it runs at 3 times its speed to
  // exactly (-10, 4).
  for (const Case c : {Case{false, 1.5f, {-25 + 0.25f, 14 + 0.25f}}, Case{true, 3.0f, {-10, 4}}}) {
    SCOPED_TRACE(c.inviting);
    if (c.inviting) Managers::Tutorial().AddKey(TutorialKey::InviteResident);
    const ResidentType type = c.inviting ? ResidentType::Resident_003 : ResidentType::Resident_004;
    ResidentController* resident = Managers::Pool().GetResident(type);
    resident->Init(DataFinder::Resident().FindModelResidentBy(ResidentTypeName(type)));
    // With a speed of 0 the hurried speed and the own speed would be equal, and the wait for
    // arrival below would end at once.
    ASSERT_GT(resident->Model.Speed, 0);
    resident->Disable();
    resident->Register();
    resident->BoardingBus();
    // The draw is scripted before Spawn and Enter so that the target they lead to is known. Both
    // coordinates are expected to carry the 0.25.
    engine::Random::Script({0.25f});
    resident->Spawn({-30, 10});
    resident->Enter();
    EXPECT_EQ(resident->State, CharacterState::Entering);
    EXPECT_FLOAT_EQ(Speed(resident), static_cast<float>(resident->Model.Speed) * c.factor);
    EXPECT_FLOAT_EQ(resident->GetMovement()->DestPos().x, c.target.x);
    EXPECT_FLOAT_EQ(resident->GetMovement()->DestPos().y, c.target.y);
    // Taken before the walk, because in the inviting case arriving is what raises the count by
    // one.
    const int before = Managers::Tutorial().NextTutorialCount();
    const float base = static_cast<float>(resident->Model.Speed);
    // Both factors differ from 1, so the condition cannot hold until the hurry is over. The exact
    // comparison works because the agent is expected to get back the very same value.
    ASSERT_TRUE(RunUntil([&] { return Speed(resident) == base; }, 60)) << "arrived";
    EXPECT_FLOAT_EQ(Speed(resident), static_cast<float>(resident->Model.Speed));
    if (c.inviting) EXPECT_EQ(Managers::Tutorial().NextTutorialCount(), before + 1);
    else EXPECT_NE(resident->State, CharacterState::Entering) << "the walking loop took over";
    Managers::Tutorial().DeleteKey(TutorialKey::InviteResident);
  }
}

// Two flags count the chats: neither set means none yet, Talk_Check alone means one, both mean
// two. The first chat gives 25 and the second 10. At level 1, 90 + 25 = 115 passes the 100 needed
// and leaves level 2 with 15. At level 9, 990 + 10 reaches 1000 and gives level 10 with 0, where
// experience no longer grows.
TEST_F(ResidentCharacterTest, ChatsGiveExperienceTwiceAndTheFirstClearsTheSpeechBubble) {
  struct Case {
    const char* what;
    int level, exp;
    bool talkCheck, talked;
    int levelAfter, expAfter;
    bool talkedAfter;
  };
  // NpcExp: level 1 needs 100, level 9 needs 1000; level 10 has no row.
  for (const Case c : {Case{"first chat", 1, 0, false, false, 1, 25, false},
                       Case{"second chat", 1, 25, true, false, 1, 35, true},
                       Case{"later chat", 1, 35, true, true, 1, 35, true},
                       Case{"first chat at level 10", 10, 0, false, false, 10, 0, false},
                       Case{"second chat at level 10", 10, 0, true, false, 10, 0, true},
                       Case{"second chat reaching level 10", 9, 990, true, false, 10, 0, true},
                       Case{"first chat over a level", 1, 90, false, false, 2, 15, false}}) {
    SCOPED_TRACE(c.what);
    auto record = Record("Resident_002");
    // The record is filled in before Init and Spawn, since the bubble checked right after Spawn
    // depends on Talk_Check.
    record->Level = c.level;
    record->Exp = c.exp;
    record->Talk_Check = c.talkCheck;
    record->Talked = c.talked;
    ResidentController* resident = Managers::Pool().GetResident(ResidentType::Resident_002);
    resident->Init(DataFinder::Resident().FindModelResidentBy("Resident_002"));
    resident->Spawn({0, -4});
    // A resident may have no bubble object at all, which counts the same as a hidden one.
    const bool bubble = resident->Speech && resident->Speech->gameObject()->activeSelf();
    EXPECT_EQ(bubble, !c.talkCheck);
    resident->NatterDone();
    EXPECT_TRUE(record->Talk_Check);
    EXPECT_EQ(record->Talked, c.talkedAfter);
    EXPECT_EQ(record->Level, c.levelAfter);
    EXPECT_EQ(record->Exp, c.expAfter);
    EXPECT_FALSE(resident->Speech && resident->Speech->gameObject()->activeSelf());
    // The next case takes the same resident kind from the pool again, so this one is put away
    // first.
    resident->Disable();
  }
}

TEST_F(ResidentCharacterTest, ATapGreetsThePlayerUnlessTheGaugeShowsOrAnotherTownIsVisited) {
  ResidentController* resident = Living();
  ASSERT_NE(resident, nullptr);
  resident->SetCharacterState(CharacterState::Moving);
  Managers::Scene().CurrentSceneType = SceneType::OtherPlayer;
  resident->Selected();
  EXPECT_EQ(ReportCount("Resident_Talk"), 0);
  Managers::Scene().CurrentSceneType = SceneType::Main;
  resident->Selected();
  EXPECT_EQ(ReportCount("Resident_Talk"), 1);
  EXPECT_EQ(residents().SelectedResident.Get(), resident);
  resident->Finished();
  EXPECT_FALSE(residents().SelectedResident);

  // Back to Moving, so that the gauge is the only thing left that can stop the tap.
  resident->SetCharacterState(CharacterState::Moving);
  resident->GainExp(1);  // the gauge shows
  resident->Selected();
  EXPECT_EQ(ReportCount("Resident_Talk"), 1);
}

TEST_F(ResidentCharacterTest, TheDialogShowsTheLevelBarOfTheResidentTalkedToOnly) {
  ResidentController* resident = Living();
  ASSERT_NE(resident, nullptr);
  Record("Resident_001")->Level = 3;
  Record("Resident_001")->Exp = 55;
  DialogPanel* panel = Managers::Dialog().Panel.Get();
  ASSERT_TRUE(panel && panel->_guestLevelUI);
  DialogPanelGuestLevelUI* bar = panel->_guestLevelUI.Get();
  resident->SetCharacterState(CharacterState::Moving);
  resident->Selected();
  RunFrames(2);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_EQ(bar->_levelTMP->text(), "3");
  // Level 3 needs 220 experience, so 55 fills a quarter of the bar.
  EXPECT_FLOAT_EQ(bar->_fillImage->fillAmount, 55.0f / 220.0f);

  // The talk's end takes the bar away; someone else's talk (no resident selected) shows none.
  resident->Finished();
  Managers::Dialog().Hide();
  RunFrames(2);
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  // Finished has already cleared the selected resident, so the panel opens here with nobody whose
  // level it could show.
  panel->Show();
  EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(ResidentCharacterTest, ALevelUpTalkOpensTheRewardPopupForThatResident) {
  ResidentController* resident = Living();
  ASSERT_TRUE(resident && resident->Dialog());
  Record("Resident_001")->Level = 2;
  resident->Dialog()->GossipLevelUpTalk();
  RunFrames(2);
  // The talk only leads up to the popup, which is looked for once the dialog has been hidden.
  Managers::Dialog().Hide();
  RunFrames(3);
  ASSERT_TRUE(Managers::UI().IsPopupVisible("ResidentReward"));
  engine::GameObject* object = Managers::UI().Popups().Instance("Popup_ResidentReward");
  ASSERT_NE(object, nullptr);
  auto* popup = object->GetComponent<Popup_ResidentReward>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_resident.Get(), resident);
  EXPECT_EQ(popup->_rewardPos.Get(), resident->gameObject());
  EXPECT_EQ(popup->_model_resident.CodeName, "Resident_001");
}

TEST_F(ResidentCharacterTest, AnExpelledResidentLeavesAtOnceAndWalksToTheStop) {
  // The fixture removes the scene's own stop, so this test builds one with a known target. The
  // frame run afterwards lets the new component start before the resident asks for it.
  auto* stopGo = engine::GameObject::Create("BusStation");
  auto* target = engine::GameObject::Create("StationTarget", stopGo);
  target->transform().SetPosition({-8, -4, 0});
  stopGo->AddComponent<BusStation>()->_stationTarget = target;
  RunFrames(1);
  auto mission = DataFinder::Resident().FindResidentHouseMissionBy("Resident_001_House");
  // Set to true first, so that the later check proves the expel resets the house mission.
  mission->IsCompleted = true;
  ResidentController* resident = Living();
  ASSERT_NE(resident, nullptr);
  reports.clear();
  resident->Exit();
  EXPECT_EQ(resident->State, CharacterState::Exiting);
  // No frame has run since Exit, so the record, the plot and the mission must all change within
  // the call. Only the walk takes time.
  EXPECT_EQ(StatusOf("Resident_001"), ResidentStatus::Visitable);
  EXPECT_EQ(plot->ResidentName(), "");
  EXPECT_FALSE(plot->HasResident());
  EXPECT_FALSE(mission->IsCompleted);
  EXPECT_EQ(live->Last(), -1);
  ASSERT_TRUE(RunUntil([&] { return !resident->gameObject()->activeSelf(); }, 60));
  EXPECT_TRUE(residents().InResidenceList.empty());
  EXPECT_FALSE(residents().IsInResidence("Resident_001"));
}

TEST_F(ResidentCharacterTest, AWalkToTheStopCutByASceneChangeKeepsTheExpel) {
  ResidentController* resident = Living("Resident_002");
  ASSERT_NE(resident, nullptr);
  // The row is taken out of the plot before the scene is loaded again, and the checks afterwards
  // read the row and never the plot.
  auto row = plot->ClientData;
  resident->Exit();
  LoadWorldScene("Main");
  RunFrames(3);
  EXPECT_EQ(row->ResidentName, "");
  EXPECT_EQ(StatusOf("Resident_002"), ResidentStatus::Visitable);
}

TEST_F(ResidentCharacterTest, EnablingReportsTheResidentCountAndALayoutLoadSendsResidentsAway) {
  ResidentController* resident = Living("Resident_002");
  ASSERT_NE(resident, nullptr);
  EXPECT_EQ(live->Last(), 0) << "Enable reports count 0";
  // Unlike Exit there is no walk: the resident is already inactive when the call returns, without
  // a frame being run.
  resident->InstantExit();
  EXPECT_EQ(live->Last(), -1);
  EXPECT_FALSE(resident->gameObject()->activeSelf());
  EXPECT_FALSE(plot->HasResident());
  EXPECT_TRUE(residents().InResidenceList.empty());
}

TEST_F(ResidentCharacterTest, TheExpelConfirmRunsTheGreetingsExpelChoice) {
  ResidentController* resident = Living("Resident_001");
  ASSERT_NE(resident, nullptr);
  resident->SetCharacterState(CharacterState::Moving);
  resident->Selected();
  // The greeting sets the action that the popup's Confirm runs later, so the popup has to be
  // opened while this talk's action is still in place.
  ASSERT_TRUE(static_cast<bool>(Managers::Dialog().eExpel)) << "the greeting offers the expel";
  Managers::UI().ShowPopup("ResidentExpelConfirm");
  RunFor(1.0);
  auto* confirm = Managers::UI().Popups().Instance("Popup_ResidentExpelConfirm")->GetComponent<Popup_ResidentExpelConfirm>();
  ASSERT_NE(confirm, nullptr);
  reports.clear();
  confirm->Confirm();
  EXPECT_EQ(resident->State, CharacterState::Exiting);
  EXPECT_EQ(StatusOf("Resident_001"), ResidentStatus::Visitable);
  EXPECT_FALSE(plot->HasResident());
  EXPECT_EQ(live->Last(), -1);
  RunFor(1.0);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentExpelConfirm"));
}

}  // namespace
