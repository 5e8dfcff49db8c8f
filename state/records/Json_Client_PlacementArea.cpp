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

PlacementAreaLoader::List PlacementAreaLoader::Load() {
  SetPath();
  _latestList = BuiltInRows();
  if (!record_io::DirectoryExists(record_io::DumpPath())) return _latestList;
  SetDumpPath();
  if (!record_io::FileExists(_filePath)) {
    TryServerLoad();
    return _latestList;
  }
  bool failed = false;
  try {
    DumpData dump = record_io::ReadFirstDump(_filePath, false);
    if (!dump.data.empty() && dump.data != "[]") {
      _latestList = SetPlacementAreaData(dump.data);
      record_io::ChangeLoadComplete(_dumpKey);
    } else {
      EmptyLocalData();
    }
  } catch (const std::exception&) {
    failed = true;
  }
  if (failed) {
    _latestList = BuiltInRows();
    TryServerLoad();
  }
  return _latestList;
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
