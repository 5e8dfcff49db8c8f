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
  return BuildRecordRows<Row>(text, "inventory", [](const engine::json::In& element, Row& row) {
    auto index = record_io::MemberInt(element.Member("Index"));
    auto value = record_io::MemberText(element.Member("value"));
    auto owned = record_io::MemberBool(element.Member("owned"));
    auto notice = record_io::MemberBool(element.Member("notice"));
    if (!index || !value || !owned || !notice) throw RecordLoadError("inventory row member unreadable");
    row.Index = *index;
    row.value = std::move(*value);
    row.owned = *owned;
    row.notice = *notice;
  });
}

PlayerInventoryLoader::PlayerInventoryLoader() : ReadWriteJsonData(StorableDataType::PlayerInventory) {}
