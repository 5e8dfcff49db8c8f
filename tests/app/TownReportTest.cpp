// The runner's town report: guests that leave unserved count, guests a scene change removes do
// not; the tips figure counts collected tip piles; the stations line names only found stations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/town/TownReport.h"
#include "restaurant/BusFixture.h"
#include "core/ObserverManager.h"
#include "state/GameManager.h"

namespace {

class TownReportTest : public testing_support::BusTest {
 protected:
  // Called by each test rather than in a SetUp, so that a test can prepare its stations before the
  // report starts.
  void StartReport() {
    report.Start([this](const std::string& line) { lines.push_back(line); });
  }
  // The first line that begins with the given text; rfind from position 0 tests only the
  // beginning. No such line gives an empty string, in which the searches find nothing.
  std::string Line(const std::string& start) const {
    for (const std::string& line : lines)
      if (line.rfind(start, 0) == 0) return line;
    return {};
  }

  town::TownReport report;
  std::vector<std::string> lines;
};

TEST_F(TownReportTest, GuestsRemovedByASceneChangeAreNotGoneUnserved) {
  StartReport();
  PurchaserController* leaving = PresentGuest();
  ASSERT_NE(leaving, nullptr);
  ASSERT_NE(PresentGuest(), nullptr);
  ASSERT_NE(PresentGuest(), nullptr);
  report.Poll();
  EXPECT_EQ(report.arrived(), 3);
  // One walks off unserved.
  leaving->Deregister();
  // The report learns of a departure when it polls, so the count is read after this call.
  report.Poll();
  EXPECT_EQ(report.unserved(), 1);
  // The other two go with the town.
  LoadSceneText(R"({"name": "Elsewhere", "objects": []})", "Elsewhere");
  RunFrames(1);
  report.Poll();
  RunFrames(1);
  report.Poll();
  report.Finish();
  // Still 1, not 3: the two guests removed with the scene add nothing.
  EXPECT_EQ(report.unserved(), 1);
  EXPECT_NE(Line("town totals: ").find("3 guests arrived, 0 served, 1 gone unserved"), std::string::npos)
      << Line("town totals: ");
}

TEST_F(TownReportTest, SalesAfterASceneChangeStillCountAsIncome) {
  StartReport();
  // A remodel's reload, a visit or a house: the registry's clean-up of a scene change, and the town
  // loaded again.
  Managers::Clear();
  LoadSceneText(R"({"name": "Main", "objects": []})", "Main");
  RunFrames(2);
  // Raised after the clean-up and reload, so the report hears it only if it listens again by then.
  ObserverManager::Raise(Managers::Observer().eCookwareCoinGain, engine::BigNumber(40));
  // Just over a minute, so the next poll completes minute 1 with one sale of 40.
  RunFor(60.1);
  report.Poll();
  report.Finish();
  EXPECT_NE(Line("minute 1: ").find("income 40/min"), std::string::npos) << Line("minute 1: ");
}

TEST_F(TownReportTest, TheTipsFigureCountsCollectedPilesAndTheStationsLineOnlyFoundStations) {
  DataManager& data = Managers::Data();
  std::vector<std::string> found, hidden;
  for (const auto& row : data.Model_CookwareList)
    for (const auto& record : data.Client_CookwareList)
      if (record && record->Index == row.Index) {
        // Found and hidden stations get the same level, so only IsFound can decide which are
        // named.
        record->CookwareLv = 2;
        (record->IsFound ? found : hidden).push_back(row.CodeName);
      }
  ASSERT_FALSE(found.empty());
  ASSERT_FALSE(hidden.empty()) << "the sample has stations not found yet";
  StartReport();
  // Three piles of 7 coins must read 3, not 21: piles are counted, not coins. The sale below has
  // another cause and is left out.
  for (int pile = 0; pile < 3; ++pile) Managers::Game().GainMoney(MoneyType::Coin, 7, "CookwareTip", nullptr, false);
  Managers::Game().GainMoney(MoneyType::Coin, 7, "SellFood", nullptr, false);
  report.Poll();
  RunFor(60.1);
  report.Poll();
  // This pile falls after the first minute, so minute 1 keeps 3 while the totals reach 4.
  Managers::Game().GainMoney(MoneyType::Coin, 7, "CookwareTip", nullptr, false);
  report.Poll();
  report.Finish();
  EXPECT_NE(Line("minute 1: ").find(", 3 tip piles collected, "), std::string::npos) << Line("minute 1: ");
  EXPECT_NE(Line("town totals: ").find(", 4 tip piles collected, "), std::string::npos) << Line("town totals: ");
  const std::string stations = Line("stations: ");
  for (const std::string& name : found) EXPECT_NE(stations.find(name + " 2"), std::string::npos) << stations;
  for (const std::string& name : hidden) EXPECT_EQ(stations.find(name), std::string::npos) << stations;
}

}  // namespace
