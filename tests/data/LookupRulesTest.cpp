// The lookup rules every handler follows: first match in list order, exact keys, copies of value
// rows, stored objects for shared rows and records, the miss results, creating lookups and the
// record found through its static row. Also the facade that holds the handlers.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/DataFinder.h"
#include "data/handlers/LookupRules.h"
#include "data/model/Json_Model_Cookware.h"
#include "data/model/Json_Model_Furniture.h"
#include "data/model/Json_Model_NpcExp.h"

namespace {

// A player record that carries only an Index, as most record kinds do.
struct StationRecord {
  int32_t Index = 0;
  int32_t CookwareLv = 0;
};

Json_Model_Cookware Station(int32_t index, std::string code, int32_t price) {
  Json_Model_Cookware r;
  r.Index = index;
  r.CodeName = std::move(code);
  r.Price = price;
  return r;
}

std::shared_ptr<Json_Model_Furniture> Piece(int32_t index, std::string code, int32_t category) {
  auto r = std::make_shared<Json_Model_Furniture>();
  r->Index = index;
  r->CodeName = std::move(code);
  r->Category = category;
  return r;
}

TEST(LookupRules, ValueRowsFirstMatchAsCopiesAndEmptyOnAMiss) {
  std::vector<Json_Model_Cookware> rows = {Station(1, "Cookware_Cauldron", 10), Station(2, "Cookware_Griddle", 20),
                                           Station(3, "Cookware_Griddle", 30)};
  // Duplicate code names: the first in list order wins, by code name and by any other key.
  EXPECT_EQ(lookup::FindValueBy(rows, &Json_Model_Cookware::CodeName, "Cookware_Griddle").Price, 20);
  EXPECT_EQ(lookup::FindValueBy(rows, &Json_Model_Cookware::Index, 3).Price, 30);
  EXPECT_EQ(lookup::FindValue(rows, [](const auto& r) { return r.Price > 10; }).Index, 2);

  // A copy: changing it changes no table row.
  Json_Model_Cookware copy = lookup::FindValueBy(rows, &Json_Model_Cookware::CodeName, std::string_view("Cookware_Cauldron"));
  copy.Price = 999;
  EXPECT_EQ(lookup::FindValueBy(rows, &Json_Model_Cookware::CodeName, "Cookware_Cauldron").Price, 10);

  // Misses: exact comparison only (case, spaces), and the empty row.
  for (const char* key : {"cookware_griddle", "Cookware_Griddle ", "Griddle", ""}) {
    Json_Model_Cookware miss = lookup::FindValueBy(rows, &Json_Model_Cookware::CodeName, key);
    EXPECT_EQ(miss.Index, 0) << key;
    EXPECT_TRUE(miss.CodeName.empty()) << key;
    EXPECT_EQ(miss.Price, 0) << key;
  }
  EXPECT_EQ(lookup::FindValueBy(rows, &Json_Model_Cookware::Index, -1).CodeName, "");
  std::vector<Json_Model_NpcExp> none;
  EXPECT_EQ(lookup::FindValueBy(none, &Json_Model_NpcExp::Level, 4).Exp, 0);
}

TEST(LookupRules, SharedRowsAreTheStoredObjectsOrNone) {
  std::vector<std::shared_ptr<Json_Model_Furniture>> rows = {Piece(1, "Sofa_01", 3), Piece(2, "Sofa_05", 3),
                                                             Piece(3, "Sofa_05", 4)};
  auto found = lookup::FindSharedBy(rows, &Json_Model_Furniture::CodeName, "Sofa_05");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found, rows[1]);
  found->Price = 77;  // seen by every later lookup
  EXPECT_EQ(lookup::FindSharedBy(rows, &Json_Model_Furniture::Index, 2)->Price, 77);

  EXPECT_EQ(lookup::FindSharedBy(rows, &Json_Model_Furniture::CodeName, "sofa_05"), nullptr);
  EXPECT_EQ(lookup::FindSharedBy(rows, &Json_Model_Furniture::Index, 9), nullptr);
  std::vector<std::shared_ptr<Json_Model_Furniture>> withHole = {nullptr, Piece(4, "Lamp_02", 3)};
  EXPECT_EQ(lookup::FindSharedBy(withHole, &Json_Model_Furniture::Index, 4), withHole[1]);
}

TEST(LookupRules, ListLookupsAreNewListsInTableOrder) {
  std::vector<std::shared_ptr<Json_Model_Furniture>> shared = {Piece(1, "A", 3), Piece(2, "B", 4), Piece(3, "C", 3)};
  auto list = lookup::FindAllShared(shared, [](const auto& r) { return r.Category == 3; });
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], shared[0]);
  EXPECT_EQ(list[1], shared[2]);
  list.clear();  // the caller's list; the store keeps its rows
  EXPECT_EQ(shared.size(), 3u);

  std::vector<Json_Model_Cookware> rows = {Station(1, "X", 5), Station(2, "Y", 50), Station(3, "Z", 500)};
  auto values = lookup::FindAllValues(rows, [](const auto& r) { return r.Price >= 50; });
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].CodeName, "Y");
  values[0].Price = 1;
  EXPECT_EQ(rows[1].Price, 50);

  auto empty = lookup::FindAllValues(rows, [](const auto& r) { return r.Price < 0; });
  EXPECT_TRUE(empty.empty());
  empty.push_back(Station(9, "W", 1));
  EXPECT_TRUE(lookup::FindAllValues(rows, [](const auto& r) { return r.Price < 0; }).empty());
}

TEST(LookupRules, RecordsThroughTheirStaticRow) {
  std::vector<Json_Model_Cookware> rows = {Station(1, "Cookware_Cauldron", 10), Station(2, "Cookware_Griddle", 20)};
  std::vector<std::shared_ptr<StationRecord>> records = {std::make_shared<StationRecord>(StationRecord{2, 5}),
                                                         std::make_shared<StationRecord>(StationRecord{2, 9}),
                                                         std::make_shared<StationRecord>(StationRecord{1, 3})};
  auto griddle = lookup::FindRecordByRowCode(rows, records, "Cookware_Griddle");
  ASSERT_NE(griddle, nullptr);
  EXPECT_EQ(griddle, records[0]);  // first record of that Index
  griddle->CookwareLv = 6;
  EXPECT_EQ(records[0]->CookwareLv, 6);  // the live record

  // A value table without the row compares the empty row's Index 0.
  EXPECT_EQ(lookup::FindRecordByRowCode(rows, records, "Cookware_Mortar"), nullptr);
  records.push_back(std::make_shared<StationRecord>(StationRecord{0, 1}));
  EXPECT_EQ(lookup::FindRecordByRowCode(rows, records, "Cookware_Mortar"), records[3]);

  // A shared-row table stops at the missing row, even with a record of Index 0.
  std::vector<std::shared_ptr<Json_Model_Furniture>> pieces = {Piece(1, "Sofa_01", 3)};
  EXPECT_EQ(lookup::FindRecordByRowCode(pieces, records, "Sofa_99"), nullptr);
  EXPECT_EQ(lookup::FindRecordByRowCode(pieces, records, "Sofa_01"), records[2]);
}

TEST(LookupRules, CreatingLookupsAppendOnlyWhenAsked) {
  std::vector<std::shared_ptr<StationRecord>> records = {std::make_shared<StationRecord>(StationRecord{4, 1})};
  auto make = [] { return StationRecord{7, 0}; };
  auto is7 = [](const StationRecord& r) { return r.Index == 7; };

  auto a = lookup::FindOrCreate(records, is7, make);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records.back(), a);
  EXPECT_EQ(lookup::FindOrCreate(records, is7, make), a);  // found the second time
  EXPECT_EQ(records.size(), 2u);

  auto is8 = [](const StationRecord& r) { return r.Index == 8; };
  auto make8 = [] { return StationRecord{8, 0}; };
  auto b = lookup::FindOrCreate(records, is8, make8, false);
  auto c = lookup::FindOrCreate(records, is8, make8, false);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, c);  // not stored, so each call makes another
  EXPECT_EQ(records.size(), 2u);
}

TEST(LookupRules, NothingIsRemembered) {
  std::vector<Json_Model_Cookware> rows = {Station(1, "Cookware_Cauldron", 10)};
  EXPECT_EQ(lookup::FindValueBy(rows, &Json_Model_Cookware::Index, 1).Price, 10);
  rows = {Station(1, "Cookware_Cauldron", 40)};  // the table was loaded again
  EXPECT_EQ(lookup::FindValueBy(rows, &Json_Model_Cookware::Index, 1).Price, 40);
  rows.clear();
  EXPECT_EQ(lookup::FindValueBy(rows, &Json_Model_Cookware::Index, 1).Price, 0);
}

TEST(DataFinderFacade, OneInstanceHoldsEachHandler) {
  EXPECT_EQ(&DataFinder::General(), &DataFinder::General());
  EXPECT_EQ(&DataFinder::Upgrade(), &DataFinder::Upgrade());
  // Sixteen distinct objects.
  std::vector<const void*> handlers = {
      &DataFinder::General(),   &DataFinder::Translate(), &DataFinder::Cookware(),  &DataFinder::Customize(),
      &DataFinder::Guest(),     &DataFinder::Mission(),   &DataFinder::Furniture(), &DataFinder::BonusStat(),
      &DataFinder::Library(),   &DataFinder::Resident(),  &DataFinder::Shop(),      &DataFinder::Merge(),
      &DataFinder::Pass(),      &DataFinder::Event(),     &DataFinder::Remodeling(), &DataFinder::Upgrade()};
  std::set<const void*> distinct(handlers.begin(), handlers.end());
  EXPECT_EQ(distinct.size(), 16u);
}

}  // namespace
