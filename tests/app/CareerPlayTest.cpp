// A free player's career: one new account on one data folder, played once a simulated day by the
// town runner's free player (--free-player) with content/scripts/career_day.txt (twenty minutes in
// the town, three hours away, twenty minutes more; the screen check on). It reaches level 8 and
// meets, in this order and each to its end, every lesson the levels up to 8 bring, then remodels at
// the keeper and ends the remodeling lesson, with no guide fault, no error line and no screen
// fault. The test prints the level reached each day and the day each lesson came.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/ScriptRun.h"

namespace {

// Under the sanitizers every run is slower: the first day plays, with its lessons.
#ifdef TOWN_SANITIZED
constexpr int kDays = 1;
constexpr int kLevel = 3;
#else
constexpr int kDays = 5;
constexpr int kLevel = 8;
#endif

struct Lesson {
  const char* name;
  const char* start;  // the trace line of its first step
  const char* last;   // a line of its last step
};

// The lessons in the order the levels bring them.
const std::vector<Lesson>& Lessons() {
  static const std::vector<Lesson> lessons = {
      {"opening", "tutorial: StartTutorial 00", "tutorial: StartTutorial 07"},
      {"cafe", "tutorial: StartTutorial 23", "tutorial: run Tutorial_23 Sequence_08"},
      {"season pass", "tutorial: StartTutorial 24", "tutorial: StartTutorial 24"},
      {"celebrity", "tutorial: StartTutorial 22", "tutorial: run Tutorial_22 Sequence_06"},
      {"land and residents", "tutorial: StartTutorial 08", "tutorial: StartTutorial 12"},
      {"resident house", "tutorial: StartTutorial 17", "tutorial: StartTutorial 19"},
      {"visit", "tutorial: StartTutorial 20", "tutorial: StartTutorial 21"},
      {"delivery", "tutorial: StartTutorial 13", "tutorial: StartTutorial 16"},
      {"remodeling", "tutorial: StartTutorial 25", "tutorial: StartTutorial 28"},
  };
  return lessons;
}

// The highest level the run's free player told.
int LevelOf(const std::string& text) {
  static const std::string kLine = "free: level ";
  int level = 0;
  for (auto at = text.find(kLine); at != std::string::npos; at = text.find(kLine, at + 1))
    level = std::max(level, std::atoi(text.c_str() + at + kLine.size()));
  return level;
}

bool EndsAfter(const std::string& text, std::size_t at) {
  for (const char* end : {"tutorial: EndTutorial", "tutorial: FirstEndTutorial"})
    if (text.find(end, at) != std::string::npos) return true;
  return false;
}

TEST(CareerPlayTest, ANewAccountPlayedForFreeReachesLevelEightThroughEveryLessonInOrderAndRemodels) {
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / ("town-career-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  std::vector<app_test::ScriptRun> days;
  for (int day = 0; day < kDays; ++day) {
    days.push_back(app_test::PlayIn(dataDir, "--free-player --clock 09:00 --day " + std::to_string(day) +
                                                 " --script content/scripts/career_day.txt"));
    ASSERT_TRUE(days.back().exitedWithZero) << "day " << day << "\n" << days.back().text;
  }
  fs::remove_all(dataDir);

  int level = 0;
  for (std::size_t day = 0; day < days.size(); ++day) {
    const std::string& text = days[day].text;
    EXPECT_EQ(text.find("guide: "), std::string::npos) << "day " << day << "\n" << text;
    EXPECT_NE(text.find("error log lines: 0\n"), std::string::npos) << "day " << day << "\n" << text;
    level = std::max(level, LevelOf(text));
    std::cout << "day " << day << ": level " << level << "\n";
  }
  EXPECT_GE(level, kLevel);

  // Each lesson comes after the one before it (over the days in order) and is met to its end.
  std::size_t lastDay = 0, lastAt = 0;
  for (const Lesson& lesson : Lessons()) {
    std::size_t day = lastDay, at = std::string::npos;
    for (; day < days.size(); ++day) {
      at = days[day].text.find(lesson.start, day == lastDay ? lastAt : 0);
      if (at != std::string::npos) break;
    }
    if (kDays == 1 && day == days.size()) break;  // the shorter stretch ends before it
    ASSERT_LT(day, days.size()) << "the " << lesson.name << " lesson never came, or came before the one before it";
    const std::string& text = days[day].text;
    const auto last = text.find(lesson.last, at);
    ASSERT_NE(last, std::string::npos) << "the " << lesson.name << " lesson stopped before its last step (day " << day << ")\n" << text;
    EXPECT_TRUE(EndsAfter(text, last)) << "the " << lesson.name << " lesson did not end (day " << day << ")\n" << text;
    std::cout << "the " << lesson.name << " lesson on day " << day << "\n";
    lastDay = day;
    lastAt = at;
  }
#ifndef TOWN_SANITIZED
  // The remodel came from the keeper once the lessons up to level 8 were behind.
  bool asked = false;
  for (const app_test::ScriptRun& run : days) asked = asked || run.text.find("free: asked for the remodel") != std::string::npos;
  EXPECT_TRUE(asked);
#endif
}

}  // namespace
