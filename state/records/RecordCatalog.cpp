/*
 * Builds the table of record kinds on first use and answers lookups from it by position or by
 * exact name.
 */
#include "state/records/RecordCatalog.h"

#include "state/records/RecordCatalogEntry.h"

const std::vector<RecordKindInfo>& RecordCatalog::Kinds() {
  static const std::vector<RecordKindInfo> kKinds = [] {
    std::vector<RecordKindInfo> kinds;
    kinds.reserve(60);
    record_catalog::AppendKinds00(kinds);
    record_catalog::AppendKinds15(kinds);
    record_catalog::AppendKinds30(kinds);
    record_catalog::AppendKinds45(kinds);
    return kinds;
  }();
  return kKinds;
}

// The enum value is the index, so the append functions must run in enum order and kind must be
// below the table's size.
const RecordKindInfo& RecordCatalog::Get(StorableDataType kind) { return Kinds()[static_cast<std::size_t>(kind)]; }

const RecordKindInfo* RecordCatalog::FindByName(std::string_view kindName) {
  for (const auto& info : Kinds())
    if (info.name == kindName) return &info;
  return nullptr;
}

// Flag names can differ from kind names, hence the separate search.
const RecordKindInfo* RecordCatalog::FindByFlagName(std::string_view flagName) {
  for (const auto& info : Kinds())
    if (info.flagName == flagName) return &info;
  return nullptr;
}
