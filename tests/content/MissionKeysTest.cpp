// The shipped event quests and season passes count only keys their managers hear: every quest of
// every day names a key the event daily missions count (or the day's clear quest), every pass
// mission a key the pass manager counts, and no pass mission is shadowed by a pass listed before it
// (a report counts for the first listed pass that has the key).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/model/Json_Model_EventDailyMission.h"
#include "data/model/Json_Model_SeasonPass.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"
#include "engine/text/Split.h"
#include "events/EventDailyMissionManager.h"
#include "events/PassManager.h"

namespace {

template <class Row>
std::vector<Row> ShippedRows(const std::string& key) {
  engine::Resources resources;
  resources.SetRoot(engine::DefaultContentRoot());
  std::vector<Row> rows;
  const std::optional<std::string> text = resources.LoadText("tables/" + key + ".json");
  EXPECT_TRUE(text && engine::json::FromJson(*text, rows)) << key;
  EXPECT_FALSE(rows.empty()) << key;
  return rows;
}

// The key of each "@"-separated entry: its text before the first "/".
std::vector<std::string> Keys(const std::string& entries) {
  std::vector<std::string> keys;
  for (const std::string& entry : engine::text::Split(entries, '@'))
    if (!entry.empty()) keys.push_back(engine::text::Split(entry, '/').front());
  return keys;
}

TEST(MissionKeysTest, EveryEventQuestCountsAKeyTheEventQuestsHear) {
  const EventDailyMissionManager manager;
  for (const Json_Model_EventDailyMission& event : ShippedRows<Json_Model_EventDailyMission>("EventDailyMission")) {
    const std::string days[] = {event.Daily_1, event.Daily_2, event.Daily_3, event.Daily_4,
                                event.Daily_5, event.Daily_6, event.Daily_7};
    for (int day = 1; day <= 7; ++day) {
      const std::vector<std::string> keys = Keys(days[day - 1]);
      EXPECT_FALSE(keys.empty()) << event.EventCode << " day " << day << " has no quest";
      for (const std::string& key : keys)
        EXPECT_TRUE(key == EventDailyMissionManager::kClearMission || manager.IncludedMissions().count(key))
            << event.EventCode << " day " << day << ": \"" << key << "\" is no key the event quests count";
    }
  }
}

TEST(MissionKeysTest, EveryPassMissionCountsAKeyThePassesHearAndNoEarlierPassHoldsIt) {
  const PassManager manager;
  std::map<std::string, std::string> firstHolder;  // key -> the first listed pass that has it
  for (const Json_Model_SeasonPass& pass : ShippedRows<Json_Model_SeasonPass>("SeasonPass")) {
    const std::vector<std::string> keys = Keys(pass.PassMission);
    EXPECT_FALSE(keys.empty()) << pass.PassName << " has no mission";
    for (const std::string& key : keys) {
      EXPECT_TRUE(manager.IncludedMissions().count(key)) << pass.PassName << ": \"" << key << "\" is no key the passes count";
      const auto [holder, first] = firstHolder.try_emplace(key, pass.PassName);
      EXPECT_TRUE(first || holder->second == pass.PassName)
          << pass.PassName << ": \"" << key << "\" never counts: " << holder->second << ", listed before it, holds it";
    }
  }
}

}  // namespace
