#include "state/records/Json_Client_PlacementArea.h"

PlacementAreaLoader::List PlacementAreaLoader::BuiltInRows() {
  List rows;
  for (int32_t space : {12, 0}) {
    auto row = std::make_shared<Json_Client_PlacementArea>(space);
    row->Purchased = true;
    row->IsRunning = false;
    rows.push_back(std::move(row));
  }
  return rows;
}

PlacementAreaLoader::List PlacementAreaLoader::SetPlacementAreaData(std::string_view data) {
  return BuildRecordRows<Row>(data, "placement-area", [](const engine::json::In& e, Row& row) {
    row.PlaceSpaceNum = record_io::MemberInt(e.Member("PlaceSpaceNum")).value_or(9999);
    row.Purchased = record_io::MemberBool(e.Member("Purchased")).value_or(false);
    row.IsRunning = record_io::MemberBool(e.Member("IsRunning")).value_or(false);
  });
}

PlacementAreaLoader::List PlacementAreaLoader::SuccessDumpLoad(std::string_view key, std::string_view version,
                                                               std::string_view data) {
  SetDumpPath();
  RecordServerData(key, version, data);
  _latestList = SetPlacementAreaData(data);
  return _latestList;
}

PlacementAreaLoader::List PlacementAreaLoader::DumpReset() {
  _latestList = BuiltInRows();
  return _latestList;
}

PlacementAreaLoader::PlacementAreaLoader() : ReadWriteJsonData(StorableDataType::PlacementArea) {}
