// The station formulas (pay of a sale, serving time, next-level price, income per minute) and the
// station registry's list of open stations, with plain test stations.
#include "data/LookupsTestFixture.h"

#include <memory>
#include <vector>

#include "data/handlers/BonusStatHandler.h"
#include "housing/FurnitureAbilityManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/CookwareStation.h"
#include "server/IAPManager.h"

namespace {

using engine::BigNumber;
using testing_support::LookupsTest;

// A station as the scene would register it.
class TestStation : public CookwareStation {
 public:
  // The model is copied while the record is shared. A later change to the model table does not
  // reach an open station, but a change to its record, such as IsFound, is seen at once. A null
  // record is allowed and stands for a station without saved data.
  TestStation(Json_Model_Cookware model, std::shared_ptr<Json_Client_Cookware> record, int32_t decorations = 0)
      : model_(std::move(model)), record_(std::move(record)), decorations_(decorations) {}
  const Json_Model_Cookware& ModelCookware() const override { return model_; }
  std::shared_ptr<Json_Client_Cookware> ClientCookware() const override { return record_; }
  int32_t EnabledDecoCount() const override { return decorations_; }

 private:
  Json_Model_Cookware model_;
  std::shared_ptr<Json_Client_Cookware> record_;
  int32_t decorations_;
};

// Provides two stations, their records and the means to open them. The formulas take the model as
// an argument and find the level in the data lists, so a test changes the level through the record
// and not through the model.
class StationFormulasTest : public LookupsTest {
 protected:
  // The skin, recipe, decoration, remodeling, furniture slot and landmark tables are emptied, so a
  // formula that reads them finds nothing and the results rest on the numbers set here. A test
  // that needs a bonus adds just the rows for it.
  void SetUp() override {
    LookupsTest::SetUp();
    cauldron = Row<Json_Model_Cookware>([](auto& r) {
      r.Index = 1;
      r.CodeName = "Cookware_Cauldron";
      r.FoodTime = 30;
      r.Price = 10;
      r.Price_Value = 5;
      r.Upgrade_Price = 100;
      r.Upgrade_Value = 20;
    });
    grill = Row<Json_Model_Cookware>([](auto& r) {
      r.Index = 2;
      r.CodeName = "Cookware_FishGrill";
      r.FoodTime = 20;
      r.Price = 100;
      r.Upgrade_Price = 300;
    });
    // The lists receive copies. Changing the cauldron member later does not change the list entry,
    // nor the other way round.
    data().Model_CookwareList = {cauldron, grill};
    // Both start at level 1, but only the cauldron is found. The income and completion tests
    // depend on the grill starting out not found.
    data().Client_CookwareList = {Station(1, 1, true), Station(2, 1, false)};
    data().Model_CookwareSkinList.clear();
    data().Client_CookwareSkinList.clear();
    data().Model_RecipeUpgradeList.clear();
    data().Client_RecipeUpgradeList.clear();
    data().Model_SpecialDecoList.clear();
    data().Model_DecoPoint_RewardList.clear();
    data().Model_RemodelingList.clear();
    data().Model_ShopFurnitureSlotList.clear();
    data().Model_LandmarkList.clear();
  }
  void TearDown() override {
    // The registry outlives the test while the stations are members of the fixture, so its entries
    // are dropped before the stations are destroyed.
    cookware().EnabledCookwareList.clear();
    LookupsTest::TearDown();
  }
  static std::shared_ptr<Json_Client_Cookware> Station(int32_t index, int32_t level, bool found) {
    return Make<Json_Client_Cookware>([&](auto& r) {
      r.Index = index;
      r.CookwareLv = level;
      r.IsFound = found;
    });
  }
  CookwareManager& cookware() { return Managers::Cookware(); }
  // Changes the record at position 0, the cauldron's, so the list must not be empty when this is
  // called.
  void SetLevel(int32_t level) { data().Client_CookwareList[0]->CookwareLv = level; }
  // The fixture owns the station and the registry gets only a handle. Each station has its own
  // heap allocation, so the returned reference stays valid when the vector grows.
  TestStation& Open(const Json_Model_Cookware& model, std::shared_ptr<Json_Client_Cookware> record,
                    int32_t decorations = 0) {
    stations.push_back(std::make_unique<TestStation>(model, std::move(record), decorations));
    cookware().EnabledCookwareList.emplace_back(stations.back().get());
    return *stations.back();
  }
  // Allows one millionth of the expected value, for example about 0.00017 at 174.557. The expected
  // value must be positive, since a negative one would give a negative tolerance.
  static void ExpectRelative(const BigNumber& actual, double expected, const char* what, int32_t level) {
    EXPECT_NEAR(actual.ToDouble(), expected, expected * 1e-6) << what << " at level " << level;
  }

  Json_Model_Cookware cauldron;
  Json_Model_Cookware grill;
  std::vector<std::unique_ptr<TestStation>> stations;
};

TEST_F(StationFormulasTest, PayAndUpgradePriceByLevel) {
  const struct {
    int32_t level;
    double pay;
    double price;
  } cases[] = {{1, 10, 100}, {2, 12.05457, 134.5998}, {3, 15.26813, 174.5570}, {10, 38.99541, 479.5247}};
  // The expected numbers are rounded to about seven digits, which is why this loop compares with a
  // relative tolerance while the first level is compared exactly below.
  for (const auto& c : cases) {
    SetLevel(c.level);
    ExpectRelative(cookware().GetPay(cauldron, 0), c.pay, "pay", c.level);
    ExpectRelative(cookware().GetUpgradePrice(cauldron), c.price, "price", c.level);
  }
  // The first level is exactly the base price and the base upgrade price.
  SetLevel(1);
  EXPECT_EQ(cookware().GetPay(cauldron, 0), BigNumber(10));
  EXPECT_EQ(cookware().GetUpgradePrice(cauldron), BigNumber(100));
  // Single precision in the pay's step: with 1/sqrt(5) in double level 2 would pay 12.0545694...
  SetLevel(2);
  // The loop above would accept an error of about 0.000012 here, too coarse to notice a change of
  // precision in the step. This bound is tight enough.
  EXPECT_NEAR(cookware().GetPay(cauldron, 0).ToDouble(), 12.054569422592891, 1e-12);
}

TEST_F(StationFormulasTest, DecorationsRecipeAndBonusesMultiplyThePay) {
  // Half the base per enabled decoration; a negative count counts as 0.
  EXPECT_EQ(cookware().GetPay(cauldron, 2), BigNumber(20));
  // With base 10 and two decorations the pay was 10 + 2 x 5 = 20; a negative count must not pull
  // it below the base.
  EXPECT_EQ(cookware().GetPay(cauldron, -3), BigNumber(10));

  // Recipe level 3: 40 percent more.
  data().Model_RecipeUpgradeList = {Row<Json_Model_RecipeUpgrade>([](auto& r) {
    r.Index = 1;
    r.CodeName = "Cookware_Cauldron";
  })};
  // The record is tied to its recipe row by Index 1, and the row to the station by CodeName. With
  // either link missing the pay would stay at 10.
  data().Client_RecipeUpgradeList = {Make<Json_Client_Recipe_Upgrade>([](auto& r) {
    r.Index = 1;
    r.RecipeLv = 3;
  })};
  EXPECT_EQ(cookware().GetPay(cauldron, 0), BigNumber(14));

  // A 10 percent food-price set ability and an owned Rare skin at level 2 (6 percent): x 1.16.
  Managers::FurnitureAbility()._FA_FoodPriceUp = 10;
  data().Model_CookwareSkinList = {Row<Json_Model_Cookware_Skin>([](auto& r) {
    r.Index = 5;
    r.CodeName = "Cauldron_Cauldron_02";
    r.Grade = 1;
  })};
  data().Client_CookwareSkinList = {Make<Json_Client_Cookware_Skin>([](auto& r) {
    r.Index = 5;
    r.State = 2;
    r.Level = 2;
  })};
  // The recipe bonus is still active, so the base is 14. The two percentages are added before
  // multiplying: 14 x 1.16 = 16.24. Multiplying them one after the other would give 14 x 1.1 x
  // 1.06 = 16.324.
  EXPECT_EQ(cookware().GetPay(cauldron, 0), *BigNumber::Parse("16.24"));
  // The other station's pay knows nothing of this station's skin.
  EXPECT_EQ(cookware().GetPay(grill, 0), *BigNumber::Parse("110"));
}

TEST_F(StationFormulasTest, CatDayBuffDoublesPayAndHalvesTimeButNotThePrice) {
  SetLevel(3);
  // The baselines are taken before the buff is set, at level 3 with one decoration, so the
  // doubling is checked on a pay that already contains the other factors.
  const BigNumber pay = cookware().GetPay(cauldron, 1);
  const BigNumber price = cookware().GetUpgradePrice(cauldron);
  EXPECT_DOUBLE_EQ(cookware().GetFoodTime(cauldron), 30);

  Managers::IAP().Apply_CatDay_Buff = true;
  EXPECT_EQ(cookware().GetPay(cauldron, 1), pay * BigNumber(2));
  EXPECT_DOUBLE_EQ(cookware().GetFoodTime(cauldron), 15);
  EXPECT_EQ(cookware().GetUpgradePrice(cauldron), price);
  // The flag lives on a manager and not in this test, so it is switched back. The checks above are
  // EXPECTs, which do not stop the test, so this line runs even when one of them fails.
  Managers::IAP().Apply_CatDay_Buff = false;
}

TEST_F(StationFormulasTest, ReductionsShortenTheTimeAndLowerThePrice) {
  // 20 percent of food-time reduction from the sets plus an owned Epic skin at level 2 (10).
  Managers::FurnitureAbility()._FA_FoodTimeDown = 20;
  data().Model_CookwareSkinList = {Row<Json_Model_Cookware_Skin>([](auto& r) {
    r.Index = 3;
    r.CodeName = "Cauldron_Cauldron_03";
    r.Grade = 2;
  })};
  data().Client_CookwareSkinList = {Make<Json_Client_Cookware_Skin>([](auto& r) {
    r.Index = 3;
    r.State = 1;
    r.Level = 2;
  })};
  // The two reductions are added and then used as a divisor: 30 / 1.3 is about 23.08 s, where
  // subtracting 30 percent would give 21. Dividing keeps the time above zero however large the
  // reductions grow.
  EXPECT_DOUBLE_EQ(cookware().GetFoodTime(cauldron), 30 / 1.3);
  // The skin belongs to the cauldron, so the grill gets only the 20 percent of the sets: 20 / 1.2,
  // about 16.67 s.
  EXPECT_DOUBLE_EQ(cookware().GetFoodTime(grill), 20 / 1.2);

  // 25 percent of upgrade-price reduction: the first level costs 100 / 1.25.
  Managers::FurnitureAbility()._FA_CookwareUpgradePriceDown = 25;
  // The skin's 10 percent is still in force but shortens only the time; with it the price would
  // fall below 80.
  EXPECT_EQ(cookware().GetUpgradePrice(cauldron), BigNumber(80));
}

TEST_F(StationFormulasTest, IncomePerMinuteCountsOpenFoundStations) {
  // The cauldron's record is found, but no station is registered yet, so being found does not
  // count by itself.
  EXPECT_EQ(cookware().GetCookwarePricePerMin(), BigNumber(0));

  // A 30 s station paying 100 earns 200 a minute.
  data().Model_CookwareList[0].Price = 100;
  // The table entry and the member are separate copies. Open() copies the member, so both are
  // raised to keep the station and its table row equal.
  cauldron.Price = 100;
  Open(cauldron, data().Client_CookwareList[0]);
  EXPECT_EQ(cookware().GetCookwarePricePerMin(), BigNumber(200));

  // An open station whose record is not found adds nothing, nor does one without a record.
  Open(grill, data().Client_CookwareList[1]);
  // A null record must be skipped without being read. This station stays registered through the
  // rest of the test and never adds to the sum.
  Open(grill, nullptr);
  EXPECT_EQ(cookware().GetCookwarePricePerMin(), BigNumber(200));
  data().Client_CookwareList[1]->IsFound = true;
  // The open grill shares this record, so setting the flag is enough: 100 x 60 / 20 = 300 on top
  // of the cauldron's 200.
  EXPECT_EQ(cookware().GetCookwarePricePerMin(), BigNumber(500));

  // A destroyed station drops out.
  stations[1].reset();
  // Nothing removes the station from the registry by hand; the sum itself has to cope with a
  // handle whose station is gone.
  EXPECT_EQ(cookware().GetCookwarePricePerMin(), BigNumber(200));
}

TEST_F(StationFormulasTest, RegistryFindsOpenStationsAndClearEmptiesIt) {
  EXPECT_EQ(cookware().GetCookware("Cookware_Cauldron"), nullptr);
  EXPECT_FALSE(cookware().CheckActive(CookwareType::Cookware_Cauldron));

  TestStation& open = Open(cauldron, data().Client_CookwareList[0], 2);
  // Addresses are compared, so the registry must return the very station that was opened and not
  // merely one of the same kind.
  EXPECT_EQ(cookware().GetCookware("Cookware_Cauldron"), &open);
  EXPECT_EQ(cookware().GetCookware("Cookware_FishGrill"), nullptr);  // exists, but is not open
  EXPECT_TRUE(cookware().CheckActive(CookwareType::Cookware_Cauldron));
  EXPECT_FALSE(cookware().CheckActive(CookwareType::Cookware_FishGrill));
  EXPECT_EQ(open.Type(), CookwareType::Cookware_Cauldron);
  // The station passes its own count of two decorations into the pay: 10 + 2 x 5 = 20. The test
  // station defines neither its type, price nor time, so these come from the base class.
  EXPECT_EQ(open.FoodPrice(), BigNumber(20));
  EXPECT_DOUBLE_EQ(open.FoodTime(), 30);

  cookware().Clear();
  EXPECT_TRUE(cookware().EnabledCookwareList.empty());
  EXPECT_EQ(cookware().GetCookware("Cookware_Cauldron"), nullptr);
}

TEST_F(StationFormulasTest, FormulasWithoutARecordCountLevelOne) {
  data().Client_CookwareList.clear();
  EXPECT_EQ(cookware().GetPay(cauldron, 0), BigNumber(10));
  EXPECT_EQ(cookware().GetUpgradePrice(cauldron), BigNumber(100));
  // A missing record counts as level 1 in the pay and the price but adds nothing to the total, so
  // the total is not the number of stations in the table.
  EXPECT_EQ(cookware().GetCookwareTotalLevel(), 0);
}

TEST_F(StationFormulasTest, CompleteCookwareFindsEverythingAndSaves) {
  data().Client_CookwareDecoMissionList = {Make<Json_Client_CookwareDecoMission>([](auto& r) { r.Index = 1; })};
  data().Client_SpecialDecoList = {Make<Json_Client_SpecialDeco>([](auto& r) { r.Index = 1; })};
  // Earlier saves are forgotten, so each save found below must come from CompleteCookware.
  ForgetSaves();
  cookware().CompleteCookware();
  EXPECT_TRUE(data().Client_CookwareList[1]->IsFound);
  EXPECT_TRUE(data().Client_CookwareDecoMissionList[0]->IsFound);
  EXPECT_TRUE(data().Client_SpecialDecoList[0]->IsFound);
  EXPECT_TRUE(Saved(StorableDataType::Cookware));
  EXPECT_TRUE(Saved(StorableDataType::CookwareDecoMission));
  EXPECT_TRUE(Saved(StorableDataType::SpecialDeco));
  // Two records at level 1 make 2: completing marks the stations as found and leaves their levels
  // alone.
  EXPECT_EQ(cookware().GetCookwareTotalLevel(), 2);
}

}  // namespace
