#include "state/records/Json_Client_ResidentReward.h"

void ResidentRewardLoader::Overwrite() {
  if (_outdatedList.size() > _latestList.size()) throw RecordLoadError("more saved resident rewards than defaults");
  for (std::size_t i = 0; i < _outdatedList.size(); ++i) _latestList[i]->Owned = _outdatedList[i]->Owned;
}

ResidentRewardLoader::List ResidentRewardLoader::ReadSavedRows(std::string_view text) {
  auto doc = engine::json::Document::Parse(text);
  if (!doc) throw RecordLoadError("resident reward data is not JSON");
  engine::json::In root = doc->Root();
  if (!root.IsArray()) throw RecordLoadError("resident reward data is not a JSON array");
  List rows;
  rows.reserve(root.Size());
  for (std::size_t i = 0; i < root.Size(); ++i) {
    engine::json::In element = root.At(i);
    auto index = record_io::MemberInt(element.Member("Index"));
    auto owned = record_io::MemberText(element.Member("Owned"));
    if (!index || !owned) throw RecordLoadError("resident reward row member unreadable");
    auto row = std::make_shared<Json_Client_ResidentReward>();
    row->Index = *index;
    row->Owned = std::move(*owned);
    rows.push_back(std::move(row));
  }
  return rows;
}
