// The runner's play script: what a line may say, and steps running in order until one cannot.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/town/PlayScript.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using town::ParseScriptLine;
using town::PlayScript;
using town::ScriptStep;

// Each row is parsed on its own through ParseScriptLine, with no scene or host behind it. Three
// outcomes have to be told apart: a line that gives a step, a line that is fine but gives none (a
// comment or blanks), and a refused line.
TEST(PlayScriptLineTest, ReadsStepsAndRefusesWhatIsNoStep) {
  struct Case {
    const char* line;
    bool ok;
    bool isStep;
    // Compared just for rows that are ok and a step. In the other rows Wait merely fills the field
    // and says nothing about what the parser leaves there.
    ScriptStep::Kind kind;
  };
  // The rows sit in pairs around the limits. A wait of 86400 seconds passes and 86400.5 does not,
  // and crash-in-commit takes whole numbers from 0 to 1000, so -1, 1.5 and 1001 are refused. When
  // a limit changes, both sides of its pair change with it.
  const Case cases[] = {
      {"wait 2.5", true, true, ScriptStep::Kind::Wait},
      {"  wait 0  ", true, true, ScriptStep::Kind::Wait},
      {"press Canvas - Main/UI_Shop/Btn_Open", true, true, ScriptStep::Kind::Press},
      {"tap -3 4.5", true, true, ScriptStep::Kind::Tap},
      {"dump", true, true, ScriptStep::Kind::Dump},
      {"# a comment", true, false, ScriptStep::Kind::Wait},
      {"   ", true, false, ScriptStep::Kind::Wait},
      {"jump 3", false, false, ScriptStep::Kind::Wait},
      {"wait", false, false, ScriptStep::Kind::Wait},
      {"wait -1", false, false, ScriptStep::Kind::Wait},
      {"wait 1s", false, false, ScriptStep::Kind::Wait},
      {"wait 1 2", false, false, ScriptStep::Kind::Wait},
      {"wait nan", false, false, ScriptStep::Kind::Wait},
      {"press", false, false, ScriptStep::Kind::Wait},
      {"tap 1", false, false, ScriptStep::Kind::Wait},
      {"tap 1 2 3", false, false, ScriptStep::Kind::Wait},
      {"dump all", false, false, ScriptStep::Kind::Wait},
      {"open Contact", true, true, ScriptStep::Kind::Open},
      {"open", false, false, ScriptStep::Kind::Wait},
      {"open Contact Review", false, false, ScriptStep::Kind::Wait},
      {"type 0409 Popup_X/Container/InputField", true, true, ScriptStep::Kind::Type},
      {"type 0409", false, false, ScriptStep::Kind::Wait},
      {"copy Popup_X/Txt_A -> Popup_X/Field", true, true, ScriptStep::Kind::Copy},
      {"copy Popup_X/Txt_A Popup_X/Field", false, false, ScriptStep::Kind::Wait},
      {"copy  -> Popup_X/Field", false, false, ScriptStep::Kind::Wait},
      {"resume", true, true, ScriptStep::Kind::Resume},
      {"away 1800", true, true, ScriptStep::Kind::Away},
      {"away", false, false, ScriptStep::Kind::Wait},
      {"away 90000", false, false, ScriptStep::Kind::Wait},
      {"resume now", false, false, ScriptStep::Kind::Wait},
      {"wait inf", false, false, ScriptStep::Kind::Wait},
      {"wait 1e400", false, false, ScriptStep::Kind::Wait},
      {"wait 86400", true, true, ScriptStep::Kind::Wait},
      {"wait 86400.5", false, false, ScriptStep::Kind::Wait},
      {"tap 1 inf", false, false, ScriptStep::Kind::Wait},
      {"drag 0 0 3 4", true, true, ScriptStep::Kind::Drag},
      {"drag 0 0 3 4 1.5", true, true, ScriptStep::Kind::Drag},
      {"drag 0 0 3", false, false, ScriptStep::Kind::Wait},
      {"drag 0 0 3 4 1 2", false, false, ScriptStep::Kind::Wait},
      {"drag 0 0 3 x", false, false, ScriptStep::Kind::Wait},
      {"drag 0 0 3 4 -1", false, false, ScriptStep::Kind::Wait},
      {"drag 0 0 3 4 90000", false, false, ScriptStep::Kind::Wait},
      {"drag 0 0 3 4 nan", false, false, ScriptStep::Kind::Wait},
      {"tap-object Fairy Parent/Fairy_001(Clone)", true, true, ScriptStep::Kind::TapObject},
      {"tap-object", false, false, ScriptStep::Kind::Wait},
      {"drag-ui Popup_Housing/Box_Furniture_0 3 4", true, true, ScriptStep::Kind::DragUI},
      {"drag-ui Popup_Housing/Box 0 3 4 0.25", true, true, ScriptStep::Kind::DragUI},
      {"drag-ui 3 4", false, false, ScriptStep::Kind::Wait},
      {"drag-ui Popup_Housing/Box 3", false, false, ScriptStep::Kind::Wait},
      {"drag-ui Popup_Housing/Box 3 4 -2", false, false, ScriptStep::Kind::Wait},
      {"drag-ui Popup_Housing/Box 3 4 1e9", false, false, ScriptStep::Kind::Wait},
      {"expect Canvas - Main/UI_Shop", true, true, ScriptStep::Kind::Expect},
      {"expect Canvas - Main/Txt_Coin \"1,200\"", true, true, ScriptStep::Kind::Expect},
      {"expect Canvas - Main/Txt_Coin \"\"", true, true, ScriptStep::Kind::Expect},
      {"expect", false, false, ScriptStep::Kind::Wait},
      {"expect \"text\"", false, false, ScriptStep::Kind::Wait},
      {"expect Canvas/Txt \"open", false, false, ScriptStep::Kind::Wait},
      {"expect Canvas/Txt \"a\" b", false, false, ScriptStep::Kind::Wait},
      {"expect-popup Shop", true, true, ScriptStep::Kind::ExpectPopup},
      {"expect-popup", false, false, ScriptStep::Kind::Wait},
      {"expect-popup Shop Mailbox", false, false, ScriptStep::Kind::Wait},
      {"expect-not Popup_Shop", true, true, ScriptStep::Kind::ExpectNot},
      {"expect-not", false, false, ScriptStep::Kind::Wait},
      {"quit", true, true, ScriptStep::Kind::Quit},
      {"crash", true, true, ScriptStep::Kind::Crash},
      {"  crash  ", true, true, ScriptStep::Kind::Crash},
      {"quit now", false, false, ScriptStep::Kind::Wait},
      {"crash 3", false, false, ScriptStep::Kind::Wait},
      {"crash-in-commit 0", true, true, ScriptStep::Kind::CrashInCommit},
      {"crash-in-commit 1000", true, true, ScriptStep::Kind::CrashInCommit},
      {"crash-in-commit", false, false, ScriptStep::Kind::Wait},
      {"crash-in-commit -1", false, false, ScriptStep::Kind::Wait},
      {"crash-in-commit 1.5", false, false, ScriptStep::Kind::Wait},
      {"crash-in-commit 1001", false, false, ScriptStep::Kind::Wait},
      {"crash-in-commit 2 3", false, false, ScriptStep::Kind::Wait},
  };
  for (const Case& c : cases) {
    ScriptStep step;
    // Starts as true, so the comment, blank and refused rows pass only if the parser itself sets
    // it to false.
    bool isStep = true;
    std::string error;
    EXPECT_EQ(ParseScriptLine(c.line, 7, step, isStep, error), c.ok) << c.line;
    EXPECT_EQ(isStep, c.isStep) << c.line;
    if (c.ok && c.isStep) {
      EXPECT_EQ(step.kind, c.kind) << c.line;
    }
    if (!c.ok) {
      // Checks just that the message carries the line number handed in, here 7. The wording for
      // particular mistakes is compared in the tests that load whole scripts.
      EXPECT_NE(error.find("script line 7"), std::string::npos) << error;
    }
  }
  // One step object is reused for the parses below, so a value left over from an earlier line
  // would show up in a later check.
  ScriptStep step;
  bool isStep = false;
  std::string error;
  // Blanks around the path are dropped, the doubled one after the word included, while the blank
  // inside "Btn Close" stays, because object names may hold spaces.
  ASSERT_TRUE(ParseScriptLine("press  Popup_Shop/Container/Btn Close ", 1, step, isStep, error));
  EXPECT_EQ(step.path, "Popup_Shop/Container/Btn Close");
  ASSERT_TRUE(ParseScriptLine("tap -3 4.5", 1, step, isStep, error));
  EXPECT_FLOAT_EQ(step.x, -3);
  EXPECT_FLOAT_EQ(step.y, 4.5f);
  // The arrow splits the two paths, which is why both may contain spaces. The source label goes
  // into name and the target field into path, the same member that press uses.
  ASSERT_TRUE(ParseScriptLine("copy Canvas - Main/Txt A -> Popup X/Field ", 1, step, isStep, error));
  EXPECT_EQ(step.name, "Canvas - Main/Txt A");
  EXPECT_EQ(step.path, "Popup X/Field");
  ASSERT_TRUE(ParseScriptLine("drag 1 -2 3.5 4", 1, step, isStep, error));
  EXPECT_FLOAT_EQ(step.x, 1);
  EXPECT_FLOAT_EQ(step.y, -2);
  EXPECT_FLOAT_EQ(step.x2, 3.5f);
  EXPECT_FLOAT_EQ(step.y2, 4);
  EXPECT_DOUBLE_EQ(step.seconds, 0.5) << "the default drag time";
  // Read from the end: 2 is the seconds, 4 and -3 are the world point, and what remains, "Popup
  // X/Box 7", is the path. The 7 therefore belongs to the control's name although it looks like a
  // number.
  ASSERT_TRUE(ParseScriptLine("drag-ui Popup X/Box 7 -3 4 2", 1, step, isStep, error));
  EXPECT_EQ(step.path, "Popup X/Box 7") << "the numbers are the last three words";
  EXPECT_FLOAT_EQ(step.x, -3);
  EXPECT_FLOAT_EQ(step.y, 4);
  EXPECT_DOUBLE_EQ(step.seconds, 2);
  ASSERT_TRUE(ParseScriptLine(R"(expect Canvas - Main/Txt A "say \"hi\"\nC:\\x \q")", 1, step, isStep, error));
  EXPECT_EQ(step.path, "Canvas - Main/Txt A");
  EXPECT_TRUE(step.hasText);
  EXPECT_EQ(step.name, "say \"hi\"\nC:\\x \\q");
  // The same step just held a text, so this also shows that an expect without quotes clears
  // hasText. An expect with empty quotes is a different step, one that wants an empty label.
  ASSERT_TRUE(ParseScriptLine("expect Canvas/Txt", 1, step, isStep, error));
  EXPECT_FALSE(step.hasText);
}

TEST(PlayScriptLineTest, ALineLongerThanTheLimitIsRefused) {
  ScriptStep step;
  bool isStep = false;
  std::string error;
  // "press " is 6 characters long, so the path fills the line to exactly the limit. One more x
  // makes it 4097 characters and the line is refused. The message below spells out 4096, so it has
  // to follow the constant.
  const std::string longest = "press " + std::string(town::kMaxScriptLine - 6, 'x');
  EXPECT_TRUE(ParseScriptLine(longest, 3, step, isStep, error)) << error;
  EXPECT_FALSE(ParseScriptLine(longest + "x", 3, step, isStep, error));
  EXPECT_NE(error.find("script line 3: longer than 4096 characters"), std::string::npos) << error;
  // The length is checked before the line is recognised as a comment; otherwise this one would be
  // skipped as harmless.
  EXPECT_FALSE(ParseScriptLine("# " + std::string(town::kMaxScriptLine, 'x'), 4, step, isStep, error))
      << "comments too";
}

// A small scene with one button on a canvas and a main camera, plus a host whose callbacks write
// down what the script asked for. The callbacks for quit, crash, input, commits and popup checks
// are not set here; the tests that need them set their own.
class PlayScriptTest : public testing_support::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->SetLayer(engine::ui::kUILayer);
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::GraphicRaycaster>();
    canvas->AddComponent<engine::ui::RectTransform>();
    engine::GameObject* button = engine::GameObject::Create("Btn_Go", canvas);
    button->SetLayer(engine::ui::kUILayer);
    button->AddComponent<engine::ui::RectTransform>()->sizeDelta = {200, 100};
    button->AddComponent<engine::ui::Image>();
    // The click goes into the same log as the host's callbacks, so a test can compare the order of
    // waits and presses in one list.
    button->AddComponent<engine::ui::Button>()->onClick.Add(this, [this] { log.push_back("clicked"); });

    // The tap and drag tests turn world points into screen points through engine::Camera::main(),
    // so they need this camera to compute the positions they expect.
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    RunFrames(1);

    host.play = [this](double seconds) {
      // The seconds are cut to a whole number in the log: a wait of 2.5 would read "play 2".
      // Scripts whose log is compared therefore use whole seconds.
      log.push_back("play " + std::to_string(static_cast<int>(seconds)));
      RunFor(seconds);
    };
    host.frames = [this](int frames) {
      // The frames are run one at a time so the finger can be read after each of them. Running the
      // whole batch at once would leave just its last touch to see, and the drag tests count the
      // touches frame by frame.
      for (int i = 0; i < frames; ++i) {
        RunFrames(1);
        if (engine::Input::touchCount() > 0) touches.push_back(engine::Input::GetTouch(0));
        if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began)
          touchedAt = engine::Input::GetTouch(0).position;
      }
    };
    host.note = [this](const std::string& text) { notes.push_back(text); };
    host.open = [this](const std::string& name) {
      // Logged before the answer is given, so an attempt to open an unknown popup is in the log
      // too. "Known" is the one name this host accepts.
      log.push_back("open " + name);
      return name == "Known";
    };
    host.resume = [this] { log.push_back("resume"); };
  }

  town::ScriptHost host;
  std::vector<std::string> log;
  std::vector<std::string> notes;
  std::vector<engine::Touch> touches;  // the first finger, each frame it touched
  // Written when a touch begins and not while it moves. The starting value is no point a test
  // expects, so a tap that never reached the input fails the comparison.
  engine::Vector2 touchedAt{-1, -1};
};

// A list cell that records the drag it takes.
class DragCell : public engine::Component,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler {
 public:
  // Keeps pressPosition, where the finger went down, and not the current position, which may
  // already have moved on by the time the drag is reported as begun.
  void OnBeginDrag(engine::ui::PointerEventData& data) override { events.push_back("begin"), start = data.pressPosition; }
  // Moves update the position without adding an event, so the event list stays "begin", "end"
  // however many frames the drag takes.
  void OnDrag(engine::ui::PointerEventData& data) override { last = data.position; }
  void OnEndDrag(engine::ui::PointerEventData& data) override { events.push_back("end"), last = data.position; }
  std::vector<std::string> events;
  engine::Vector2 start{}, last{};
};

TEST_F(PlayScriptTest, RunsStepsInOrderAndStopsAtTheFirstThatCannotRun) {
  PlayScript script;
  std::string error;
  ASSERT_TRUE(script.LoadText("# go\nwait 2\npress Canvas/Btn_Go\n\ndump\npress Canvas/Btn_Missing\nwait 5\n", error));
  EXPECT_FALSE(script.Run(host, error));
  EXPECT_EQ(log, (std::vector<std::string>{"play 2", "clicked"}));
  EXPECT_NE(error.find("script line 6"), std::string::npos) << error;
  EXPECT_NE(error.find("Canvas/Btn_Missing"), std::string::npos) << error;
  // Each step is announced before it runs, so the last note names the step that failed. The dump's
  // own output starts at notes[3], right after its announcement, and may take more than one note.
  ASSERT_GE(notes.size(), 4u);
  EXPECT_EQ(notes[0], "script line 2: wait 2");
  EXPECT_EQ(notes[1], "script line 3: press Canvas/Btn_Go");
  EXPECT_EQ(notes[2], "script line 5: dump");
  EXPECT_NE(notes[3].find("Canvas"), std::string::npos);
  EXPECT_EQ(notes.back(), "script line 6: press Canvas/Btn_Missing");

}

TEST_F(PlayScriptTest, QuitAndCrashEndTheScriptThroughTheRunner) {
  struct Case {
    const char* text;
    std::vector<std::string> log;  // what ran, in order
    bool ok;
    const char* error;
  };
  // A runner without the step refuses it; the crash callback here returns, which a real crash
  // never does, and the step says so.
  const Case cases[] = {
      {"wait 2\npress Canvas/Btn_Go\nquit\n# after\n", {"play 2", "clicked", "quit"}, true, ""},
      {"wait 1\ncrash\n", {"play 1", "crash"}, false, "script line 2: the process did not end"},
  };
  // Both callbacks return here, and the script treats that differently: after quit the run counts
  // as a success, after crash it is an error, because the process should have been gone.
  host.quit = [this] { log.push_back("quit"); };
  host.crash = [this] { log.push_back("crash"); };
  for (const Case& c : cases) {
    // The log belongs to the fixture and is shared by the cases, so without this the second case
    // would also see the first one's entries.
    log.clear();
    PlayScript script;
    std::string error;
    ASSERT_TRUE(script.LoadText(c.text, error)) << error;
    EXPECT_EQ(script.Run(host, error), c.ok) << c.text;
    EXPECT_EQ(log, c.log) << c.text;
    if (!c.ok) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  const char* without[][2] = {{"quit\n", "script line 1: the runner cannot quit from a script"},
                              {"crash\n", "script line 1: the runner cannot crash"}};
  // Loading still succeeds without these callbacks, since parsing knows nothing of the host. The
  // refusal comes from Run, when the step is reached.
  host.quit = nullptr;
  host.crash = nullptr;
  for (const auto& w : without) {
    PlayScript script;
    std::string error;
    ASSERT_TRUE(script.LoadText(w[0], error)) << error;
    EXPECT_FALSE(script.Run(host, error));
    EXPECT_NE(error.find(w[1]), std::string::npos) << error;
  }
}

TEST_F(PlayScriptTest, PressesTextsAndPopupsOpenedByNameAreEachHandledAsOneInput) {
  // The host receives the work as a function and must call it, or the press would never happen.
  // The two log entries bracket it, showing what ran inside. The press and the open are bracketed,
  // the waits and crash-in-commit are not. Other tests leave input unset and their presses still
  // work.
  host.input = [this](const std::function<void()>& handle) {
    log.push_back("input");
    handle();
    log.push_back("handled");
  };
  host.crashInCommit = [this](int point) { log.push_back("crash in commit at " + std::to_string(point)); };
  PlayScript script;
  std::string error;
  ASSERT_TRUE(script.LoadText("wait 1\ncrash-in-commit 2\npress Canvas/Btn_Go\nopen Known\nwait 1\n", error)) << error;
  EXPECT_TRUE(script.Run(host, error)) << error;
  EXPECT_EQ(log, (std::vector<std::string>{"play 1", "crash in commit at 2", "input", "clicked", "handled", "input",
                                           "open Known", "handled", "play 1"}));
  host.crashInCommit = nullptr;
  ASSERT_TRUE(script.LoadText("crash-in-commit 1\n", error)) << error;
  EXPECT_FALSE(script.Run(host, error));
  EXPECT_NE(error.find("script line 1: the runner cannot crash inside a commit"), std::string::npos) << error;
}

TEST_F(PlayScriptTest, TheWholeScriptIsCheckedBeforeAnyStepRuns) {
  PlayScript script;
  std::string error;
  // A good script is loaded first so that the refused ones below have a step to drop. The object
  // must not keep the old script after a failed load.
  ASSERT_TRUE(script.LoadText("wait 1\n", error));
  ASSERT_EQ(script.steps().size(), 1u);
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"wait 1\npress Canvas/Btn_Go\nfly away\n", "script line 3: unknown step \"fly\""},
      {"wait 1\r\n\r\ntap 1 2x\r\n", "script line 3: tap takes a world point X Y"},
      {"wait 1\nwait inf\n", "script line 2: wait takes one number of seconds"},
      {"wait 1\nwait 90000\n", "script line 2: wait takes one number of seconds"},
      {"wait 1\nquit\nwait 2\n", "script line 3: nothing can follow \"quit\" on line 2"},
      {"crash\n# gone\n\npress Canvas/Btn_Go\n", "script line 4: nothing can follow \"crash\" on line 1"},
      {"quit\ncrash\n", "script line 2: nothing can follow \"quit\" on line 1"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(script.LoadText(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_TRUE(script.steps().empty()) << "a refused script keeps no step";
    // With no steps left, Run has nothing to fail at and returns true. The empty log is what
    // proves that the valid first lines of the refused script did not run.
    EXPECT_TRUE(script.Run(host, error));
    EXPECT_TRUE(log.empty()) << "nothing ran";
  }
}

TEST_F(PlayScriptTest, TapTouchesTheWorldPointThroughTheMainCamera) {
  PlayScript script;
  std::string error;
  ASSERT_TRUE(script.LoadText("tap 2 -1\n", error));
  ASSERT_TRUE(script.Run(host, error)) << error;
  const engine::Vector3 expected = engine::Camera::main()->WorldToScreenPoint({2, -1, 0});
  EXPECT_FLOAT_EQ(touchedAt.x, expected.x);
  EXPECT_FLOAT_EQ(touchedAt.y, expected.y);
}

TEST_F(PlayScriptTest, TapObjectTouchesTheObjectsColliderCentreOrItsPosition) {
  engine::GameObject* npc = engine::GameObject::Create("NPC Host");
  npc->transform().SetPosition({2, -1, 0});
  // The collider's centre is the object's position plus this offset: (2, -1) + (0, 1.5) = (2,
  // 0.5), which is the point the first tap must hit.
  npc->AddComponent<engine::BoxCollider2D>()->offset = {0, 1.5f};
  engine::GameObject* bare = engine::GameObject::Create("Marker", npc);
  // Has no collider, so its own position counts: (2, -1) + (-3, 0) = (-1, -1). The parent's
  // collider must not be used in its place.
  bare->transform().SetLocalPosition({-3, 0, 0});
  RunFrames(1);
  PlayScript script;
  std::string error;
  engine::Camera* camera = engine::Camera::main();
  const struct {
    const char* line;
    engine::Vector3 world;
  } taps[] = {{"tap-object NPC Host", {2, 0.5f, 0}}, {"tap-object NPC Host/Marker", {-1, -1, 0}}};
  for (const auto& tap : taps) {
    // Cleared for each tap, so the second one cannot pass on the position left by the first.
    touchedAt = {-1, -1};
    ASSERT_TRUE(script.LoadText(tap.line, error));
    ASSERT_TRUE(script.Run(host, error)) << error;
    const engine::Vector3 expected = camera->WorldToScreenPoint(tap.world);
    EXPECT_FLOAT_EQ(touchedAt.x, expected.x) << tap.line;
    EXPECT_FLOAT_EQ(touchedAt.y, expected.y) << tap.line;
  }

  // A missing, an inactive, an off-screen and a covered object cannot be tapped, and nothing touches.
  engine::GameObject* far = engine::GameObject::Create("Far Away");
  far->transform().SetPosition({5000, 0, 0});
  engine::GameObject* asleep = engine::GameObject::Create("Asleep");
  asleep->SetActive(false);
  engine::GameObject* cover = engine::GameObject::Create("Cover", engine::GameObject::FindGlobal("Canvas"));
  cover->SetLayer(engine::ui::kUILayer);
  cover->AddComponent<engine::ui::RectTransform>()->sizeDelta = {4000, 4000};
  cover->AddComponent<engine::ui::Image>();
  // Off until the last refused row needs it. That row taps the same object that was tapped
  // successfully above, so the cover is the only reason left for the refusal.
  cover->SetActive(false);
  RunFrames(1);
  const struct {
    const char* line;
    const char* message;
    bool covered;
  } refused[] = {
      {"tap-object Nobody", "\"Nobody\" cannot be tapped: not found", false},
      {"tap-object Asleep", "\"Asleep\" cannot be tapped: inactive: Asleep", false},
      {"tap-object Far Away", "\"Far Away\" cannot be tapped: at world (5000, 0) it is off the screen", false},
      {"tap-object NPC Host", "\"NPC Host\" cannot be tapped: blocked by Canvas/Cover", true},
  };
  for (const auto& c : refused) {
    cover->SetActive(c.covered);
    RunFrames(1);
    // Drops the touches of the taps above; the check at the end of the loop then shows that a
    // refusal comes before any finger goes down.
    touches.clear();
    ASSERT_TRUE(script.LoadText(c.line, error));
    EXPECT_FALSE(script.Run(host, error)) << c.line;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_TRUE(touches.empty()) << c.line;
  }
}

TEST_F(PlayScriptTest, DragMovesOneFingerFromPointToPointInFrameSteps) {
  PlayScript script;
  std::string error;
  ASSERT_TRUE(script.LoadText("drag 1 2 -3 4\n", error));
  ASSERT_TRUE(script.Run(host, error)) << error;
  engine::Camera* camera = engine::Camera::main();
  const engine::Vector3 from = camera->WorldToScreenPoint({1, 2, 0});
  const engine::Vector3 to = camera->WorldToScreenPoint({-3, 4, 0});
  // Down, 30 moves (half a second at 60 frames a second), up.
  ASSERT_EQ(touches.size(), 32u);
  EXPECT_EQ(touches.front().phase, engine::TouchPhase::Began);
  EXPECT_FLOAT_EQ(touches.front().position.x, from.x);
  EXPECT_FLOAT_EQ(touches.front().position.y, from.y);
  // Touches 1 to 30 are the moves, each a thirtieth of the way further: touch 15 is halfway and
  // touch 30 is already at the target. The finger is then lifted at that same point, so the last
  // touch repeats the position.
  for (std::size_t i = 1; i + 1 < touches.size(); ++i) {
    EXPECT_EQ(touches[i].phase, engine::TouchPhase::Moved) << i;
    const float t = static_cast<float>(i) / 30.0f;
    EXPECT_NEAR(touches[i].position.x, from.x + (to.x - from.x) * t, 1e-3) << i;
  }
  EXPECT_EQ(touches.back().phase, engine::TouchPhase::Ended);
  EXPECT_FLOAT_EQ(touches.back().position.x, to.x);
  EXPECT_FLOAT_EQ(touches.back().position.y, to.y);

  touches.clear();
  ASSERT_TRUE(script.LoadText("drag 0 0 1 1 0.1\ndrag 0 0 1 1 0\n", error));
  ASSERT_TRUE(script.Run(host, error)) << error;
  // 0.1 seconds at 60 frames a second are 6 moves, giving 8 touches with the press and the
  // release. A drag of 0 seconds still makes one move, giving 3, so 11 in all.
  EXPECT_EQ(touches.size(), (1u + 6u + 1u) + (1u + 1u + 1u)) << "S seconds of moves; at least one";
}

TEST_F(PlayScriptTest, DragUIStartsAtTheControlsCentreAndEndsAtTheWorldPoint) {
  engine::GameObject* canvas = engine::GameObject::FindGlobal("Canvas");
  engine::GameObject* cell = engine::GameObject::Create("Cell", canvas);
  cell->SetLayer(engine::ui::kUILayer);
  auto* rect = cell->AddComponent<engine::ui::RectTransform>();
  rect->sizeDelta = {100, 100};
  rect->anchoredPosition = {-300, -600};
  // The picture is on the child while the drag handler is on the cell, as in a real list. The
  // press lands on the icon and the drag has to find its way up to the parent.
  engine::GameObject* icon = engine::GameObject::Create("Icon", cell);
  icon->SetLayer(engine::ui::kUILayer);
  icon->AddComponent<engine::ui::RectTransform>()->sizeDelta = {80, 80};
  icon->AddComponent<engine::ui::Image>();
  auto* dragged = cell->AddComponent<DragCell>();
  RunFrames(1);
  PlayScript script;
  std::string error;
  ASSERT_TRUE(script.LoadText("drag-ui Canvas/Cell 2 3 0.25\n", error));
  ASSERT_TRUE(script.Run(host, error)) << error;
  const engine::Vector2 centre = engine::ui::ScreenRectOf(*cell).center();
  const engine::Vector3 to = engine::Camera::main()->WorldToScreenPoint({2, 3, 0});
  EXPECT_EQ(dragged->events, (std::vector<std::string>{"begin", "end"}));
  EXPECT_FLOAT_EQ(dragged->start.x, centre.x);
  EXPECT_FLOAT_EQ(dragged->start.y, centre.y);
  EXPECT_FLOAT_EQ(dragged->last.x, to.x);
  EXPECT_FLOAT_EQ(dragged->last.y, to.y);
  // A quarter of a second at 60 frames a second is 15 moves, between one press and one release.
  EXPECT_EQ(touches.size(), 1u + 15u + 1u);

  // A control under another one, an inactive one and a missing one cannot be dragged.
  engine::GameObject* cover = engine::GameObject::Create("Cover", canvas);
  cover->SetLayer(engine::ui::kUILayer);
  // Created after the cell under the same canvas, so it lies on top, and large enough to reach
  // over the cell's place at (-300, -600).
  cover->AddComponent<engine::ui::RectTransform>()->sizeDelta = {2000, 4000};
  cover->AddComponent<engine::ui::Image>();
  RunFrames(1);
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"drag-ui Canvas/Cell 2 3", "script line 1: \"Canvas/Cell\" cannot be dragged: blocked by Canvas/Cover"},
      {"drag-ui Canvas/Nothing 2 3", "script line 1: \"Canvas/Nothing\" cannot be dragged: not found"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(script.LoadText(c.line, error));
    EXPECT_FALSE(script.Run(host, error)) << c.line;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  // The cover goes away first, so the reason reported next is the cell being inactive and not the
  // cover in front of it.
  cover->SetActive(false);
  cell->SetActive(false);
  ASSERT_TRUE(script.LoadText("drag-ui Canvas/Cell 2 3", error));
  EXPECT_FALSE(script.Run(host, error));
  EXPECT_NE(error.find("cannot be dragged: inactive"), std::string::npos) << error;
  EXPECT_EQ(dragged->events.size(), 2u) << "no further drag";
}

TEST_F(PlayScriptTest, ExpectationsEndTheScriptNamingTheLineWhatWasExpectedAndWhatWasThere) {
  engine::GameObject* canvas = engine::GameObject::FindGlobal("Canvas");
  engine::GameObject::Create("Txt_Coin", canvas)->AddComponent<engine::ui::Text>()->SetText("1,200\ncoins");
  engine::GameObject::Create("Field", canvas)->AddComponent<engine::ui::InputField>()->SetText("Mia");
  engine::GameObject* hidden = engine::GameObject::Create("Hidden", canvas);
  hidden->SetActive(false);
  std::vector<std::string> open = {"Popup_Shop"};
  // The script gives the short name and the host adds "Popup_" to it, while openPopups lists full
  // names, which is how they appear in the error message. Both functions refer to the local list,
  // so emptying it later in this test changes what the script sees.
  host.popupOpen = [&](const std::string& name) {
    return std::find(open.begin(), open.end(), "Popup_" + name) != open.end();
  };
  host.openPopups = [&] { return open; };
  PlayScript script;
  std::string error;
  // The doubled backslash leaves \n in the script line, which the parser turns into a real line
  // break to match the label. An input field is read by its typed text in the same way, and
  // expect-not holds for a hidden object as well as for a missing one.
  ASSERT_TRUE(script.LoadText("expect Canvas/Btn_Go\nexpect Canvas/Txt_Coin \"1,200\\ncoins\"\nexpect Canvas/Field \"Mia\"\n"
                              "expect-not Canvas/Hidden\nexpect-not Canvas/Nothing\nexpect-popup Shop\n",
                              error));
  EXPECT_TRUE(script.Run(host, error)) << error;

  struct Case {
    const char* line;
    const char* message;
  };
  // A text must match in full: "1,200" is not enough for a label that goes on with a second line.
  // The message shows that line break as \n, so the error stays on one line.
  const Case cases[] = {
      {"expect Canvas/Nothing", "script line 2: expected \"Canvas/Nothing\" shown: nothing is at that path"},
      {"expect Canvas/Hidden", "script line 2: expected \"Canvas/Hidden\" shown: Canvas/Hidden is inactive"},
      {"expect Canvas/Txt_Coin \"1,200\"",
       "script line 2: expected \"Canvas/Txt_Coin\" shown reading \"1,200\": it reads \"1,200\\ncoins\""},
      {"expect Canvas/Btn_Go \"Go\"", "script line 2: expected \"Canvas/Btn_Go\" shown reading \"Go\": Canvas/Btn_Go has no label"},
      {"expect-not Canvas/Btn_Go", "script line 2: expected \"Canvas/Btn_Go\" not shown: Canvas/Btn_Go is shown"},
      {"expect-popup Mailbox", "script line 2: expected the popup \"Mailbox\" open: open are Popup_Shop"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(script.LoadText(std::string("wait 1\n") + c.line + "\nwait 7\n", error)) << error;
    log.clear();
    EXPECT_FALSE(script.Run(host, error)) << c.line;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(log, (std::vector<std::string>{"play 1"})) << "the steps after it do not run";
  }
  open.clear();
  ASSERT_TRUE(script.LoadText("expect-popup Shop", error));
  EXPECT_FALSE(script.Run(host, error));
  EXPECT_NE(error.find("expected the popup \"Shop\" open: no popup is open"), std::string::npos) << error;
}

TEST(PlayScriptFileTest, AMissingFileAFolderAndABadLineAreReported) {
  testing_support::TempDir dir;
  const std::string good = dir.path() + "/good.txt";
  const std::string bad = dir.path() + "/bad.txt";
  const std::string endless = dir.path() + "/endless.txt";
  // The temporary stream closes at the end of the statement, so the text is written out before
  // Load opens the file.
  std::ofstream(good) << "# fine\nwait 1\nexpect-popup Shop\n";
  std::ofstream(bad) << "wait 1\n\nwait 2 3\n";
  // One line of 200000 characters with no line end, as a file that is no script might hold. It has
  // to be refused for its length and not as an unknown step.
  std::ofstream(endless) << "wait 1\n" << std::string(200000, 'w');
  PlayScript script;
  std::string error;
  EXPECT_TRUE(script.Load(good, error)) << error;
  // The comment gives no step, so three lines make two. The popup step loads without a host, which
  // matters only when the script runs.
  EXPECT_EQ(script.steps().size(), 2u);
  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {"/nonexistent/script.txt", "the script /nonexistent/script.txt cannot be read"},
      {dir.path(), "the script " + dir.path() + " is a folder"},
      {bad, "the script " + bad + ": script line 3: wait takes one number"},
      {endless, "the script " + endless + ": script line 2: longer than 4096 characters"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(script.Load(c.file, error)) << c.file;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // The good script left two steps in this object, so the first row also shows that a failed
    // Load drops them, even when the file could not be opened at all.
    EXPECT_TRUE(script.steps().empty());
  }
}

TEST_F(PlayScriptTest, OpenTypeCopyAndResumeReachTheGame) {
  engine::GameObject* canvas = engine::GameObject::FindGlobal("Canvas");
  ASSERT_NE(canvas, nullptr);
  engine::GameObject::Create("Txt_Number", canvas)->AddComponent<engine::ui::Text>()->SetText("0409");
  auto* field = engine::GameObject::Create("Field", canvas)->AddComponent<engine::ui::InputField>();
  // Cuts "12345" to "1234" when it is typed, while "0409" from the label just fits.
  field->characterLimit = 4;
  PlayScript script;
  std::string error;
  ASSERT_TRUE(script.LoadText("open Known\ntype 12345 Canvas/Field\nresume\ncopy Canvas/Txt_Number -> Canvas/Field\nopen Unknown\n", error));
  EXPECT_FALSE(script.Run(host, error));
  // Typing and copying act on the field directly and leave nothing in this log. The failed open is
  // there because the host writes the name down before it refuses it.
  EXPECT_EQ(log, (std::vector<std::string>{"open Known", "resume", "open Unknown"}));
  EXPECT_EQ(field->text(), "0409") << "the label's text, typed over the input";
  EXPECT_NE(error.find("script line 5: no popup \"Unknown\""), std::string::npos) << error;

  ASSERT_TRUE(script.LoadText("type 12345 Canvas/Field\n", error));
  ASSERT_TRUE(script.Run(host, error)) << error;
  EXPECT_EQ(field->text(), "1234") << "typed text keeps the field's limit";

  // Three refusals: a label cannot be typed into, an input field cannot be the source of a copy,
  // and a target that does not exist is reported. Each names the script line, as the other failing
  // steps do.
  for (const char* line : {"type 1 Canvas/Txt_Number", "copy Canvas/Field -> Canvas/Field", "type 1 Canvas/Nothing"}) {
    ASSERT_TRUE(script.LoadText(line, error));
    EXPECT_FALSE(script.Run(host, error)) << line;
    EXPECT_NE(error.find("script line 1"), std::string::npos) << error;
  }
}

}  // namespace
