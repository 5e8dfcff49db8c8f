// The travelling salesman's keeper: the kinds that may visit by gacha level and owned houses, the
// three goods of a visit (not-owned first, the item seller's exclusions, thin tables), the record
// that keeps them, and the restore of a staying salesman.
#include "data/LookupsTestFixture.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "shop/SalesmanManager.h"
#include "shop/salesman/SalesmanController.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SalesmanSlot.h"

namespace {

using testing_support::LookupsTest;

// Feeds SalesmanManager small hand-made tables and reads back what it decides, with no scene or
// popup involved. A test fills the model lists (what exists) and the client lists (what the player
// holds), calls a check or a draw, then compares the manager's lists with the one slot record that
// stores the visit. Where a draw may fall out differently from call to call, it is repeated and
// its results are judged as sets, so no expectation rests on one lucky outcome.
class SalesmanManagerTest : public LookupsTest {
 protected:
  void SetUp() override {
    LookupsTest::SetUp();
    // One fresh player and one fresh slot record: the tests write GachaLevel through the first,
    // and record() dereferences the second without a check.
    data().Client_PlayerList = {std::make_shared<Json_Client_Player>()};
    data().Client_SalesmanSlotList = {std::make_shared<Json_Client_SalesmanSlot>()};
    data().Client_FurnitureList.clear();
    data().Client_CustomizeList.clear();
    // Comes last, so that a Saved() check answers for the calls of the test and not for this
    // setup.
    ForgetSaves();
  }
  static SalesmanManager& manager() { return Managers::Salesman(); }
  static Json_Client_SalesmanSlot& record() { return *Managers::Data().SalesmanData(); }

  // Category 2 is the house here, 6 and 7 are rugs and 3 is neither. A money of -1 marks a row
  // that must stay out of the offer.
  static std::shared_ptr<Json_Model_Furniture> Furniture(std::string name, int32_t category, int32_t set,
                                                         int32_t money = 0, int32_t maxQty = 0) {
    return Make<Json_Model_Furniture>([&](auto& r) {
      r.CodeName = name;
      r.Category = category;
      r.Set_Kind = set;
      r.Money = money;
      r.MaxQty = maxQty;
    });
  }
  // Appends without looking for the name first, so a test that goes back to owning nothing has to
  // clear the list.
  void Own(const std::string& name) {
    data().Client_FurnitureList.push_back(Make<Json_Client_Furniture>([&](auto& r) {
      r.CodeName = name;
      r.Owned = true;
    }));
  }
  // Returns copies, so a result kept from before a call can be compared with the record after it.
  std::vector<std::string> Slots() { return {record().SaleSlot_01, record().SaleSlot_02, record().SaleSlot_03}; }
};

TEST_F(SalesmanManagerTest, VisitingKindsFollowTheGachaLevelAndTheOwnedHouses) {
  // The lamp in set 20 gives the house a set to sell; the last part of the test takes just this
  // row away.
  data().Model_FurnitureList = {Furniture("House_Luck", 2, 0), Furniture("Luck_Lamp", 3, 20)};
  using T = SalesmanType;
  struct Case {
    int32_t gachaLevel;
    bool ownsHouse;
    std::vector<SalesmanType> expected;
  };
  // Neighbouring cases pin the limits: 2 to 3 adds Salesman_002, and Salesman_004 needs level 10
  // and the house together, as 9 with the house and 10 without it both give three kinds. The lists
  // are compared in order.
  const Case cases[] = {
      {2, true, {T::Salesman_001, T::Salesman_003}},
      {3, true, {T::Salesman_001, T::Salesman_002, T::Salesman_003}},
      {9, true, {T::Salesman_001, T::Salesman_002, T::Salesman_003}},
      {10, false, {T::Salesman_001, T::Salesman_002, T::Salesman_003}},
      {10, true, {T::Salesman_001, T::Salesman_002, T::Salesman_003, T::Salesman_004}},
  };
  for (const Case& c : cases) {
    data().Client_FurnitureList.clear();
    if (c.ownsHouse) Own("House_Luck");
    data().PlayerData()->GachaLevel = c.gachaLevel;
    // Init runs again on the same manager, so it has to rebuild the list; appended kinds would
    // fail the exact comparison from the second case on.
    manager().Init();
    EXPECT_EQ(manager().SalesmanTypeList, c.expected) << c.gachaLevel << " " << c.ownsHouse;
  }

  // An owned house whose set has no rows gives no furniture-set seller.
  data().Model_FurnitureList = {Furniture("House_Luck", 2, 0)};
  // Level 10 and the owned house are left from the last case, so the missing lamp row alone brings
  // four kinds down to three.
  manager().CheckVisitableSalesman();
  EXPECT_EQ(manager().SalesmanTypeList.size(), 3u);
  // The cheat yields four kinds although the set still has no rows.
  manager().CheatSalseman();
  EXPECT_EQ(manager().SalesmanTypeList.size(), 4u);
}

TEST_F(SalesmanManagerTest, RugSlotsPreferRugsNotOwnedAndTheVisitIsKept) {
  // One rug is not owned, three are owned, one is priced -1 and the sofa is no rug. The new rug
  // must therefore lead, and two different rugs out of the owned three must fill the rest.
  data().Model_FurnitureList = {Furniture("Rug_New", 6, 0),  Furniture("Rug_Own1", 6, 0),  Furniture("Rug_Own2", 7, 0),
                                Furniture("Rug_Own3", 7, 0), Furniture("Rug_Never", 6, 0, -1), Furniture("Sofa", 3, 0)};
  for (const char* name : {"Rug_Own1", "Rug_Own2", "Rug_Own3"}) Own(name);
  for (int i = 0; i < 20; ++i) {
    manager().DrawFurniture_Rug("Salesman_002");
    const std::vector<std::string> slots = Slots();
    EXPECT_EQ(slots[0], "Rug_New");
    const std::set<std::string> owned = {"Rug_Own1", "Rug_Own2", "Rug_Own3"};
    EXPECT_TRUE(owned.count(slots[1]) && owned.count(slots[2]) && slots[1] != slots[2]) << slots[1] << slots[2];
  }
  EXPECT_EQ(record().Salseman_CodeName, "Salesman_002");
  EXPECT_TRUE(Saved(StorableDataType::SalesmanSlot));
  EXPECT_TRUE(manager().HasStayingSalesman());

  // Bought marks and goods survive a restart: the draw list is rebuilt from the record alone.
  record().SaleSlot_02_Owned = true;
  const std::vector<std::string> before = Slots();
  // Emptying the list stands for the restart: the record is what remains of the visit.
  manager().DrawFurnitureList.clear();
  Json_Model_Salesman row;
  row.CodeName = "Salesman_002";
  row.SaleType = "Rug";
  SalesmanController salesman;
  // The record still names Salesman_002, so Init has to read the goods back. A new draw could
  // change the slots or lose the bought mark.
  salesman.Init(row);
  ASSERT_EQ(manager().DrawFurnitureList.size(), 3u);
  // Order counts, because the bought mark belongs to slot 2 and must stay with the good that was
  // sold there.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(manager().DrawFurnitureList[i].CodeName, before[i]);
  EXPECT_EQ(Slots(), before);
  EXPECT_TRUE(record().SaleSlot_02_Owned);

  manager().ClearSalesmanData();
  EXPECT_FALSE(manager().HasStayingSalesman());
  EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", ""}));
  EXPECT_FALSE(record().SaleSlot_02_Owned);
}

TEST_F(SalesmanManagerTest, TheItemSellerOffersNoCurrencyAndThinTablesLeaveSlotsEmpty) {
  std::vector<std::shared_ptr<Json_Model_PlayerInventory>> rows;
  // Three of these ten may be offered: 103, 105 and 201. Thirty draws together must show those
  // three and none of the other seven.
  for (int32_t index : {100, 101, 102, 103, 104, 105, 106, 107, 201, 500})
    rows.push_back(Make<Json_Model_PlayerInventory>([&](auto& r) {
      r.Index = index;
      r.CodeName = "Item_" + std::to_string(index);
    }));
  data().Model_PlayerInventoryList = rows;
  std::set<std::string> seen;
  for (int i = 0; i < 30; ++i) {
    manager().DrawItem("Salesman_003");
    ASSERT_EQ(manager().DrawItemList.size(), 3u);
    for (const auto& item : manager().DrawItemList) seen.insert(item.CodeName);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Item_103", "Item_105", "Item_201"}));

  // One candidate: one good, two empty slots; none: all empty, still a visit.
  data().Model_FurnitureList = {Furniture("Rug_Only", 7, 0)};
  manager().DrawFurniture_Rug("Salesman_002");
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Rug_Only", "", ""}));
  data().Model_CustomizeList.clear();
  // With no costume to draw, the slots must still be written: the rug that the previous draw left
  // in the first one has to go.
  manager().DrawCustomize("Salesman_001");
  EXPECT_TRUE(manager().DrawCustomizeList.empty());
  EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", ""}));
  // Reads the goods back from three empty names. An empty name adds no row, and the rug drawn
  // earlier must not linger in the list.
  manager().SetFurniture();
  EXPECT_TRUE(manager().DrawFurnitureList.empty());
}

TEST_F(SalesmanManagerTest, CostumeGoodsNeedARecordAndSkipSetAndUnsellableCostumes) {
  const auto costume = [](std::string name, int32_t currency, int32_t price, int32_t set) {
    return Make<Json_Model_Customize>([&](auto& r) {
      r.CodeName = name;
      r.Currency = currency;
      r.Price = price;
      r.SetKind = set;
    });
  };
  // Each rejected hat differs from Hat_A in one respect: currency 2, price -1, set 4, or no client
  // record. A failure thus points at one rule.
  data().Model_CustomizeList = {costume("Hat_A", 1, 10, 0), costume("Hat_Dia", 2, 10, 0), costume("Hat_Never", 1, -1, 0),
                                costume("Hat_Set", 1, 10, 4), costume("Hat_NoRecord", 1, 10, 0),
                                costume("Hat_B", 1, 10, 0)};
  // Hat_NoRecord is left out on purpose; its model row alone must not make it a good.
  for (const char* name : {"Hat_A", "Hat_Dia", "Hat_Never", "Hat_Set", "Hat_B"})
    data().Client_CustomizeList.push_back(Make<Json_Client_Customize>([&](auto& r) { r.CodeName = name; }));
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    manager().DrawCustomize("Salesman_001");
    for (const auto& row : manager().DrawCustomizeList) seen.insert(row.CodeName);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Hat_A", "Hat_B"}));
}

}  // namespace
