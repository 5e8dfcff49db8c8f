// The housing scripts played by the town runner on the sample account "housing": furniture placed
// from the housing popup's list, moved, flipped and saved, then found again by a second run on the
// same data folder; a bought resident plot placed for an accepted applicant; the campfire's list and
// the skip of a burning fire; a resident's house entered from her plot; the housing tools (the quick
// popup, layout pages, floor painting, delete mode) and the applicant slots' advert and purchase; a
// resident's care screens; the broken house's notice and a floor of the player's house bought.
#include <gtest/gtest.h>

#include <unistd.h>

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ScriptRun.h"
#include "state/Compression.h"

namespace {

namespace fs = std::filesystem;

// The placement rows the game saved in the folder.
boost::json::array SavedPlacements(const fs::path& dataDir) {
  // The file holds an array whose first entry keeps its rows as compressed text in "data", so the
  // rows take two parses with a decompression between them. A missing or empty file leaves the
  // stream's text empty, the first parse then sets ec, and the caller gets an empty array rather
  // than an exception.
  std::ostringstream read;
  read << std::ifstream(dataDir / "JsonData" / "Dump" / "Json_Dump_PlacementFurniture.json", std::ios::binary).rdbuf();
  boost::system::error_code ec;
  const boost::json::value dump = boost::json::parse(read.str(), ec);
  if (ec || !dump.is_array() || dump.as_array().empty()) return {};
  const boost::json::value& entry = dump.as_array()[0];
  // Only the first entry is read. An entry without a "data" string throws here, unlike the
  // failures around it, which give an empty array.
  const std::string data(entry.at("data").as_string());
  const boost::json::value rows = boost::json::parse(Compression::DeCompression(data), ec);
  // The condition is the whole of "ec or not an array"; rows is const, so the caller gets its own
  // copy.
  return ec || !rows.is_array() ? boost::json::array{} : rows.as_array();
}

TEST(HousingPlayTest, AFurniturePlacedMovedAndFlippedInHousingModeIsThereInTheNextRun) {
  // The process id keeps test processes running side by side out of each other's folder, and the
  // removal below clears what an earlier process with the same id may have left. PlayIn gets the
  // same folder twice, which is what carries the placement from one run to the next.
  const fs::path dataDir = fs::temp_directory_path() / ("town-housing-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  const app_test::ScriptRun first = app_test::PlayIn(dataDir, "--account housing --script content/scripts/housing.txt");
  ASSERT_TRUE(first.exitedWithZero) << first.text;
  EXPECT_NE(first.text.find("popup     Popup_MainHousing"), std::string::npos) << first.text;
  // Read before the second run starts, because that run plays on the same folder.
  const boost::json::array rows = SavedPlacements(dataDir);
  // This has to be an ASSERT: rows[0] below needs a row to be there.
  ASSERT_EQ(rows.size(), 1u) << first.text;
  const boost::json::object& sofa = rows[0].as_object();
  EXPECT_EQ(sofa.at("Name").as_string(), "Sofa_01");
  // The as_ calls also check the stored kind: a 2 written as 2.0 would parse as a double and
  // as_int64 would throw.
  EXPECT_EQ(sofa.at("X").as_int64(), 2);
  EXPECT_EQ(sofa.at("Y").as_int64(), 3);
  EXPECT_TRUE(sofa.at("Flip").as_bool());
  EXPECT_EQ(sofa.at("PlacedAreaNum").as_int64(), 12);

  // No account is named this time, so the command line gives the run just its script and the
  // folder the first run filled.
  const app_test::ScriptRun second = app_test::PlayIn(dataDir, "--script content/scripts/housing_again.txt");
  // An EXPECT, so that a failed second run still reaches the removal of the folder below.
  EXPECT_TRUE(second.exitedWithZero) << second.text;
  fs::remove_all(dataDir);
}

TEST(HousingPlayTest, TheHousingToolsEachOpenTheirScreenAndHousingModeOpensAgainWithItsButtons) {
  const app_test::ScriptRun run = app_test::PlayScript("decorator", "content/scripts/housing_tools.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  // Each screen in the order the script reaches it.
  std::size_t at = 0;
  for (const char* popup : {"Popup_ResidentWaitingAD", "Popup_ResidentSlotPurchaseConfirm", "Popup_IntuitiveHousing",
                            "Popup_MainHousing", "Popup_HousingPage", "Popup_HousingPageConfirm", "Popup_FlatPaint",
                            "Popup_CancleConfirm", "Popup_DeleteMode", "Popup_DeleteFurnitureConfirm"}) {
    // The search goes on from the previous match, so the popups must come in the listed order,
    // while others may show between them. The run of spaces belongs to the log's text and has to
    // match it exactly.
    at = text.find(std::string("popup     ") + popup, at);
    // Stops the test before npos could serve as the next search's start.
    ASSERT_NE(at, std::string::npos) << popup << " after the screens before it\n" << text;
  }
  // These searches start at the top of the log again: they prove that the purchases were answered
  // with 200, not where they fell among the popups.
  EXPECT_NE(text.find("POST cash/use?type=ResidentSlotPurchase&sub_id=2 -> 200"), std::string::npos) << text;
  EXPECT_NE(text.find("POST cash/use?type=Buy_HousingPage&sub_id=3 -> 200"), std::string::npos) << text;
  EXPECT_NE(text.find("diamonds 1500 -> 500"), std::string::npos) << text;
}

TEST(HousingPlayTest, TheBrokenHousesNoticeLeadsToTheHouseTabAndTheHousesSecondFloorIsBought) {
  const app_test::ScriptRun run = app_test::PlayScript("homeowner", "content/scripts/house_floors.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  const auto notice = text.find("popup     Popup_LockPlayerHouse");
  ASSERT_NE(notice, std::string::npos) << text;
  // Each search starts at the match before it, so an expansion popup shown ahead of the notice
  // does not count, nor does a purchase made before that popup.
  const auto floor = text.find("popup     Popup_PlayerHouseExpansion", notice);
  ASSERT_NE(floor, std::string::npos) << text;
  EXPECT_NE(text.find("POST cash/use?type=PlayerHousingExpansion&sub_id=2 -> 200", floor), std::string::npos) << text;
  // One unbroken text, so the three scenes must follow each other directly; more scenes may come
  // after them.
  EXPECT_NE(text.find("scenes: Title Main PlayerHouse"), std::string::npos) << text;
  EXPECT_NE(text.find("diamonds 1000 -> 800"), std::string::npos) << text;
}

TEST(HousingPlayTest, ABoughtResidentPlotIsPlacedForAnAcceptedApplicantAndHerHouseIsBuilt) {
  const app_test::ScriptRun run = app_test::PlayScript("housing", "content/scripts/housing_resident.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  const auto notice = text.find("popup     Popup_NotEnoughResidentArea");
  ASSERT_NE(notice, std::string::npos) << text;
  // If this popup is missing, site is npos, the search for the skip popup from there finds nothing
  // either, and the ASSERT on skip ends the test.
  const auto site = text.find("popup     Popup_SelectResidentArea", notice);
  EXPECT_NE(site, std::string::npos) << text;
  EXPECT_EQ(text.find("There is no room left"), std::string::npos) << text;
  // Her site's countdown is skipped by an advert.
  const auto skip = text.find("popup     Popup_SkipConstructionTime", site);
  ASSERT_NE(skip, std::string::npos) << text;
  EXPECT_NE(text.find("(RewardAD ResidentAreaSkip)", skip), std::string::npos) << text;
}

TEST(HousingPlayTest, TheCampfireTakesAnyListedFurniture) {
  const app_test::ScriptRun run = app_test::PlayScript("housing", "content/scripts/campfire.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_NE(run.text.find("furniture_use Sofa_01, cause Campfire"), std::string::npos) << run.text;
  // The text names no cause, so a Lamp used up for any reason fails the test, not just one burnt
  // in the campfire.
  EXPECT_EQ(run.text.find("furniture_use Lamp_02"), std::string::npos) << "the Lamp went back: " << run.text;
}

TEST(HousingPlayTest, TheBurningCampfiresSkipPopupTakesHalfAnHourForAnAdvert) {
  const app_test::ScriptRun run = app_test::PlayScript("housing", "content/scripts/campfire_skip.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  // The popup and the advert are looked for separately, so their order is not checked here.
  EXPECT_NE(run.text.find("popup     Popup_CampfireSkipTime"), std::string::npos) << run.text;
  EXPECT_NE(run.text.find("(RewardAD CampfireSkip)"), std::string::npos) << run.text;
}

TEST(HousingPlayTest, AResidentsHouseIsEnteredFromHerPlotAndItsFinishedMissionPaysTheCostume) {
  const app_test::ScriptRun run = app_test::PlayScript("residents", "content/scripts/residents.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_NE(run.text.find("scenes: Title Main ResidentHouse"), std::string::npos) << run.text;
  EXPECT_NE(run.text.find("customize_earn BigHat_0001, cause Reward_ResidentHouseMission"), std::string::npos)
      << run.text;
}

TEST(HousingPlayTest, AResidentsGiftAdvertHerLeavingQuestionAndHerHousesEmptyPlaceAllOpenTheirScreens) {
  const app_test::ScriptRun run = app_test::PlayScript("decorator", "content/scripts/resident_care.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  std::size_t at = 0;
  for (const char* popup : {"Popup_Present", "Popup_PresentAD", "Popup_ResidentExpelConfirm", "Popup_ResidentHouse",
                            "Popup_AskOpinion", "Popup_Shop", "Popup_TotalAbility"}) {
    // As in the housing tools test, the order is fixed but gaps are allowed.
    at = text.find(std::string("popup     ") + popup, at);
    ASSERT_NE(at, std::string::npos) << popup << " after the screens before it\n" << text;
  }
  EXPECT_NE(text.find("(RewardAD Present)"), std::string::npos) << text;
}

TEST(HousingPlayTest, AResidentTappedInTheTownTakesAPresentFromHerGreeting) {
  const app_test::ScriptRun run = app_test::PlayScript("residents", "content/scripts/presents.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_NE(run.text.find("item_use Gift_Yarn, cause Present_Gift"), std::string::npos) << run.text;
  // The count is part of the text, so an additional popup anywhere in the run changes the line and
  // fails the test, as does another order of these three.
  EXPECT_NE(run.text.find("popups shown: 3 Popup_TermsofUse Popup_Present Popup_ResidentReward"), std::string::npos)
      << run.text;
  EXPECT_NE(run.text.find("POST cash/earn?type=ResidentReward_Lv_2&sub_id=1 -> 200"), std::string::npos) << run.text;
  // Both balances stand in one text: the run has to end up with exactly 20 fish coins and 10
  // diamonds from nothing, so a reward paid twice would not match.
  EXPECT_NE(run.text.find("fish coins 0 -> 20, diamonds 0 -> 10"), std::string::npos) << run.text;
}

}  // namespace
