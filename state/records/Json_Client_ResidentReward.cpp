/*
 * Reads saved reward marks strictly and lays them over the default rows by position, without
 * comparing Index.
 */
#include "state/records/Json_Client_ResidentReward.h"

void ResidentRewardLoader::Overwrite() {
  // Checked before the loop so that a failure leaves no row half merged. With 3 saved rows and 5
  // defaults, the last two keep their own Owned.
  if (_outdatedList.size() > _latestList.size()) throw RecordLoadError("more saved resident rewards than defaults");
  for (std::size_t i = 0; i < _outdatedList.size(); ++i) _latestList[i]->Owned = _outdatedList[i]->Owned;
}

ResidentRewardLoader::List ResidentRewardLoader::ReadSavedRows(std::string_view text) {
  return BuildRecordRows<Row>(text, "resident reward", [](const engine::json::In& element, Row& row) {
    auto index = record_io::MemberInt(element.Member("Index"));
    auto owned = record_io::MemberText(element.Member("Owned"));
    if (!index || !owned) throw RecordLoadError("resident reward row member unreadable");
    row.Index = *index;
    row.Owned = std::move(*owned);
  });
}

ResidentRewardLoader::ResidentRewardLoader() : ReadWriteJsonData(StorableDataType::ResidentReward) {}
