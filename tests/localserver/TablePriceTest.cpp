// Prices read from a static table ("table_price"): the row's Price for the sub id of its Index,
// unsold rows and entries of "by_sub_id" handled, an unreadable table refused; and the shop's four
// furniture reason codes priced exactly as the content's furniture table says.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/io/Resources.h"
#include "localserver/CashEndpoints.h"
#include "localserver/DiamondPrices.h"

namespace {

using localserver::DiamondPrices;
using K = DiamondPrices::Kind;

// Gives each test a directory of its own under the system temp folder, named after the running
// test, with "server" for the price file and "tables" beside it. Load is handed only the price
// file's path, so the two folders have to stand side by side for a named table to be found.
class TablePriceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("table_price_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Files left by a run that was broken off would otherwise be read as this run's tables.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "server");
    std::filesystem::create_directories(root / "tables");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  std::filesystem::path root;
};

TEST_F(TablePriceTest, TheRowOfTheSubIdGivesThePriceAndByIdEntriesWin) {
  // Index 7 is sold at 40, 8 carries a negative price, and 9 also has an entry of its own in the
  // price file. The last row has neither Index nor Price and must not make the load fail.
  Write("tables/Things.json",
        R"([{"Index": 7, "Price": 40}, {"Index": 8, "Price": -1}, {"Index": 9, "Price": 15}, {"CodeName": "x"}])");
  Write("server/diamond_prices.json",
        R"({"use": {"Buy": {"table_price": "Things", "by_sub_id": {"9": 3}}}})");
  std::string error;
  auto prices = DiamondPrices::Load((root / "server/diamond_prices.json").string(), &error);
  ASSERT_TRUE(prices) << error;
  EXPECT_EQ(prices->Price(K::Use, "Buy", 7), 40);
  EXPECT_EQ(prices->Price(K::Use, "Buy", 8), std::nullopt) << "a row not sold is not priced";
  // The row says 15, but the "by_sub_id" entry 3 wins over the table.
  EXPECT_EQ(prices->Price(K::Use, "Buy", 9), 3);
  // An id without a row gives no price at all, which a caller can tell apart from a price of 0.
  EXPECT_EQ(prices->Price(K::Use, "Buy", 10), std::nullopt);
}

TEST_F(TablePriceTest, AMissingOrUnreadableTableOrABadKeyIsRefused) {
  Write("tables/Broken.json", "{not json");
  for (const char* table : {"Absent", "Broken", "../tables/Things", ""}) {
    // The table name is spliced between two raw strings, so "Absent" gives {"use": {"Buy":
    // {"table_price": "Absent"}}}. Each pass overwrites the price file of the one before.
    Write("server/diamond_prices.json", std::string(R"({"use": {"Buy": {"table_price": ")") + table + R"("}}})");
    std::string error;
    EXPECT_FALSE(DiamondPrices::Load((root / "server/diamond_prices.json").string(), &error)) << table;
    // A refusal has to explain itself: Load fills the error text as well as returning nothing.
    EXPECT_FALSE(error.empty()) << table;
  }
}

TEST(ContentTablePrice, TheShopsFurnitureReasonsCostTheFurnitureTablesPrice) {
  std::string error;
  auto prices = DiamondPrices::Load(localserver::DiamondPricesPath(""), &error);
  ASSERT_TRUE(prices) << error;
  std::ifstream in(engine::DefaultContentRoot() + "/tables/Furniture.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const boost::json::value rows = boost::json::parse(text);
  // With an empty table the loop below would check nothing and the test would still pass.
  ASSERT_GT(rows.as_array().size(), 0u);
  for (const auto& row : rows.as_array()) {
    const int64_t index = row.at("Index").as_int64();
    const int64_t price = row.at("Price").as_int64();
    for (const char* reason :
         {"Shop_Buy_Furniture", "Shop_Buy_Package_Furniture", "Shop_Furniture_House", "Shop_Furniture_Landmark"})
      EXPECT_EQ(prices->Price(K::Use, reason, index), price) << reason << " " << index;
  }
}

TEST(ContentTablePrice, TheSalesmansItemsCostTheirRowsPriceOrAHundredWhenHeldAtTheCap) {
  std::string error;
  auto prices = DiamondPrices::Load(localserver::DiamondPricesPath(""), &error);
  ASSERT_TRUE(prices) << error;
  std::ifstream in(engine::DefaultContentRoot() + "/tables/PlayerInventory.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const boost::json::value rows = boost::json::parse(text);
  // Builds the lookup that Price takes as its last argument. It answers the same amount for every
  // index of "PlayerInventory" and nothing for another record.
  const auto held = [](double amount) {
    return [amount](const std::string& record, int64_t) {
      return record == "PlayerInventory" ? std::optional<double>(amount) : std::nullopt;
    };
  };
  // Counts the rows that get past the filter, so that a table whose rows are all skipped cannot
  // pass unnoticed.
  int items = 0;
  for (const auto& row : rows.as_array()) {
    const int64_t index = row.at("Index").as_int64();
    const std::string code(row.at("CodeName").as_string());
    const int64_t price = row.at("Price").as_int64();
    // The salesman draws the items below 500 but the wallet's currencies.
    if (index >= 500 || index == 100 || index == 101 || index == 102 || index == 104 || index == 106 || index == 107)
      continue;
    ++items;
    EXPECT_EQ(prices->Price(K::Use, "Salesman_Item_Sale", index), price) << code;
    // 9999 held is still below the cap and keeps the row's price. At 10000, checked next, the
    // price becomes a flat 100 for an item that has a cap.
    EXPECT_EQ(prices->Price(K::Use, "Salesman_Item_Sale", index, held(9999)), price) << code;
    // Currencies have no cap: they are sold as themselves however many are held.
    const bool currency = code == "Catnip" || code == "GoldScoop";
    EXPECT_EQ(prices->Price(K::Use, "Salesman_Item_Sale", index, held(10000)), currency ? price : 100) << code;
  }
  EXPECT_GE(items, 5);
}

}  // namespace
