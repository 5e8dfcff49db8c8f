// Saved values that play cannot make: each bounded record kind's table of bounds, row by row. A
// saved row beyond a bound is damaged like a row of a wrong type: a server copy holding it is not
// taken, and a local copy holding it gives way to the server's.
#include <functional>
#include <string>
#include <vector>

#include "support/RecordFixture.h"

#include "state/records/Json_Client_Campfire.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_PlacementArea.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "state/records/Json_Client_PlayerInventory.h"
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
  const Read inventory = [](const std::string& rows) {
    PlayerInventoryLoader().SuccessDumpLoad("PlayerInventory", "1", rows);
  };
  const Read furniture = [](const std::string& rows) { FurnitureLoader().SuccessDumpLoad("Furniture", "1", rows); };
  const Read campfire = [](const std::string& rows) { CampfireLoader().SuccessDumpLoad("Campfire", "1", rows); };
  const Read placed = [](const std::string& rows) {
    PlacementFurnitureLoader().SuccessDumpLoad("PlaceFurniture", "1", rows);
  };
  const Read areas = [](const std::string& rows) { PlacementAreaLoader().SuccessDumpLoad("PlacementArea", "1", rows); };
  auto item = [](int index, const std::string& value) {
    return R"([{"Index":)" + std::to_string(index) + R"(,"value":)" + value + R"(,"owned":true,"notice":false}])";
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
      // Items stop at 9999, in whole counts (a purchase made at the cap carries 10000 to the
      // server); currencies are finite, not below zero, and no more than their number type keeps
      // whole (below 10^34 coins and Chur, 2^53 of the others).
      {"an item at 9999", &inventory, item(200, R"("9999")"), true},
      {"an item bought at its cap", &inventory, item(200, R"("10000")"), true},
      {"an item at 10001", &inventory, item(200, R"("10001")"), false},
      {"an item at 99999", &inventory, item(200, R"("99999")"), false},
      {"an item in part", &inventory, item(201, R"("2.5")"), false},
      {"an item below zero", &inventory, item(400, R"("-1")"), false},
      {"an item that is no number", &inventory, item(400, R"("many")"), false},
      {"an item as a JSON number", &inventory, item(300, "12"), true},
      {"coins short of 10^34", &inventory, item(100, R"("9999999999999999999999999999999999")"), true},
      {"coins of 10^34", &inventory, item(100, R"("1E+34")"), false},
      {"coins of 1e50", &inventory, item(100, R"("1e50")"), false},
      {"Chur below zero", &inventory, item(104, R"("-5")"), false},
      {"fish coins at 999,999,999", &inventory, item(102, R"("999999999")"), true},
      {"fish coins at 2^53", &inventory, item(102, R"("9007199254740992")"), true},
      {"fish coins beyond 2^53", &inventory, item(102, R"("9007199254740994")"), false},
      {"catnip beyond any number", &inventory, item(103, R"("Infinity")"), false},
      {"cat jelly that is no number", &inventory, item(107, R"("NaN")"), false},
      {"coffee beans in part", &inventory, item(106, R"("12.5")"), true},
      // Owned furniture: at most 9999 held or owned in all; a member there that does not read is damage.
      {"furniture held at 9999", &furniture, R"([{"Index":2001,"CodeName":"Sofa_01","HeldQty":9999,"TotalQty":9999}])", true},
      {"furniture held at 2,000,000,000", &furniture,
       R"([{"Index":2001,"CodeName":"Sofa_01","HeldQty":2000000000,"TotalQty":2000000000,"Owned":true}])", false},
      {"furniture owned 10000 times", &furniture, R"([{"Index":2001,"CodeName":"Sofa_01","HeldQty":1,"TotalQty":10000}])", false},
      {"furniture held below zero (read as 0)", &furniture, R"([{"Index":2001,"CodeName":"Sofa_01","HeldQty":-4,"TotalQty":1}])", true},
      {"furniture with members missing or null", &furniture, R"([{"Index":2001,"CodeName":"Sofa_01","Owned":null}])", true},
      {"furniture held \"abc\"", &furniture, R"([{"Index":3001,"CodeName":"Table_03","HeldQty":"abc","TotalQty":1,"Owned":true}])", false},
      {"furniture owned \"maybe\"", &furniture, R"([{"Index":3001,"CodeName":"Table_03","HeldQty":1,"TotalQty":1,"Owned":"maybe"}])", false},
      {"placed furniture at a column \"abc\"", &placed, R"([{"Index":2001,"Name":"Sofa_01","X":"abc","Y":2}])", false},
      {"a placement area bought \"maybe\"", &areas, R"([{"PlaceSpaceNum":12,"Purchased":"maybe"}])", false},
      {"the campfire finished", &campfire, R"([{"Index":1,"State":2,"Count":3}])", true},
      {"the campfire in state 99", &campfire, R"([{"Index":1,"State":99,"Count":3}])", false},
      {"the campfire in state -1", &campfire, R"([{"Index":1,"State":-1}])", false},
      {"the campfire with -4 pieces", &campfire, R"([{"Index":1,"State":1,"Count":-4}])", false},
      {"the campfire in state \"abc\"", &campfire, R"([{"Index":1,"State":"abc","Count":1}])", false},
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

// A local copy of owned furniture, placed furniture or placement areas with a member that is there
// but does not read is damaged: the server's copy is taken when the server lists one (before, the
// fallbacks were taken and uploaded over the server's good copy); when it lists none, the
// fallbacks stand.
TEST_F(RecordBoundsTest, ALocalCopyWithAMemberThatDoesNotReadTakesTheServersCopy) {
  struct Case {
    const char* kind;
    const char* key;
    const char* rows;
    std::function<std::size_t()> load;
    bool DataManager::* complete;
  };
  const std::vector<Case> cases = {
      {"Furniture", "Furniture",
       R"([{"Index":3001,"CodeName":"Table_03","HeldQty":"abc","TotalQty":1,"Owned":"maybe"},{"Index":2001,"CodeName":"Sofa_01","HeldQty":1,"TotalQty":1,"Owned":true}])",
       [] { return FurnitureLoader().Load().size(); }, &DataManager::LoadComplete_Furniture},
      {"PlacementFurniture", "PlaceFurniture", R"([{"Index":2001,"Name":"Sofa_01","X":"abc","Y":2,"Layer":2}])",
       [] { return PlacementFurnitureLoader().Load().size(); }, &DataManager::LoadComplete_PlacementFurniture},
      {"PlacementArea", "PlacementArea", R"([{"PlaceSpaceNum":12,"Purchased":"maybe"},{"PlaceSpaceNum":0,"Purchased":true}])",
       [] { return PlacementAreaLoader().Load().size(); }, &DataManager::LoadComplete_PlacementArea},
  };
  for (const Case& c : cases) {
    for (const bool listed : {true, false}) {
      SCOPED_TRACE(std::string(c.kind) + (listed ? ", the server lists a copy" : ", the server lists none"));
      WriteDump(c.kind, c.key, c.rows);
      OxtelService::DumpLists.clear();
      if (listed) OxtelService::DumpLists[c.key] = "1700000000";
      ServerManager::SetServerVersions(OxtelService::DumpLists);
      data().ClearRecordCompletionFlags();
      engine::Debug::ClearLines();
      const std::size_t rows = c.load();
      EXPECT_EQ(data().*c.complete, !listed) << (listed ? "the kind waits for the server's copy" : "the fallbacks stand");
      EXPECT_EQ(LogContains(std::string("!!! File Dump Load : ") + c.key), listed);
      if (!listed) {
        EXPECT_GT(rows, 0u);
      }
    }
  }
}

}  // namespace
