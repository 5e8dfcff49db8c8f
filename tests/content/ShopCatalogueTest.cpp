// The shop's catalogue check: a paid draw priced 0, and a sold product without a price, missing
// from the store stand-in or the server's product check, or without a road to its grant, are each
// found; the shipped content has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ShopCatalogue.h"
#include "engine/io/Resources.h"

namespace {

using content_check::Findings;
using content_check::ShopCatalogue;

// Gives one "kind name" text for each key, however many places it was found at, in the order the
// findings are iterated.
std::vector<std::string> Found(const Findings& findings) {
  std::vector<std::string> out;
  for (const auto& [key, places] : findings.items()) out.push_back(key.kind + " " + key.name);
  return out;
}

TEST(ShopCatalogueCheck, EachKindOfFaultIsFound) {
  ShopCatalogue c;
  // Set_Free at 0 and Set_Resident at -1 break the price rule. Package_Set is also 0 but passes,
  // because category 2 sells no draws.
  c.slots = {{"Set_Free", 0, 0}, {"Set_Resident", 1, -1}, {"Set_Priced", 0, 50}, {"Package_Set", 2, 0}};
  c.sold = {{"p.good", "ShopPackage", 1, "row 1"},       {"p.unpriced", "ShopPackage", 2, "row 2"},
            {"p.unsold", "ShopPackage", 3, "row 3"},     {"p.unchecked", "ShopPackage", 4, "row 4"},
            {"p.ungranted", "ShopPackage", 5, "row 5"},  {"p.elsewhere", "EventPackage", 6, "row 6"},
            {"p.rowless", "ShopMoneySlot", 7, "slot 7"}};
  // p.unsold is left out, which costs it both a price and a product finding; p.unpriced is listed
  // at 0 and gets only the price finding.
  c.storePrices = {{"p.good", 1.99}, {"p.unpriced", 0}, {"p.unchecked", 1}, {"p.ungranted", 1}, {"p.elsewhere", 1},
                   {"p.rowless", 1}};
  c.checkable = {"p.good", "p.unpriced", "p.unsold", "p.ungranted", "p.elsewhere", "p.rowless"};
  // p.ungranted has no entry. p.elsewhere is sold from EventPackage row 6, which exists, so only
  // the table name of its grant is wrong.
  c.grants = {{"p.good", {"ShopPackage", 1}},       {"p.unpriced", {"ShopPackage", 2}},
              {"p.unsold", {"ShopPackage", 3}},     {"p.unchecked", {"ShopPackage", 4}},
              {"p.elsewhere", {"ShopPackage", 6}},  {"p.rowless", {"ShopMoneySlot", 7}}};
  // p.rowless is sold and granted from ShopMoneySlot 7, but that table holds only row 1 here.
  c.tableRows = {{"ShopPackage", {1, 2, 3, 4, 5}}, {"EventPackage", {6}}, {"ShopMoneySlot", {1}}};
  Findings findings;
  content_check::CheckShopCatalogue(c, findings);
  EXPECT_EQ(Found(findings), (std::vector<std::string>{
                                 "grant p.elsewhere", "grant p.rowless", "grant p.ungranted", "price draw Set_Free",
                                 "price draw Set_Resident", "price p.unpriced", "price p.unsold", "product p.unchecked",
                                 "product p.unsold"}))
      << findings.DescribeAll();
}

TEST(ShopCatalogueCheck, TheShippedShopSellsEveryDrawAndProductWithAPriceACheckAndAGrant) {
  ShopCatalogue c;
  std::string error;
  ASSERT_TRUE(content_check::ReadShopCatalogue(engine::DefaultContentRoot(), c, &error)) << error;
  // An empty catalogue has no findings, so these lower bounds keep the test from passing when
  // little or nothing was read.
  EXPECT_GE(c.sold.size(), 40u);
  EXPECT_GE(c.slots.size(), 9u);
  Findings findings;
  content_check::CheckShopCatalogue(c, findings);
  EXPECT_TRUE(findings.empty()) << findings.DescribeAll();
}

}  // namespace
