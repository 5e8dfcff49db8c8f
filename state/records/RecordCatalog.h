#pragma once
// The fixed registration table of the sixty player-record kinds: kind -> loader -> the store's
// list field -> completion flag. The store runs a kind's loader operations through it (in place of
// finding "Json_Client_" + kind and its operations by name); every function runs one operation on a
// fresh loader object and binds the returned list to the kind's field.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/ClientRecords.h"
#include "state/StorableDataType.h"

struct RecordKindInfo {
  StorableDataType kind;
  std::string_view name;      // the kind's name, the end of its class name
  std::string_view listName;  // the store's list field ("Client_" ...)
  std::string_view flagName;  // its completion flag ("LoadComplete_" + suffix)
  bool ClientRecords::*flag;
  bool useDumpReset;  // reset through DumpReset instead of Reset
  // Load, bound; returns SameNumberofData of the same loader. Throws what the loader throws.
  bool (*load)(ClientRecords& records);
  // DumpReset or Reset, bound. Throws what the loader throws.
  void (*reset)(ClientRecords& records);
  // SuccessDumpLoad(key, version, data), bound. Throws what the loader throws (list unchanged).
  void (*successDumpLoad)(ClientRecords& records, std::string_view key, std::string_view version,
                          std::string_view data);
  // The JSON text of the bound list.
  std::string (*toJson)(const ClientRecords& records);
  std::size_t (*count)(const ClientRecords& records);
};

class RecordCatalog {
 public:
  // The sixty kinds in StorableDataType order.
  static const std::vector<RecordKindInfo>& Kinds();
  static const RecordKindInfo& Get(StorableDataType kind);
  // The kind of a class name's end ("Json_Client_" + name), or null.
  static const RecordKindInfo* FindByName(std::string_view kindName);
  // The kind whose completion flag has this field name, or null.
  static const RecordKindInfo* FindByFlagName(std::string_view flagName);
};
