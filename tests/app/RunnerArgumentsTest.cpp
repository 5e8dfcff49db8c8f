// The town runner's command line: arguments it cannot honour end the run at once with the usage
// text and exit code 2, before anything boots.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// One command line the runner has to turn down. The why text is printed when a check fails; it is
// not compared with what the runner says.
struct Refused {
  bool local;  // with --local: the run would boot if the arguments passed
  const char* arguments;
  const char* why;
};

// Rows with local false leave --local out because its absence is the reason for refusal; the
// others pass it, so that the listed arguments alone are at fault.
TEST(RunnerArgumentsTest, ArgumentsItCannotHonourExitWithTheUsage) {
  // 1e308 still fits a double, so it parses as a number and has to be caught by its size; 86401 is
  // one past the 86400 seconds of a day.
  const Refused cases[] = {
      {true, "--seconds 1e308", "longer than a simulated day"},
      {true, "--seconds 86401", "a second over a day"},
      {true, "--seconds -1", "negative"},
      {true, "--seconds nan", "not a number"},
      {true, "--seconds 5s", "not only a number"},
      {true, "--day 1", "a day without a clock"},
      {true, "--clock 24:00", "no such time"},
      {false, "--clock 13:00", "a clock without the local server"},
      {false, "--ban 0", "a gate's answer without the local server"},
      {false, "--maintenance", "maintenance without the local server"},
      {true, "--fail mail/list", "a failing endpoint without its status"},
      {true, "--fail mail/list=99", "a status that is no HTTP status"},
      {true, "--fail =500", "a failing endpoint without its path"},
      {true, "--explore 0", "no presses to explore with"},
      {true, "--explore 100001", "more presses than a run takes"},
      {true, "--explore 10 --script content/scripts/hud.txt", "the explorer with a script"},
      {true, "--explore 10 --follow-guides", "the explorer with the guide follower"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.arguments);
    std::ostringstream command;
    // The shell splits the unquoted arguments into words, while the quotes keep a binary path with
    // spaces whole. popen reads standard output alone, hence 2>&1.
    command << "'" << TOWN_BINARY << "' play " << (c.local ? "--local " : "") << c.arguments << " 2>&1";
    FILE* pipe = ::popen(command.str().c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    // pclose gives a wait status, not the exit code: WEXITSTATUS means something after a normal
    // exit, so WIFEXITED is asked first.
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << c.why << "\n" << text;
    // rfind from position 0 can match at index 0 alone, so this is a starts-with test: a line
    // printed ahead of the usage fails it.
    EXPECT_EQ(text.rfind("usage: town play", 0), 0u) << c.why << "\n" << text;
  }
}

}  // namespace
