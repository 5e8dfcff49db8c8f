#include "state/records/Json_Client_PlacementFurniture.h"

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/text/Format.h"

std::string Json_Client_PlacementFurniture::CellKey(int x, int y) {
  return "X:" + engine::text::FormatInt(x) + "Y:" + engine::text::FormatInt(y);
}

std::vector<FitCell> Json_Client_PlacementFurniture::GetFits(bool flip) {
  if (!_fitSizeLoaded || _curName != Name) {
    _curName = Name;
    _data = Managers::Resource().GetFitSizeData(Name);
    _fitSizeLoaded = true;
  }
  if (!_data) return {};
  return flip ? _data->FlipFitSize() : _data->FitSize();
}

PlacementFurnitureLoader::List PlacementFurnitureLoader::SetPlaceFurnitureData(std::string_view data) {
  return BuildRecordRows<Row>(data, "placement", [](const engine::json::In& e, Row& row) {
    row.Index = record_io::MemberInt(e.Member("Index")).value_or(0);
    row.Name = record_io::MemberText(e.Member("Name")).value_or("");
    row.Key = record_io::MemberText(e.Member("Key")).value_or("");
    row.X = record_io::MemberInt(e.Member("X")).value_or(0);
    row.Y = record_io::MemberInt(e.Member("Y")).value_or(0);
    row.Layer = record_io::MemberInt(e.Member("Layer")).value_or(0);
    row.Flip = record_io::MemberBool(e.Member("Flip")).value_or(false);
    row.SavedTime = record_io::MemberInt(e.Member("SavedTime")).value_or(0);
    row.PlacedAreaNum = record_io::MemberInt(e.Member("PlacedAreaNum")).value_or(9999);
    row.ResidentName = record_io::MemberText(e.Member("ResidentName")).value_or("");
  });
}

PlacementFurnitureLoader::List PlacementFurnitureLoader::Load() {
  SetPath();
  if (!record_io::DirectoryExists(record_io::DumpPath())) {
    if (auto text = record_io::ReadFile(_filePath)) _latestList = ParseRecordRows<Json_Client_PlacementFurniture>(*text);
    return _latestList;
  }
  SetDumpPath();
  if (!record_io::FileExists(_filePath)) {
    TryServerLoad();
    return _latestList;
  }
  bool failed = false;
  try {
    DumpData dump = record_io::ReadFirstDump(_filePath, false);
    if (dump.data != "[]") _latestList = SetPlaceFurnitureData(record_io::PlainRecordText(dump.data));
    record_io::ChangeLoadComplete(_dumpKey);
  } catch (const std::exception&) {
    failed = true;
  }
  if (failed) {
    _latestList.clear();
    TryServerLoad();
  }
  return _latestList;
}

PlacementFurnitureLoader::List PlacementFurnitureLoader::SuccessDumpLoad(std::string_view key, std::string_view version,
                                                                         std::string_view data) {
  SetDumpPath();
  RecordServerData(key, version, data);
  _latestList = SetPlaceFurnitureData(record_io::PlainRecordText(std::string(data)));
  return _latestList;
}

PlacementFurnitureLoader::List PlacementFurnitureLoader::DumpReset() {
  _latestList.clear();
  return _latestList;
}

PlacementFurnitureLoader::PlacementFurnitureLoader() : ReadWriteJsonData(StorableDataType::PlacementFurniture) {}
