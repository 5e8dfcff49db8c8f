// The sample content the stations, skins, recipes, desk upgrades and furniture sets rely on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/ModelTables.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"
#include "restaurant/CookwareType.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Cookware_Skin.h"
#include "state/records/Json_Client_Recipe_Upgrade.h"

namespace {

// Uses EXPECT because the function returns a value, and ASSERT only works in functions returning
// void. After a failed read the test goes on with whatever rows there are, so callers check sizes
// before they index.
template <class Row>
std::vector<Row> Read(const std::string& path) {
  engine::Resources resources;
  resources.SetRoot(engine::DefaultContentRoot());
  std::vector<Row> rows;
  const auto text = resources.LoadText(path);
  EXPECT_TRUE(text && engine::json::FromJson(*text, rows)) << path;
  return rows;
}

// The "_"-separated parts of a code name.
std::vector<std::string> Parts(const std::string& code) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Each turn takes the text between two separators, and the rest is added after the loop.
  // "A_B_0001" gives "A", "B" and "0001"; a text without "_" gives itself as the only part, and
  // two "_" in a row give an empty part between them.
  for (std::size_t at; (at = code.find('_', start)) != std::string::npos; start = at + 1)
    parts.push_back(code.substr(start, at - start));
  parts.push_back(code.substr(start));
  return parts;
}

TEST(StationContent, SevenStationsInKindOrderTheFirstFree) {
  const auto stations = Read<Json_Model_Cookware>("tables/Cookware.json");
  // The size has to match first, since the loop below uses one position for both the table and the
  // list of type names.
  ASSERT_EQ(stations.size(), kCookwareTypeNames.size());
  for (std::size_t i = 0; i < stations.size(); ++i) EXPECT_EQ(stations[i].CodeName, kCookwareTypeNames[i].first);
  const Json_Model_Cookware& first = stations.front();
  EXPECT_EQ(first.Price, 10);
  EXPECT_EQ(first.Price_Value, 5);
  EXPECT_EQ(first.Upgrade_Price, 100);
  EXPECT_EQ(first.Upgrade_Value, 20);
  EXPECT_EQ(first.Open_Coin + first.RecipeItem_01 + first.RecipeItem_02 + first.RecipeItem_03, 0);

  const auto records = Read<Json_Client_Cookware>("defaults/Json_Client_Cookware.json");
  // Records and stations are matched by position as well as by Index, so the default file has to
  // keep the table's order.
  ASSERT_EQ(records.size(), stations.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].Index, stations[i].Index);
    EXPECT_EQ(records[i].CookwareLv, 1);
    // A new account opens even the first one in the opening lesson.
    EXPECT_FALSE(records[i].IsFound);
  }
}

TEST(StationContent, EveryStationHasADefaultAndThreeGradedSkinsWornByDefault) {
  const auto skins = Read<Json_Model_Cookware_Skin>("tables/Cookware_Skin.json");
  const auto records = Read<Json_Client_Cookware_Skin>("defaults/Json_Client_Cookware_Skin.json");
  std::map<int32_t, Json_Client_Cookware_Skin> recordByIndex;
  for (const auto& r : records) recordByIndex[r.Index] = r;
  // The map keeps one record per Index. Equal sizes therefore rule out a repeated Index hiding
  // behind a matching row count, and at() below throws if a skin has no record.
  ASSERT_EQ(recordByIndex.size(), skins.size());

  for (const auto& [station, type] : kCookwareTypeNames) {
    // Cuts off the prefix, so "Cookware_Cauldron" becomes "Cauldron", the form used in skin code
    // names.
    const std::string kind(station.substr(std::string_view("Cookware_").size()));
    std::set<int32_t> grades;
    int defaults = 0;
    int worn = 0;
    for (const auto& skin : skins) {
      // A loose search picks the candidates and the exact checks on the parts follow. A skin that
      // carries the kind in just one of its first two parts is thus reported and not skipped.
      if (skin.CodeName.find(kind) == std::string::npos) continue;
      // Both readings: station kind first (the bonus side) and station part second (the skeleton side).
      const auto parts = Parts(skin.CodeName);
      ASSERT_EQ(parts.size(), 3u) << skin.CodeName;
      EXPECT_EQ(parts[0], kind) << skin.CodeName;
      EXPECT_EQ(parts[1], kind) << skin.CodeName;
      const Json_Client_Cookware_Skin& record = recordByIndex.at(skin.Index);
      // The "0001" skin is the default and starts worn, which is State 3; the others start at
      // State 0. Counting worn skins separately makes sure that a station has exactly one.
      if (parts[2] == "0001") {
        ++defaults;
        EXPECT_EQ(record.State, 3) << skin.CodeName;
      } else {
        grades.insert(skin.Grade);
        EXPECT_EQ(record.State, 0) << skin.CodeName;
      }
      if (record.State == 3) ++worn;
    }
    EXPECT_EQ(defaults, 1) << kind;
    EXPECT_EQ(worn, 1) << kind;
    // The set collects the grades of the skins other than the default: 0, 1 and 2 must all occur
    // and no other grade may.
    EXPECT_EQ(grades, (std::set<int32_t>{0, 1, 2})) << kind;
  }
}

TEST(StationContent, RecipesDeskUpgradesAndTheThreeTierSet) {
  const auto recipes = Read<Json_Model_RecipeUpgrade>("tables/RecipeUpgrade.json");
  // One row has to carry all three texts; values spread over several recipes don't count.
  bool sampleRecipe = false;
  for (const auto& r : recipes)
    sampleRecipe = sampleRecipe || (r.RecipeItem == "10/0/0" && r.RecipeItem_Upgrade == "5/2/0" && r.RecipeItem_Plus == "3/1/1");
  EXPECT_TRUE(sampleRecipe);
  for (const auto& r : Read<Json_Client_Recipe_Upgrade>("defaults/Json_Client_Recipe_Upgrade.json"))
    EXPECT_EQ(r.RecipeLv, 1) << r.Index;

  bool deskRow = false;
  for (const auto& r : Read<Json_Model_Information_Upgrade>("tables/Information_Upgrade.json"))
    deskRow = deskRow || (r.Price == 100 && r.Value == 50);
  EXPECT_TRUE(deskRow);

  const auto furniture = Read<Json_Model_Furniture>("tables/Furniture.json");
  bool threeTierSet = false;
  for (const auto& set : Read<Json_Model_ShopFurnitureSlot>("tables/ShopFurnitureSlot.json")) {
    if (set.Set_Num1 != 3 || set.Set_Num2 != 6 || set.Set_Num3 != 9) continue;
    if (set.Set_Effect1 != 1 || set.Set_Effect2 != 3 || set.Set_Effect3 != 5) continue;
    int pieces = 0;
    // Each comparison adds 0 or 1. The highest tier asks for 9 pieces, so the set needs at least 9
    // furniture rows of its kind for that tier to be reachable.
    for (const auto& f : furniture) pieces += f.Set_Kind == set.Set_Kind;
    threeTierSet = threeTierSet || pieces >= 9;
  }
  EXPECT_TRUE(threeTierSet);
  EXPECT_FALSE(Read<Json_Model_Landmark>("tables/Landmark.json").empty());
  EXPECT_FALSE(Read<Json_Model_DecoPoint_Reward>("tables/DecoPoint_Reward.json").empty());
}

}  // namespace
