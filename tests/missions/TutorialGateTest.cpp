// The tutorial gate: keys, the step protocol through the queue and the real dialogue, the
// start-up check with its reset ranges (and finished lessons kept, and a lesson waiting behind the
// popups the start opened), both ends, line clears with
// their analytics, touch effects and the touch guides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/WorldFixture.h"

#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/io/Preferences.h"
#include "engine/log/Debug.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/RectTransform.h"
#include "missions/TutorialBase.h"
#include "missions/TutorialController.h"
#include "missions/TutorialManager.h"
#include "missions/guides/TouchGuide.h"
#include "missions/guides/UI_TouchGuide.h"
#include "missions/guides/UI_TutorialGuideText.h"
#include "server/SDKManager.h"
#include "state/GameManager.h"
#include "world/DialogManager.h"
#include "world/camera/CameraController.h"

namespace {

using engine::platform::Analytics;
using Names = std::vector<std::string>;

// A step written in the protocol: Sequence_00 admits Shop twice, queues Sequence_01 and plays the
// dialogue; Sequence_01 (run at the pause line) takes one Shop away and resumes the dialogue.
struct TestStep : TutorialBase {
  // One entry per Init call with its isReset argument, so the list shows how often the step was
  // started and by which road: {false} for a plain advance, {true} for a restore or a start by
  // number.
  std::vector<bool> inits;
  int enters = 0;
  int sequence01 = 0;
  // The tests here leave this true, so the order of the steps and the clear state of their lines
  // decide which one an advance starts.
  bool due = true;

  void Init(bool isReset) override { inits.push_back(isReset); }
  void Enter() override {
    ++enters;
    TutorialBase::Enter();
  }
  bool Condition() override { return due; }
  // QueueSequence(1) comes before Play, so the action is already waiting when the dialogue reaches
  // its pause line. Shop goes in twice because one delete in Sequence_01 must leave one key
  // behind.
  void Sequence_00() override {
    TutorialManager& tutorial = Managers::Tutorial();
    tutorial.AddKey(TutorialKey::Shop);
    tutorial.AddKey(TutorialKey::Shop);
    QueueSequence(1);
    Managers::Dialog().Play();
  }
  // Runs as a queued action, not by a direct call from a test. Resume has to come from here: the
  // dialogue stands at its pause line until the queued action lets it go on.
  void Sequence_01() override {
    ++sequence01;
    Managers::Tutorial().DeleteKey(TutorialKey::Shop);
    Managers::Dialog().Resume();
  }
};

// One row for SetLines. The default for pause lets a table name it only for the line that stops
// the dialogue.
struct Line {
  int index;
  std::string code;
  bool pause = false;
};

class TutorialGateTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The end of the tutorial writes ShowDeviceGuide into the preferences, so a value left by an
    // earlier test would change which end a later one sees.
    engine::PlayerPrefs::DeleteAll();
    Analytics::Clear();
    auto* sdkObject = engine::GameObject::Create("SDK");
    sdkObject->AddComponent<SDKManager>();
    // The indices are picked around the reset ranges: 2 lies inside [0, 121), 125 just past it,
    // 150 and 160 inside [140, 210), and 750 in none that resets.
    SetLines({{1, "Tutorial_00_Content_00"},
              {2, "Tutorial_00_Content_01", true},
              {3, "Tutorial_00_Content_02"},
              {10, "Tutorial_26_Content_00"},
              {11, "Tutorial_26_Content_01"},
              {125, "Tutorial_05_Content_00"},
              {150, "Tutorial_07_Content_03"},
              {160, "Tutorial_08_Content_00"},
              {750, "Tutorial_30_Content_00"}});
    auto* go = engine::GameObject::Create("Tutorial");
    first = go->AddComponent<TestStep>();
    // The step's text is matched with the number inside CodeName, so "00" takes the Tutorial_00
    // lines. Both digits matter, as the start by number shows.
    first->_tutorialNum = "00";
    second = go->AddComponent<TestStep>();
    second->_tutorialNum = "26";
    controller = go->AddComponent<TutorialController>();
    // One frame lets the new components start. The trace and the two flags are reset after it, so
    // nothing the start left there counts in a test.
    RunFrames(1);
    tutorial().ClearTrace();
    tutorial().FirstTutorialEnd = false;
    tutorial().IsTutorialPopupable = false;
  }
  // Queued actions can point at a step or capture a test's locals by reference, so the queue is
  // emptied before the base class takes the world down.
  void TearDown() override {
    tutorial().IsTutorial = false;
    tutorial().TutorialQueue.clear();
    WorldTest::TearDown();
  }

  // Replaces both lists together, one table row and one client record per line in the same order.
  // Records are marked as read from a save; a test that wants a line new in the table turns
  // FromSave off afterwards. Old records are dropped, so a reference from Record must not be kept
  // across this call.
  void SetLines(const std::vector<Line>& lines) {
    DataManager& data = Managers::Data();
    data.Model_TutorialList.clear();
    data.Client_TutorialList.clear();
    for (const Line& l : lines) {
      Json_Model_Tutorial row;
      row.Index = l.index;
      row.CodeName = l.code;
      row.Char_Name = "Partner";
      row.Pause = l.pause;
      data.Model_TutorialList.push_back(row);
      auto record = std::make_shared<Json_Client_Tutorial>();
      record->Index = l.index;
      record->FromSave = true;
      data.Client_TutorialList.push_back(record);
    }
  }
  // Throws for an index outside the table, so a mistyped number fails the test instead of reading
  // through a null record.
  Json_Client_Tutorial& Record(int index) {
    for (auto& r : Managers::Data().Client_TutorialList)
      if (r->Index == index) return *r;
    throw std::out_of_range("no record");
  }
  void ClearAllBut(std::vector<int> open) {
    for (auto& r : Managers::Data().Client_TutorialList)
      r->Clear = std::find(open.begin(), open.end(), r->Index) == open.end();
  }
  // Keeps the order of the record list. The expected lists are ascending because the tables given
  // to SetLines are.
  std::vector<int> NotClear() {
    std::vector<int> out;
    for (auto& r : Managers::Data().Client_TutorialList)
      if (!r->Clear) out.push_back(r->Index);
    return out;
  }
  static TutorialManager& tutorial() { return Managers::Tutorial(); }

  TestStep* first = nullptr;
  TestStep* second = nullptr;
  TutorialController* controller = nullptr;
};

TEST_F(TutorialGateTest, AStepChainsItsSequencesThroughTheQueueAndTheDialogueMovesOnToTheNextStep) {
  ClearAllBut({1, 2, 3, 10, 11});
  tutorial().NextTutorial(false);
  ASSERT_EQ(controller->CurrentTutorial(), first);
  EXPECT_TRUE(tutorial().IsTutorial);
  EXPECT_EQ(first->inits, std::vector<bool>{false});
  ASSERT_EQ(Managers::Dialog().CurrentDialogs.size(), 3u) << "the step's three lines are loaded";
  EXPECT_TRUE(Record(1).Clear) << "the first line shows and turns clear";
  // One entry means Sequence_00 has run and its QueueSequence(1) is still waiting; starting a step
  // does not run the queued action.
  EXPECT_EQ(tutorial().TutorialQueue.size(), 1u);

  // Taps: the first completes the typing, the next reaches the pause line, which hands over and
  // runs exactly one queued action.
  for (int tap = 0; tap < 4 && first->sequence01 == 0; ++tap) Managers::Dialog().Next();
  // The loop stops once Sequence_01 has run. Its cap of four taps makes a dialogue that does not
  // reach the pause line fail here instead of looping on.
  EXPECT_EQ(first->sequence01, 1);
  EXPECT_TRUE(tutorial().TutorialQueue.empty());
  EXPECT_TRUE(tutorial().ContainsKey(TutorialKey::Shop)) << "added twice, deleted once";
  EXPECT_TRUE(Record(2).Clear) << "the resumed dialogue shows the pause line itself";

  Managers::Dialog().Skip();  // the rest of the dialogue: the end moves on to the next due step
  EXPECT_TRUE(Record(3).Clear);
  // The queue is empty and all three lines of step 00 are clear by now, so the advance at the
  // dialogue's end passes over it and takes step 26.
  EXPECT_EQ(controller->CurrentTutorial(), second);
  EXPECT_EQ(second->inits, std::vector<bool>{false});
  // Comparing the whole list is stricter than ContainsKey. Step 00 left one Shop (2 added, 1
  // deleted), so without the emptying there would be three keys here and not two.
  EXPECT_EQ(tutorial().Keys(), (std::vector<TutorialKey>{TutorialKey::Shop, TutorialKey::Shop}))
      << "the start emptied the keys before the new step added its own";
  EXPECT_EQ(first->sequence01, 1);

  // Every key change, advance and queued action is on the tutorial's own trace.
  const auto& trace = tutorial().Trace();
  // SetUp cleared the trace, so these entries come from this test. Only their presence is checked,
  // not their order.
  for (const char* expected : {"AddKey Shop", "DeleteKey Shop", "queue Tutorial_00 Sequence_01",
                               "run Tutorial_00 Sequence_01", "StartTutorial 26"})
    EXPECT_NE(std::find(trace.begin(), trace.end(), expected), trace.end()) << expected;
}

TEST_F(TutorialGateTest, KeysFormAListAndNextTutorialRunsOneQueuedActionPerCall) {
  tutorial().AddKey(TutorialKey::Delivery);
  tutorial().AddKey(TutorialKey::Delivery);
  tutorial().DeleteKey(TutorialKey::Delivery);
  EXPECT_TRUE(tutorial().ContainsKey(TutorialKey::Delivery));
  tutorial().DeleteKey(TutorialKey::Delivery);
  // The count goes 2, 1, 0 with the first two deletes; this third one finds no key and must change
  // nothing.
  tutorial().DeleteKey(TutorialKey::Delivery);
  EXPECT_FALSE(tutorial().ContainsKey(TutorialKey::Delivery));

  std::vector<int> ran;
  tutorial().TutorialQueue.push_back([&] { ran.push_back(1); });
  // An empty entry has to be tested before it is called, yet it still uses up one call of
  // NextTutorial.
  tutorial().TutorialQueue.push_back(nullptr);
  tutorial().TutorialQueue.push_back([&] { ran.push_back(3); });
  tutorial().NextTutorial(false);
  // The three calls go: the first runs 1, the second takes the empty entry, the third runs 3. If a
  // call drained the queue, the list would already hold 3 here.
  EXPECT_EQ(ran, std::vector<int>{1});
  tutorial().NextTutorial(false);  // an empty entry runs nothing
  tutorial().NextTutorial(false);
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  // Queued actions come before steps. Only a further call, with the queue empty, would go on to
  // look for a step.
  EXPECT_EQ(controller->CurrentTutorial(), nullptr) << "no step started while the queue held actions";
}

TEST_F(TutorialGateTest, StartingByNumberMatchesTheStepTextWithoutLeadingZeros) {
  // With every line clear an advance would have no step to start; a start by number does not ask
  // whether the lesson is finished.
  ClearAllBut({});
  tutorial().AddKey(TutorialKey::Remodel);
  tutorial().StartTutorial(0);  // "0" is not "00"
  EXPECT_EQ(controller->CurrentTutorial(), nullptr);
  EXPECT_FALSE(tutorial().ContainsKey(TutorialKey::Remodel)) << "the keys are emptied all the same";
  tutorial().StartTutorial(26);
  EXPECT_EQ(controller->CurrentTutorial(), second);
  // A start by number passes true to Init, where NextTutorial(false) passes false.
  EXPECT_EQ(second->inits, std::vector<bool>{true});
  EXPECT_TRUE(tutorial().IsTutorial);
}

TEST_F(TutorialGateTest, TheStartUpCheckReplaysAHalfDoneRangeInTheTownOnly) {
  // open holds the lines not clear before the check and openAfter those not clear after it. starts
  // says whether the check asked for an advance, which is not the same as a step having begun.
  struct Case {
    SceneType scene;
    std::vector<int> open;
    std::vector<int> openAfter;
    bool starts;
  };
  const Case cases[] = {
      // A half-done lesson in [0, 121): the whole range replays; 125 comes after and is
      // reached by the walk only when not clear.
      // The resumed step shows its first line again.
      {SceneType::Main, {2}, {2, 3, 10, 11}, true},
      // Outside the town nothing resets, but the tutorial still resumes.
      {SceneType::OtherPlayer, {2}, {2}, true},
      // A line no range resets starts nothing.
      {SceneType::Main, {750}, {750}, false},
      // [140, 210) with "Tutorial_07_Content_03" clear is marked clear and turns the start off.
      {SceneType::Main, {160}, {}, false},
      // [140, 210) before it: replayed and started.
      {SceneType::Main, {150}, {150, 160}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "open " << c.open.size() << " first " << (c.open.empty() ? 0 : c.open[0]));
    ClearAllBut(c.open);
    Managers::Scene().CurrentSceneType = c.scene;
    // The counter runs on over the rows, so each row compares the difference and not the total.
    const int before = tutorial().NextTutorialCount();
    controller->CheckTutorialClear();
    EXPECT_EQ(NotClear(), c.openAfter);
    EXPECT_EQ(tutorial().NextTutorialCount() - before, c.starts ? 1 : 0);
    // A started step leaves its Sequence_01 in the queue. Without this clean-up the next row's
    // advance would run that action instead of looking for a step.
    tutorial().IsTutorial = false;
    tutorial().TutorialQueue.clear();
  }
  Managers::Scene().CurrentSceneType = SceneType::Main;
}

TEST_F(TutorialGateTest, TheResumedTutorialStartsTheFirstDueStepWithItsRestore) {
  ClearAllBut({2});
  controller->CheckTutorialClear();
  EXPECT_EQ(controller->CurrentTutorial(), first);
  // The start-up check resumes with the restore flag set, so Init receives true here and false
  // after a plain advance.
  EXPECT_EQ(first->inits, std::vector<bool>{true});
}

TEST_F(TutorialGateTest, ALessonTheStartOwesWaitsForThePopupsTheStartOpened) {
  StandInPopup::Register("Cover");
  struct Case {
    const char* road;
    bool movedOnMeanwhile;  // the popup's own close moves the tutorial on, as the level-up bonus's does
    std::vector<bool> inits;
  };
  // Left alone, the waiting start runs after the close with the restore flag, giving {true}. If
  // the tutorial moved on meanwhile, the step began with false and the waiting start must lapse:
  // {false}, not {false, true}.
  const Case cases[] = {{"the popup closed", false, {true}}, {"moved on by another road", true, {false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    // The step and the manager carry over from the row before, so its recorded starts and the
    // running flag are wiped first.
    first->inits.clear();
    tutorial().IsTutorial = false;
    ClearAllBut({2});
    Managers::UI().ShowPopup("Cover");
    // The popup takes kShowFrames to open; one more frame makes sure that the check meets it fully
    // open.
    RunFrames(PopupFacility::kShowFrames + 1);
    controller->CheckTutorialClear();
    EXPECT_TRUE(controller->StartWaiting());
    // Long enough for a start that was merely delayed by a few frames to show itself while the
    // popup is still up.
    RunFrames(30);
    EXPECT_TRUE(first->inits.empty()) << "no step starts under the popup";
    if (c.movedOnMeanwhile) tutorial().NextTutorial(false);
    StandInPopup::Find("Cover")->Close();
    // The hide takes kHideFrames, and the frames beyond it let the waiting start notice that the
    // popup is gone.
    RunFrames(PopupFacility::kHideFrames + 2);
    EXPECT_FALSE(controller->StartWaiting());
    EXPECT_EQ(controller->CurrentTutorial(), first);
    EXPECT_EQ(first->inits, c.inits) << "the step starts once";
  }
}

TEST_F(TutorialGateTest, AFinishedLessonKeepsItsProgressWhenTheTableGainsLines) {
  // Lines new in the table arrive as fresh rows: a lesson whose saved lines are all clear is
  // finished and its new lines join it as clear; nothing is restored.
  ClearAllBut({3, 11});
  Record(3).FromSave = false;
  Record(11).FromSave = false;
  Record(10).Clear = false;  // step 26 is half done in the save
  controller->CheckTutorialClear();
  EXPECT_EQ(NotClear(), (std::vector<int>{2, 3, 10, 11})) << "the half-done lesson replays its range";
  EXPECT_EQ(first->inits, std::vector<bool>{true});

  // Only the new line is open; the rest of the range was saved clear.
  SetLines({{1, "Tutorial_00_Content_00"}, {2, "Tutorial_00_Content_01"}, {3, "Tutorial_00_Content_02"},
            {300, "Tutorial_13_Content_00"}});
  ClearAllBut({3, 300});
  Record(3).FromSave = false;
  Record(300).FromSave = false;  // a whole lesson new in the table
  first->inits.clear();
  controller->CheckTutorialClear();
  EXPECT_EQ(NotClear(), std::vector<int>{300}) << "the finished lesson's new line is clear, the new lesson replays";
  EXPECT_TRUE(first->inits.empty()) << "no restore of a finished lesson";
}

TEST_F(TutorialGateTest, TheFirstEndIsShortAndTheNextShowsTheDeviceGuideOnce) {
  StandInPopup::Register("GuideDeviceChange");
  ClearAllBut({});
  for (auto& r : Managers::Data().Client_TutorialList) r->Clear = true;
  // An upload is recognised by its log line, so the counts below hold only if the log starts
  // empty.
  engine::Debug::ClearLines();
  int ends = 0;
  // The handler captures the local counter by reference and is filed under this fixture; it must
  // be removed before the test returns, as the last line does.
  Managers::Observer().eEndTutorial.Add(this, [&] { ++ends; });
  tutorial().IsTutorial = true;
  tutorial().AddKey(TutorialKey::Shop);
  tutorial().NextTutorial(false);
  // No line is open and no action is queued, so the advance has nothing to start and ends the
  // tutorial.
  EXPECT_FALSE(tutorial().IsTutorial);
  EXPECT_TRUE(tutorial().FirstTutorialEnd);
  EXPECT_FALSE(tutorial().ContainsKey(TutorialKey::Shop));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(engine::Debug::Count("[SaveData] All Save"), 1);
  EXPECT_EQ(StandInPopup::Find("GuideDeviceChange"), nullptr) << "no device guide at the short end";

  // FirstTutorialEnd is set by now, so the same call takes the longer end: it shows the guide and
  // writes ShowDeviceGuide as 1, the mark that it was shown.
  tutorial().NextTutorial(false);
  ASSERT_NE(StandInPopup::Find("GuideDeviceChange"), nullptr);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowDeviceGuide"), 1);
  EXPECT_EQ(engine::Debug::Count("[SaveData] All Save"), 2);
  // The popup can still be found after it was shown, so a second showing is detected by the number
  // of its Init calls and not by its presence.
  const std::size_t shown = StandInPopup::Find("GuideDeviceChange")->initCalls.size();

  tutorial().IsTutorialPopupable = true;
  // The mark is put back to 0 so that IsTutorialPopupable alone can hold the guide back. That it
  // is still 0 afterwards shows this end did not touch it.
  engine::PlayerPrefs::SetInt("ShowDeviceGuide", 0);
  tutorial().EndTutorial();
  EXPECT_EQ(StandInPopup::Find("GuideDeviceChange")->initCalls.size(), shown) << "the popupable end skips the guide";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowDeviceGuide"), 0);
  EXPECT_EQ(engine::Debug::Count("[SaveData] All Save"), 3) << "but still uploads";
  Managers::Observer().eEndTutorial.Remove(this);
}

TEST_F(TutorialGateTest, ALineTurningClearSendsItsMilestonesOnce) {
  SetLines({{1, "Tutorial_00_Content_00"}, {150, "Tutorial_07_Content_03"}, {160, "Tutorial_08_Content_00"}});
  struct Case {
    const char* content;
    Names events;
  };
  const Case cases[] = {
      {"Tutorial_00_Content_00", {"guide_1", "StartTutorial_01"}},
      {"Tutorial_00_Content_00", {}},  // clear already
      {"Tutorial_07_Content_03", {"StartTutorial_12"}},
      {"Tutorial_08_Content_00", {}},  // a line without milestones
      {"  ", {}},
      {"Tutorial_99_Content_00", {}},  // no record
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    // Emptied for each row, so the comparison sees only the events of that row.
    Analytics::Clear();
    tutorial().CheckTutorialClear(c.content);
    EXPECT_EQ(Analytics::ReceivedByAttribution(), c.events);
  }
  EXPECT_TRUE(Record(1).Clear);
  // A line without milestones sends nothing but turns clear all the same.
  EXPECT_TRUE(Record(160).Clear);
}

TEST_F(TutorialGateTest, TouchesPlayTheirEffectAndWarningsOnlyDuringATutorial) {
  MakeMainCamera();
  // There may be no list yet for an effect type that has not played; that counts as 0.
  auto count = [](EffectType e) {
    const auto* list = Managers::Effect().UIParticleList(e);
    return list ? static_cast<int>(list->size()) : 0;
  };
  // True means that the caller may go on, here because no tutorial runs. With IsTutorial set the
  // same call answers false and adds a warning.
  EXPECT_TRUE(tutorial().ShowWarningIconIfTutorial());
  EXPECT_EQ(count(EffectType::Warning), 0);
  tutorial().AddKey(TutorialKey::Housing);
  EXPECT_TRUE(tutorial().ContainsKeyByTouch(TutorialKey::Housing));
  EXPECT_EQ(count(EffectType::Sole), 1);
  // A touch without its key warns although IsTutorial is still false; only
  // ShowWarningIconIfTutorial depends on that flag.
  EXPECT_FALSE(tutorial().ContainsKeyByTouch(TutorialKey::Shop));
  EXPECT_EQ(count(EffectType::Warning), 1);
  tutorial().IsTutorial = true;
  EXPECT_FALSE(tutorial().ShowWarningIconIfTutorial());
  EXPECT_EQ(count(EffectType::Warning), 2);
}

TEST_F(TutorialGateTest, TouchGuidesPoolAndOneHideGivesTheCameraBack) {
  auto* cameraObject = engine::GameObject::Create("CameraController");
  auto* camera = cameraObject->AddComponent<CameraController>();
  Managers::Game().Camera = camera;
  // The manager is not handed this layer; the object carries the name from the manager's own
  // constant instead.
  auto* layerObject = engine::GameObject::Create(TutorialManager::kTouchGuideName);
  layerObject->AddComponent<engine::ui::RectTransform>();
  auto* layer = layerObject->AddComponent<UI_TouchGuide>();
  auto* target = engine::GameObject::Create("Target");
  RunFrames(1);

  tutorial().ShowTouchGuide(target, 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Top);
  tutorial().ShowTouchGuide(target, 1, 1.5f, 10, 0, "ring", false, false, false, TouchGuideDir::Right);
  ASSERT_EQ(layer->Guides().size(), 2u);
  EXPECT_FALSE(camera->CanDragMove);
  // A guide shown with a name is filed under it, and the entry is the pooled guide itself, not a
  // copy.
  EXPECT_EQ(tutorial().TouchGuideDict.at("ring").Get(), layer->Guides()[1].Get());

  // Shows and hides are not counted against each other: two guides are up, and this one call hides
  // the layer and lets the camera drag again.
  tutorial().HideTouchGuide(false);
  EXPECT_FALSE(layer->isActive());
  EXPECT_TRUE(camera->CanDragMove);
  tutorial().ShowTouchGuide(target, 1, 1, 0, 0, "", true, false, true, TouchGuideDir::Left);
  // Two guides exist from before and both are hidden, so the third show takes the first of them
  // and the pool stays at 2.
  EXPECT_EQ(layer->Guides().size(), 2u) << "a hidden guide is taken again";
  EXPECT_TRUE(layer->Guides()[0]->gameObject()->activeSelf());
  // A tenth of a second past the limit, so the hide has happened whatever the frame boundaries
  // are.
  RunFor(TouchGuide::kAutoHideSeconds + 0.1);
  EXPECT_FALSE(layer->isActive()) << "the automatic hide";
}

TEST_F(TutorialGateTest, TheGuideTextMovesInAQuarterSecond) {
  auto* box = engine::GameObject::Create(TutorialManager::kGuideTextName);
  box->AddComponent<engine::ui::RectTransform>();
  auto* part = engine::GameObject::Create("Panel", box);
  auto* text = box->AddComponent<UI_TutorialGuideText>();
  text->_child.emplace_back(part);
  // The child starts inactive, so the text's visibility is read from the listed child and not from
  // the box that holds it.
  part->SetActive(false);
  RunFrames(1);
  tutorial().ShowGuideText({100, 40, 0}, 101);
  EXPECT_TRUE(part->activeSelf());
  RunFor(0.1);
  EXPECT_LT(box->transform().localPosition().x, 100);
  RunFor(0.2);
  // After 0.1 s the box is still short of 100; after 0.3 s in all the quarter second is over and
  // it stands exactly on the target, without overshoot.
  EXPECT_FLOAT_EQ(box->transform().localPosition().x, 100);
  tutorial().HideGuideText();
  EXPECT_FALSE(part->activeSelf());
}

}  // namespace
