#pragma once
// The fixed registration table of the 61 static tables: key -> row type -> store list -> flag.
// Only keys of this table ever reach the file system or the store.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ModelTables.h"

struct ModelTableInfo {
  std::string_view key;       // table key, e.g. "Furniture" (row type "Json_Model_" + key)
  std::string_view listName;  // the store's list field, e.g. "Model_FurnitureList"
  bool ModelTables::*flag;    // "Complete" + listName
  bool shared;                // rows are handed out as the stored objects
  // Parses a table text into rows and re-serialises them in the row type's field order;
  // none when the text is not a JSON array of such rows.
  std::optional<std::string> (*normalize)(std::string_view text);
  // Parses a table text and replaces the list; false (nothing changed) when it cannot be parsed.
  bool (*bind)(ModelTables& tables, std::string_view text);
  std::size_t (*count)(const ModelTables& tables);
};

class ModelCatalog {
 public:
  // The 61 tables in the store's declaration order.
  static const std::vector<ModelTableInfo>& Tables();
  // The table of a key (compared exactly), or null.
  static const ModelTableInfo* Find(std::string_view key);
  // The completion flags in the store's own declaration order, with their field names.
  struct Flag {
    std::string_view name;
    bool ModelTables::*flag;
  };
  static const std::vector<Flag>& FlagOrder();
};
