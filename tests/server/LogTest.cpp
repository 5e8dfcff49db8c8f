// The levelled log writer: tab-joined arguments, "NULL" for missing ones, colour tags.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "server/http/Log.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

// Checks the log from two sides. Tables of argument lists go straight to the composing function
// and are compared with the whole finished line, while the level functions run against the engine
// fixture, whose captured log is read back. In the table rows a missing optional stands for a null
// argument. The threshold and the on-screen label are set through static calls, so they act on the
// log calls that follow them within a test.
struct ComposeCase {
  std::vector<Log::Arg> args;
  std::string color;
  std::string line;
};

// A missing value counts as text of its own: "a", missing, "c" becomes a, tab, NULL, tab, c. An
// empty list without a colour gives an empty line, not NULL.
TEST(LogCompose, JoinsArgumentsAsThePartsWriteThem) {
  const std::vector<ComposeCase> cases = {
      {{std::string("a"), std::string("b")}, "", "a\tb"},
      {{std::string("a"), std::nullopt, std::string("c")}, "", "a\tNULL\tc"},
      {{std::nullopt}, "", "NULL"},
      {{}, "", ""},
      // An empty first value adds no tab without a colour...
      {{std::string(""), std::string("msg")}, "", "msg"},
      // ...but with one, the opening tag makes the text non-empty.
      {{std::string(""), std::string("msg")}, "red", "<color=red>\tmsg</color>"},
      {{std::string("x"), std::string("y")}, "yellow", "<color=yellow>x\ty</color>"},
      {{}, "red", "</color>"},
  };
  // EXPECT keeps the loop going, so one wrong row does not hide the rows after it.
  for (const auto& c : cases) EXPECT_EQ(Log::Compose(c.args, c.color), c.line);
}

// Null pointers and empty optionals stay missing here; the word NULL is put in only when the line
// is composed. A filled optional takes the text of its value.
TEST(LogCompose, TextFormsOfValues) {
  EXPECT_EQ(Log::ToArg(42), "42");
  EXPECT_EQ(Log::ToArg(int64_t{-7}), "-7");
  EXPECT_EQ(Log::ToArg(1.5), "1.5");
  EXPECT_EQ(Log::ToArg(true), "True");
  EXPECT_EQ(Log::ToArg(static_cast<const char*>(nullptr)), std::nullopt);
  EXPECT_EQ(Log::ToArg(nullptr), std::nullopt);
  EXPECT_EQ(Log::ToArg(std::optional<int>()), std::nullopt);
  EXPECT_EQ(Log::ToArg(std::optional<int>(3)), "3");
}

class LogTest : public EngineTest {};

TEST_F(LogTest, LevelsWriteToTheEngineLogWithTheirColours) {
  Log::Debug("d", 1);
  Log::Info("Success", std::nullopt);
  Log::Warning("careful");
  Log::Error("", "boom");
  const auto lines = LogLines();
  // ASSERT stops the test before the indexing below could read past a short list.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "d\t1");
  EXPECT_EQ(lines[1], "Success\tNULL");
  EXPECT_EQ(lines[2], "<color=yellow>careful</color>");
  EXPECT_EQ(lines[3], "<color=red>\tboom</color>");
}

// With the threshold at 3 the debug and info calls drop out, while warning and error still pass.
// Comparing the whole list proves that nothing else was written.
TEST_F(LogTest, ThresholdStartsBelowEveryLevelAndFiltersWhenRaised) {
  EXPECT_EQ(Log::LogLevel(), 0);
  Log::SetLogLevel(3);
  Log::Debug("no");
  Log::Info("no");
  Log::Warning("w");
  Log::Error("e");
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"<color=yellow>w</color>", "<color=red>e</color>"}));
}

TEST_F(LogTest, OnScreenTextReceivesEveryLineUntilItIsGone) {
  engine::GameObject* go = engine::GameObject::Create("Console");
  auto* text = go->AddComponent<engine::ui::Text>();
  auto* view = engine::GameObject::Create("View")->AddComponent<engine::ui::ScrollRect>();
  // The view starts at 1, so the 0 read after the two log calls must come from logging.
  EXPECT_EQ(view->verticalNormalizedPosition(), 1.0f);
  Log::SetTMP(text, view);
  Log::Info("one");
  Log::Error("two");
  // Each line is put after a newline, the first one too, and keeps its colour tags.
  EXPECT_EQ(text->text(), "\none\n<color=red>two</color>");
  EXPECT_EQ(view->verticalNormalizedPosition(), 0.0f);  // scrolled to the bottom
  engine::Destroy(go);
  // The label's object is given a frame to go away before the next log call; the view sits on
  // another object and is not destroyed.
  RunFrames(1);
  Log::Info("three");  // the label is gone: only the engine log gets it
  EXPECT_TRUE(LogContains("three"));
}

}  // namespace
