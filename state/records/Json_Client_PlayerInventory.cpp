#include "state/records/Json_Client_PlayerInventory.h"

// Saved rows are paired by Index and supply value, owned and notice.
void PlayerInventoryLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.value = saved.value;
    row.owned = saved.owned;
    row.notice = saved.notice;
  });
}

PlayerInventoryLoader::List PlayerInventoryLoader::ReadSavedRows(std::string_view text) {
  auto doc = engine::json::Document::Parse(text);
  if (!doc) throw RecordLoadError("inventory data is not JSON");
  engine::json::In root = doc->Root();
  if (!root.IsArray()) throw RecordLoadError("inventory data is not a JSON array");
  List rows;
  rows.reserve(root.Size());
  for (std::size_t i = 0; i < root.Size(); ++i) {
    engine::json::In element = root.At(i);
    auto index = record_io::MemberInt(element.Member("Index"));
    auto value = record_io::MemberText(element.Member("value"));
    auto owned = record_io::MemberBool(element.Member("owned"));
    auto notice = record_io::MemberBool(element.Member("notice"));
    if (!index || !value || !owned || !notice) throw RecordLoadError("inventory row member unreadable");
    auto row = std::make_shared<Json_Client_PlayerInventory>();
    row->Index = *index;
    row->value = std::move(*value);
    row->owned = *owned;
    row->notice = *notice;
    rows.push_back(std::move(row));
  }
  return rows;
}
