// The runner's play script: what a line may say, and steps running in order until one cannot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/town/PlayScript.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using town::ParseScriptLine;
using town::PlayScript;
using town::ScriptStep;

TEST(PlayScriptLineTest, ReadsStepsAndRefusesWhatIsNoStep) {
  struct Case {
    const char* line;
    bool ok;
    bool isStep;
    ScriptStep::Kind kind;
  };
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
      {"resume now", false, false, ScriptStep::Kind::Wait},
  };
  for (const Case& c : cases) {
    ScriptStep step;
    bool isStep = true;
    std::string error;
    EXPECT_EQ(ParseScriptLine(c.line, 7, step, isStep, error), c.ok) << c.line;
    EXPECT_EQ(isStep, c.isStep) << c.line;
    if (c.ok && c.isStep) {
      EXPECT_EQ(step.kind, c.kind) << c.line;
    }
    if (!c.ok) {
      EXPECT_NE(error.find("script line 7"), std::string::npos) << error;
    }
  }
  ScriptStep step;
  bool isStep = false;
  std::string error;
  ASSERT_TRUE(ParseScriptLine("press  Popup_Shop/Container/Btn Close ", 1, step, isStep, error));
  EXPECT_EQ(step.path, "Popup_Shop/Container/Btn Close");
  ASSERT_TRUE(ParseScriptLine("tap -3 4.5", 1, step, isStep, error));
  EXPECT_FLOAT_EQ(step.x, -3);
  EXPECT_FLOAT_EQ(step.y, 4.5f);
  ASSERT_TRUE(ParseScriptLine("copy Canvas - Main/Txt A -> Popup X/Field ", 1, step, isStep, error));
  EXPECT_EQ(step.name, "Canvas - Main/Txt A");
  EXPECT_EQ(step.path, "Popup X/Field");
}

class PlayScriptTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadSceneText(R"({"name": "TestScene", "objects": []})");
    RunFrames(1);
    engine::Screen::SetSize(1000, 2000);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->SetLayer(engine::ui::kUILayer);
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::RectTransform>();
    engine::GameObject* button = engine::GameObject::Create("Btn_Go", canvas);
    button->SetLayer(engine::ui::kUILayer);
    button->AddComponent<engine::ui::RectTransform>()->sizeDelta = {200, 100};
    button->AddComponent<engine::ui::Image>();
    button->AddComponent<engine::ui::Button>()->onClick.Add(this, [this] { log.push_back("clicked"); });

    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    RunFrames(1);

    host.play = [this](double seconds) {
      log.push_back("play " + std::to_string(static_cast<int>(seconds)));
      RunFor(seconds);
    };
    host.frames = [this](int frames) {
      for (int i = 0; i < frames; ++i) {
        RunFrames(1);
        if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began)
          touchedAt = engine::Input::GetTouch(0).position;
      }
    };
    host.note = [this](const std::string& text) { notes.push_back(text); };
    host.open = [this](const std::string& name) {
      log.push_back("open " + name);
      return name == "Known";
    };
    host.resume = [this] { log.push_back("resume"); };
  }

  town::ScriptHost host;
  std::vector<std::string> log;
  std::vector<std::string> notes;
  engine::Vector2 touchedAt{-1, -1};
};

TEST_F(PlayScriptTest, RunsStepsInOrderAndStopsAtTheFirstThatCannotRun) {
  PlayScript script;
  script.LoadText("# go\nwait 2\npress Canvas/Btn_Go\n\ndump\npress Canvas/Btn_Missing\nwait 5\n");
  std::string error;
  EXPECT_FALSE(script.Run(host, error));
  EXPECT_EQ(log, (std::vector<std::string>{"play 2", "clicked"}));
  EXPECT_NE(error.find("script line 6"), std::string::npos) << error;
  EXPECT_NE(error.find("Canvas/Btn_Missing"), std::string::npos) << error;
  ASSERT_GE(notes.size(), 4u);
  EXPECT_EQ(notes[0], "script line 2: wait 2");
  EXPECT_EQ(notes[1], "script line 3: press Canvas/Btn_Go");
  EXPECT_EQ(notes[2], "script line 5: dump");
  EXPECT_NE(notes[3].find("Canvas"), std::string::npos);
  EXPECT_EQ(notes.back(), "script line 6: press Canvas/Btn_Missing");

  script.LoadText("wait 1\nfly away\n");
  log.clear();
  EXPECT_FALSE(script.Run(host, error));
  EXPECT_EQ(log, (std::vector<std::string>{"play 1"}));
  EXPECT_NE(error.find("script line 2: unknown step \"fly\""), std::string::npos) << error;
}

TEST_F(PlayScriptTest, TapTouchesTheWorldPointThroughTheMainCamera) {
  PlayScript script;
  script.LoadText("tap 2 -1\n");
  std::string error;
  ASSERT_TRUE(script.Run(host, error)) << error;
  const engine::Vector3 expected = engine::Camera::main()->WorldToScreenPoint({2, -1, 0});
  EXPECT_FLOAT_EQ(touchedAt.x, expected.x);
  EXPECT_FLOAT_EQ(touchedAt.y, expected.y);
}

TEST(PlayScriptFileTest, AMissingFileIsReported) {
  PlayScript script;
  std::string error;
  EXPECT_FALSE(script.Load("/nonexistent/script.txt", error));
  EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

TEST_F(PlayScriptTest, OpenTypeCopyAndResumeReachTheGame) {
  engine::GameObject* canvas = engine::GameObject::FindGlobal("Canvas");
  ASSERT_NE(canvas, nullptr);
  engine::GameObject::Create("Txt_Number", canvas)->AddComponent<engine::ui::Text>()->SetText("0409");
  auto* field = engine::GameObject::Create("Field", canvas)->AddComponent<engine::ui::InputField>();
  field->characterLimit = 4;
  PlayScript script;
  script.LoadText("open Known\ntype 12345 Canvas/Field\nresume\ncopy Canvas/Txt_Number -> Canvas/Field\nopen Unknown\n");
  std::string error;
  EXPECT_FALSE(script.Run(host, error));
  EXPECT_EQ(log, (std::vector<std::string>{"open Known", "resume", "open Unknown"}));
  EXPECT_EQ(field->text(), "0409") << "the label's text, typed over the input";
  EXPECT_NE(error.find("script line 5: no popup \"Unknown\""), std::string::npos) << error;

  script.LoadText("type 12345 Canvas/Field\n");
  ASSERT_TRUE(script.Run(host, error)) << error;
  EXPECT_EQ(field->text(), "1234") << "typed text keeps the field's limit";

  for (const char* line : {"type 1 Canvas/Txt_Number", "copy Canvas/Field -> Canvas/Field", "type 1 Canvas/Nothing"}) {
    script.LoadText(line);
    EXPECT_FALSE(script.Run(host, error)) << line;
    EXPECT_NE(error.find("script line 1"), std::string::npos) << error;
  }
}

}  // namespace
