// The sample tables under content/tables: one file per catalogue key, each readable into its row
// type without a member the type does not know, every row carrying every field, and the keys the
// lookups compare filled in.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "TableList.h"
#include "data/ModelCatalog.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"

namespace {

// A visitor for a row type's Visit: it keeps the name of each field and ignores the value. The
// templated call operator lets one collector take fields of different types.
struct NameCollector {
  std::vector<std::string> names;
  template <class F>
  void operator()(const char* name, F&) {
    names.emplace_back(name);
  }
};

// Visits an empty row just to learn its field names. Their order is the order of the Visit calls,
// and the table files are held to that same order.
template <class Row>
std::vector<std::string> FieldNames() {
  Row row{};
  NameCollector c;
  row.Visit(c);
  return c.names;
}

std::string ContentRoot() { return engine::DefaultContentRoot(); }

// Problems found in one table file; empty when the file is sound.
template <class Row>
std::vector<std::string> CheckTable(const std::string& key, std::size_t& rowCount) {
  // Faults that make further checks pointless return at once, while the others accumulate so that
  // one run shows them together. The row count is written only after the text has been read into
  // rows.
  std::vector<std::string> problems;
  engine::Resources resources;
  resources.SetRoot(ContentRoot());
  std::optional<std::string> text = resources.LoadText("tables/" + key + ".json");
  if (!text) return {"file missing"};

  engine::json::ReadContext ctx;
  // Makes members that the row type does not know show up in the context's errors, which are
  // copied into the problem list below.
  ctx.reportUnknown = true;
  std::vector<Row> rows;
  if (!engine::json::FromJson(*text, rows, &ctx)) return {"not JSON"};
  for (const auto& e : ctx.errors) problems.push_back(e);
  rowCount = rows.size();
  if (rows.empty()) problems.push_back("no rows");

  // Every field of the row type is written out, in field order.
  const std::vector<std::string> names = FieldNames<Row>();
  // The text is parsed a second time as a plain document because the typed rows cannot show
  // whether a member was absent from the file or in which order members stood.
  auto doc = engine::json::Document::Parse(*text);
  engine::json::In root = doc->Root();
  if (!root.IsArray()) return {"not an array"};
  for (std::size_t i = 0; i < root.Size(); ++i) {
    engine::json::In row = root.At(i);
    // The size check must come first: it ensures that each position used in the name comparison
    // below exists in this row.
    if (!row.IsObject() || row.Size() != names.size()) {
      problems.push_back("row " + std::to_string(i) + " does not hold exactly the row type's fields");
      continue;
    }
    // Names are compared by position, so two swapped members give two problems even though the row
    // holds the right set of names.
    for (std::size_t f = 0; f < names.size(); ++f)
      if (row.KeyAt(f) != names[f])
        problems.push_back("row " + std::to_string(i) + ": member " + std::string(row.KeyAt(f)) + " where " +
                           names[f] + " belongs");
  }

  // Row types without a CodeName skip this block at compile time; the requires test keeps the
  // member access from being compiled for them.
  if constexpr (requires(Row r) { r.CodeName; }) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].CodeName.empty()) problems.push_back("row " + std::to_string(i) + ": empty CodeName");
  }
  if constexpr (requires(Row r) { r.Index; }) {
    // insert reports false when the value is already there, so each repeat is listed: an Index
    // that occurs three times gives two problems.
    std::set<int32_t> seen;
    for (const Row& r : rows)
      if (!seen.insert(r.Index).second) problems.push_back("Index " + std::to_string(r.Index) + " twice");
  }
  return problems;
}

TEST(ContentTables, EveryTableReadsCleanlyWithEveryFieldAndItsKeys) {
  // Counts the tables the macro list expands to. Comparing it with the catalogue's size catches a
  // table added to one list but not to the other.
  std::size_t checked = 0;
// The key serves three ends: the trace label, the file name and, after Json_Model_, the row type.
// Comparing with an empty vector makes a failure print the problems themselves, and a failing
// table does not stop the ones after it.
#define CHECK_TABLE(Key, List)                                         \
  {                                                                    \
    SCOPED_TRACE(#Key);                                                \
    std::size_t rows = 0;                                              \
    EXPECT_EQ(CheckTable<Json_Model_##Key>(#Key, rows), std::vector<std::string>{}); \
    ++checked;                                                         \
  }
  TOWN_MODEL_TABLES(CHECK_TABLE)
#undef CHECK_TABLE
  EXPECT_EQ(checked, ModelCatalog::Tables().size());
}

// Comparing whole sets catches both directions: a catalogue key without a file, and a stray file
// that no key names.
TEST(ContentTables, FolderHoldsExactlyTheCatalogueKeys) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(ContentRoot() + "/tables"))
    files.insert(entry.path().filename().string());
  std::set<std::string> expected;
  for (const auto& t : ModelCatalog::Tables()) expected.insert(std::string(t.key) + ".json");
  EXPECT_EQ(files, expected);
}

// The rows that features and templates name by code must be there.
TEST(ContentTables, NamedRowsExist) {
  engine::Resources resources;
  resources.SetRoot(ContentRoot());
  // Collects one member of a table's rows as a set of texts, so repeated values collapse and row
  // order does not matter. Index values are therefore compared as text, such as "100".
  auto codes = [&](const std::string& key, const char* member) {
    std::set<std::string> out;
    auto doc = engine::json::Document::Parse(*resources.LoadText("tables/" + key + ".json"));
    engine::json::In root = doc->Root();
    for (std::size_t i = 0; i < root.Size(); ++i) {
      std::string s;
      root.At(i).Member(member).GetString(s);
      out.insert(s);
    }
    return out;
  };
  const auto stations = codes("Cookware", "CodeName");
  // The stations must match exactly, so adding one to the table means adding it here. The checks
  // below only require that certain rows are present and accept further ones.
  EXPECT_EQ(stations, (std::set<std::string>{"Cookware_Cauldron", "Cookware_FishGrill", "Cookware_BrickOven",
                                             "Cookware_Kalguksu", "Cookware_Millstone", "Cookware_Mortar",
                                             "Cookware_Griddle"}));
  const auto furniture = codes("Furniture", "CodeName");
  for (const char* name : {"Sofa_01", "Sofa_05", "Table_03", "Lamp_02"}) EXPECT_TRUE(furniture.count(name)) << name;
  const auto guests = codes("Purchaser", "CodeName");
  for (int i = 1; i <= 10; ++i) {
    char name[16];
    // Three digits with leading zeros: 7 becomes Purchaser_007 and 10 becomes Purchaser_010. That
    // is 13 characters and the terminator, which fits the buffer of 16.
    std::snprintf(name, sizeof name, "Purchaser_%03d", i);
    EXPECT_TRUE(guests.count(name)) << name;
  }
  const auto inventory = codes("PlayerInventory", "Index");
  for (const char* idx : {"100", "101", "102", "103", "104", "105", "106", "107", "400", "401", "402"})
    EXPECT_TRUE(inventory.count(idx)) << idx;
  EXPECT_TRUE(codes("Tutorial", "CodeName").count("Tutorial_07_Content_03"));
  const auto packages = codes("ShopPackage", "Index");
  for (const char* idx : {"1002", "1003", "1005", "1006"}) EXPECT_TRUE(packages.count(idx)) << idx;
  EXPECT_TRUE(codes("Remodeling", "CodeName").count("OuterWall_101"));
}

}  // namespace
