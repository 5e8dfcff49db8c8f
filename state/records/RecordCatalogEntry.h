#pragma once
// One row of the record-kind table, bound to its loader; the table is filled in four files so
// that the loaders' mapping code compiles in parallel.
#include <vector>

#include "state/records/RecordCatalog.h"

namespace record_catalog {

template <class Loader>
concept UseDumpResetMethods = requires(Loader& loader) { loader.DumpReset(); };

template <class Loader, auto ListMember>
RecordKindInfo Entry(StorableDataType kind, std::string_view listName, std::string_view flagName,
                     bool ClientRecords::*flag) {
  RecordKindInfo info{kind, StorableDataTypeName(kind), listName, flagName, flag, UseDumpResetMethods<Loader>,
                      nullptr, nullptr, nullptr, nullptr, nullptr};
  info.load = [](ClientRecords& records) -> bool {
    Loader loader;
    auto list = loader.Load();
    records.*ListMember = std::move(list);
    return loader.SameNumberofData();
  };
  info.reset = [](ClientRecords& records) {
    Loader loader;
    if constexpr (UseDumpResetMethods<Loader>) records.*ListMember = loader.DumpReset();
    else records.*ListMember = loader.Reset();
  };
  info.successDumpLoad = [](ClientRecords& records, std::string_view key, std::string_view version,
                            std::string_view data) {
    Loader loader;
    records.*ListMember = loader.SuccessDumpLoad(key, version, data);
  };
  info.toJson = [](const ClientRecords& records) { return RecordRowsToJson(records.*ListMember); };
  info.count = [](const ClientRecords& records) { return (records.*ListMember).size(); };
  return info;
}

// Each appends its kinds in StorableDataType order.
void AppendKinds00(std::vector<RecordKindInfo>& kinds);
void AppendKinds15(std::vector<RecordKindInfo>& kinds);
void AppendKinds30(std::vector<RecordKindInfo>& kinds);
void AppendKinds45(std::vector<RecordKindInfo>& kinds);

}  // namespace record_catalog
