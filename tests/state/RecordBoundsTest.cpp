// Saved values that play cannot make: each bounded record kind's table of bounds, row by row. A
// saved row beyond a bound is damaged like a row of a wrong type: a server copy holding it is not
// taken, and a local copy holding it gives way to the server's.
#include <functional>
#include <string>
#include <vector>

#include "support/RecordFixture.h"

#include "state/records/Json_Client_Recipe_Upgrade.h"
#include "state/records/Json_Client_SeasonPass.h"
#include "state/records/Json_Client_ShopSpecialSale.h"
#include "state/records/Json_Client_TokenEvent.h"

namespace {

using testing_support::RecordTest;

class RecordBoundsTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    // The bounds read the static tables: the recipes' costs, the events' daily caps, the passes'
    // levels.
    ASSERT_TRUE(BindAllTables());
  }
};

TEST_F(RecordBoundsTest, ASavedRowBeyondWhatPlayMakesIsDamaged) {
  using Read = std::function<void(const std::string&)>;
  const Read recipe = [](const std::string& rows) { Recipe_UpgradeLoader().SuccessDumpLoad("RecipeUpgrade", "1", rows); };
  const Read token = [](const std::string& rows) { TokenEventLoader().SuccessDumpLoad("TokenEvent", "1", rows); };
  const Read pass = [](const std::string& rows) { SeasonPassLoader().SuccessDumpLoad("SeasonPass", "1", rows); };
  const Read sale = [](const std::string& rows) {
    ShopSpecialSaleLoader().SuccessDumpLoad("ShopSpecialSale", "1", rows);
  };
  struct Case {
    const char* name;
    const Read* read;
    std::string rows;
    bool taken;
  };
  const std::vector<Case> cases = {
      // The fish soup's upgrades cost 10 + 5 (L - 1) + 3 (L div 10) of the first piece: the one
      // from level 1887 would take more than the 9999 an item holds.
      {"recipe at level 1", &recipe, R"([{"Index":1,"RecipeLv":1}])", true},
      {"recipe at its top", &recipe, R"([{"Index":1,"RecipeLv":1887}])", true},
      {"recipe above its top", &recipe, R"([{"Index":1,"RecipeLv":1888}])", false},
      {"recipe at the largest level", &recipe, R"([{"Index":1,"RecipeLv":2147483647}])", false},
      {"recipe at level 0", &recipe, R"([{"Index":1,"RecipeLv":0}])", false},
      {"recipe below zero", &recipe, R"([{"Index":7,"RecipeLv":-3}])", false},
      {"another recipe's top", &recipe, R"([{"Index":7,"RecipeLv":942}])", true},
      {"another recipe above its top", &recipe, R"([{"Index":7,"RecipeLv":943}])", false},
      {"tokens of the day at the cap", &token, R"([{"Index":1,"EventToken":350,"TodayToken":100,"BonusToken":350}])", true},
      {"tokens of the day above the cap", &token, R"([{"Index":1,"TodayToken":100.5}])", false},
      {"tokens of the day far above the cap", &token, R"([{"Index":3,"EventToken":1,"TodayToken":1e308}])", false},
      {"tokens below zero", &token, R"([{"Index":1,"EventToken":-1}])", false},
      {"bonus tokens below zero", &token, R"([{"Index":3,"BonusToken":-0.5}])", false},
      {"tokens beyond any number", &token, R"([{"Index":1,"EventToken":1e999}])", false},
      {"pass experience of the last level", &pass, R"([{"Index":10000,"PassLevel":20,"PassExp":21000}])", true},
      {"pass experience beyond the last level", &pass, R"([{"Index":10000,"PassLevel":20,"PassExp":21001}])", false},
      {"the longer pass's last level", &pass, R"([{"Index":10001,"PassExp":46500}])", true},
      {"pass experience of the largest number", &pass, R"([{"Index":10001,"PassExp":2147483647}])", false},
      {"pass experience below zero", &pass, R"([{"Index":10000,"PassExp":-1}])", false},
      {"a sale not drawn yet", &sale, R"([{"Index":1000,"CodeName":"Slot_1","Discount":0}])", true},
      {"a drawn sale", &sale, R"([{"Index":1000,"Discount":0.1},{"Index":1001,"Discount":0.3},{"Index":1002,"Discount":0.5},{"Index":1003,"Discount":0.7}])", true},
      {"a sale of 500 %", &sale, R"([{"Index":1000,"Discount":5.0}])", false},
      {"a sale of a rate never drawn", &sale, R"([{"Index":1001,"Discount":0.2}])", false},
      {"a sale below zero", &sale, R"([{"Index":1002,"Discount":-0.1}])", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.taken) EXPECT_NO_THROW((*c.read)(c.rows));
    else EXPECT_THROW((*c.read)(c.rows), RecordLoadError);
  }
}

// A local copy with a value beyond its bound is left for the server's copy, as one with a member of
// the wrong type is.
TEST_F(RecordBoundsTest, ALocalCopyBeyondItsBoundsAsksTheServer) {
  const std::vector<std::string> saved = {R"([{"Index":1,"RecipeLv":"high"}])", R"([{"Index":1,"RecipeLv":2147483647}])"};
  for (const std::string& rows : saved) {
    SCOPED_TRACE(rows);
    WriteDump("Recipe_Upgrade", "RecipeUpgrade", rows);
    OxtelService::DumpLists["RecipeUpgrade"] = "1700000000";
    data().ClearRecordCompletionFlags();
    engine::Debug::ClearLines();
    const auto list = Recipe_UpgradeLoader().Load();
    for (const auto& row : list) EXPECT_EQ(row->RecipeLv, 1) << "the default levels stand";
    EXPECT_FALSE(data().LoadComplete_RecipeUpgrade) << "the kind waits for the server's copy";
    EXPECT_TRUE(LogContains("[DumpData] Load Server Key : RecipeUpgrade"));
  }
}

}  // namespace
