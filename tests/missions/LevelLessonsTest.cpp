// The level lessons around the cafe: the celebrity lesson (step 22) and the season-pass lesson
// (step 24) wait for every popup to close before their announcement (step 22 two frames later
// first), step 22's end with and without a season pass on offer, its restore, and the cafe lesson
// (step 23) started by number.
#include <gtest/gtest.h>

#include "merge/DessertCafeFixture.h"

#include "core/popups/StandInPopup.h"
#include "events/PassManager.h"
#include "missions/TutorialBase.h"
#include "missions/TutorialController.h"
#include "missions/TutorialManager.h"
#include "missions/guides/UI_TouchGuide.h"
#include "missions/steps/Tutorial_22.h"
#include "state/records/Json_Client_Guest_Celeb.h"
#include "world/CharacterManager.h"
#include "world/camera/CameraController.h"
#include "server/ServerTime.h"
#include "state/GameManager.h"

namespace {

using testing_support::DessertCafeTest;

// Fixture for lessons in a running cafe town. A test reopens a tutorial line with SetLine, enters
// a step through NextTutorial or StartTutorial, and then reads the outcome from the manager's
// trace, queue, keys and IsTutorialPopupable flag.
class LevelLessonsTest : public DessertCafeTest {
 protected:
  void SetUp() override {
    DessertCafeTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it is checked here
    // before the tutorial manager is used.
    if (HasFatalFailure()) return;
    // The town's own start-up check has passed with every line clear.
    ASSERT_TRUE(RunUntil([] { return Traced("CheckTutorialClear"); }, 3));
    RunFrames(5);
    // Start-up entries are dropped so that a later Traced call matches only what the test itself
    // caused.
    tutorial().ClearTrace();
  }
  static TutorialManager& tutorial() { return Managers::Tutorial(); }
  // Matches a whole trace line; an entry that carries further text after its name needs a prefix
  // search instead.
  static bool Traced(std::string_view line) {
    for (const auto& t : tutorial().Trace())
      if (t == line) return true;
    return false;
  }
  // Returns void because ASSERT_TRUE needs it; a missing row ends this helper, not the calling
  // test.
  static void SetLine(std::string_view code, bool clear) {
    auto row = DataFinder::General().FindClientTutorialCodeNameBy(code);
    ASSERT_TRUE(row) << code;
    row->Clear = clear;
  }
  static std::string CurrentStep() {
    TutorialBase* step = tutorial().Controller->CurrentTutorial();
    return step ? step->TutorialNum() : std::string();
  }
  static Tutorial_22* Step22() {
    for (const auto& step : tutorial().Controller->Steps())
      if (auto* s = dynamic_cast<Tutorial_22*>(step.Get())) return s;
    return nullptr;
  }
  // Replaces the whole event list with one pass that began 100 seconds ago and has 999900 seconds
  // left, then runs Init with that list in place.
  static void AnnounceSeasonPass() {
    EventData pass;
    pass.id = 201;
    pass.payload = "SeasonPass:SeasonPass_Manco";
    pass.start_at = ServerTime::Now().ToUnixSeconds() - 100;
    pass.end_at = pass.start_at + 1000000;
    EventLogic::EventList = std::vector<EventData>{pass};
    Managers::Pass().Init();
  }
};

TEST_F(LevelLessonsTest, TheCelebrityLessonWaitsTwoFramesThenForEveryPopupBeforeItsAnnouncement) {
  player().Level = 4;
  SetLine("Tutorial_22_Content_08", false);
  // Lowered beforehand, so a later true value can only have been set during the lesson.
  tutorial().IsTutorialPopupable = false;
  tutorial().NextTutorial(false);
  ASSERT_EQ(CurrentStep(), "22");
  RunFrames(1);
  EXPECT_FALSE(tutorial().IsTutorialPopupable) << "not within two frames";
  StandInPopup::Register("GameNotice");
  Managers::UI().ShowPopup("GameNotice");
  // Ten frames outlast the two-frame delay, so a flag that is still false here is held back by the
  // open popup and not by the delay.
  RunFrames(10);
  EXPECT_FALSE(tutorial().IsTutorialPopupable) << "a popup shows";
  StandInPopup::Find("GameNotice")->Close();
  ASSERT_TRUE(RunUntil([] { return Managers::Tutorial().IsTutorialPopupable; }, 2));
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("OpenContent"); }, 2)) << "the celebrity announcement";
  EXPECT_EQ(tutorial().TutorialQueue.size(), 1u) << "closing it runs Sequence_01";
}

TEST_F(LevelLessonsTest, TheSeasonPassLessonChecksForPopupsAtOnceAndPointsAtThePassButtonAfterItsAnnouncement) {
  player().Level = 3;
  SetLine("Tutorial_24_Content_00", false);
  tutorial().IsTutorialPopupable = false;
  tutorial().NextTutorial(false);
  ASSERT_EQ(CurrentStep(), "24");
  EXPECT_TRUE(tutorial().ContainsKey(TutorialKey::SeasonPass));
  // No frame has run since NextTutorial, so the flag must have been raised inside that call,
  // unlike in step 22.
  EXPECT_TRUE(tutorial().IsTutorialPopupable) << "no popup shows: announced at once";
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("OpenContent"); }, 2));
  RunFor(1);
  Managers::UI().Popups().Instance("Popup_OpenContent")->GetComponent<PopupBase>()->Hide();
  ASSERT_TRUE(RunUntil([] { return !Managers::Tutorial().IsTutorialPopupable; }, 2));
  EXPECT_TRUE(tutorial().IsTutorial) << "the pass popups end it";
  engine::GameObject* guides = engine::GameObject::FindGlobal("UI_TouchGuide");
  ASSERT_TRUE(guides);
  EXPECT_TRUE(guides->GetComponent<UI_TouchGuide>()->isActive()) << "the pass button is pointed at";
}

TEST_F(LevelLessonsTest, TheCelebrityLessonEndsTheTutorialWithoutASeasonPassAndHandsOverWithOne) {
  player().Level = 4;
  SetLine("Tutorial_22_Content_08", false);
  struct Case {
    bool pass;
  };
  // The case without a pass has to run first: the announced event list is shared state and nothing
  // in the loop takes it back.
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.pass);
    if (c.pass) AnnounceSeasonPass();
    tutorial().IsTutorialPopupable = false;
    tutorial().StartTutorial(22);
    ASSERT_EQ(CurrentStep(), "22");
    // Trace and queue are emptied after the start, so the checks below see what the direct
    // Sequence_06 call does and not what entering the step left behind.
    tutorial().ClearTrace();
    tutorial().TutorialQueue.clear();
    Step22()->Sequence_06();
    if (!c.pass) {
      EXPECT_TRUE(Traced("EndTutorial"));
      EXPECT_FALSE(tutorial().IsTutorial);
      EXPECT_FALSE(tutorial().IsTutorialPopupable);
    } else {
      // Fails only if the tutorial was both traced as ended and is no longer running; an
      // EndTutorial entry alone passes while IsTutorial holds.
      EXPECT_FALSE(Traced("EndTutorial") && !tutorial().IsTutorial) << "no end of its own";
      EXPECT_TRUE(tutorial().IsTutorialPopupable);
      bool asked = false;
      // rfind with position 0 tests the start of the line only, so any text after "NextTutorial
      // false" is accepted.
      for (const auto& t : tutorial().Trace()) asked = asked || t.rfind("NextTutorial false", 0) == 0;
      EXPECT_TRUE(asked) << "the next step is asked now";
    }
    RunFor(1);
    // Popups left by one case would keep the next start of step 22 waiting, so both are forced
    // shut; a name with no instance is skipped.
    for (const char* name : {"OpenContent", "GuideDeviceChange"})
      if (engine::GameObject* popup = Managers::UI().Popups().Instance(std::string("Popup_") + name))
        if (auto* p = popup->GetComponent<PopupBase>()) p->ForcedHide();
    tutorial().EndTutorial();
    RunFor(1);
  }
}

TEST_F(LevelLessonsTest, StartedByNumberTheCelebrityLessonForgetsTheRecruitedCelebrities) {
  player().Level = 4;
  SetLine("Tutorial_22_Content_08", false);
  auto& celebs = Managers::Data().Client_GuestCelebList;
  // With an empty list both loops below would pass without checking anything.
  ASSERT_FALSE(celebs.empty());
  // Every row starts as recruited, so a false value afterwards proves the start by number reset
  // it.
  for (auto& row : celebs) row->Celeb_Get = true;
  tutorial().StartTutorial(22);
  ASSERT_EQ(CurrentStep(), "22");
  for (const auto& row : celebs) EXPECT_FALSE(row->Celeb_Get);
}

TEST_F(LevelLessonsTest, StartedByNumberTheCafeLessonLocksTheCameraOverTheCafeAndUnlocksTheHost) {
  player().Level = 3;
  Managers::Data().Client_MergeItemLog.clear();
  SetLine("Tutorial_23_Content_00", false);
  tutorial().StartTutorial(23);
  ASSERT_EQ(CurrentStep(), "23");
  CameraController* camera = Managers::Game().Camera.Get();
  ASSERT_TRUE(camera);
  // These checks run before any frame passes, so the camera lock, the key and the hidden main UI
  // are all effects of the StartTutorial call itself.
  EXPECT_FALSE(camera->CanDragMove);
  EXPECT_TRUE(tutorial().ContainsKey(TutorialKey::EnterToDessertCafe));
  EXPECT_FALSE(Managers::UI().IsMainUIActivated);
  RunFor(3);
  EXPECT_EQ(tutorial().TutorialQueue.size(), 1u) << "the unlock ran Sequence_01, which waits for the cafe";
}

}  // namespace
