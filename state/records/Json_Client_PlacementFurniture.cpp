/*
 * Turns saved text into the list of placed objects and finds the cells an object covers. Load
 * chooses between a plain file, a local dump and the server, while SuccessDumpLoad takes in a
 * server copy. The local dump and the server copy go through the same row builder,
 * SetPlaceFurnitureData, which reports damage through a flag and leaves the decision to its
 * caller. Both build their rows aside and replace _latestList only once the rows are accepted.
 */
#include "state/records/Json_Client_PlacementFurniture.h"

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/text/Format.h"

std::string Json_Client_PlacementFurniture::CellKey(int x, int y) {
  return "X:" + engine::text::FormatInt(x) + "Y:" + engine::text::FormatInt(y);
}

std::vector<FitCell> Json_Client_PlacementFurniture::GetFits(bool flip) {
  // The footprint is looked up again only when Name differs from the name it was fetched for. A
  // lookup that found nothing is remembered too, so repeated calls for that name keep returning an
  // empty list without asking again.
  if (!_fitSizeLoaded || _curName != Name) {
    _curName = Name;
    _data = Managers::Resource().GetFitSizeData(Name);
    _fitSizeLoaded = true;
  }
  if (!_data) return {};
  return flip ? _data->FlipFitSize() : _data->FitSize();
}

PlacementFurnitureLoader::List PlacementFurnitureLoader::SetPlaceFurnitureData(std::string_view data, bool* damaged) {
  bool unreadable = false;
  List rows = BuildRecordRows<Row>(data, "placement", [&unreadable](const engine::json::In& e, Row& row) {
    using namespace record_io;
    row.Index = MemberOr(e.Member("Index"), MemberInt, int32_t{0}, unreadable);
    row.Name = MemberOr(e.Member("Name"), MemberText, std::string(), unreadable);
    row.Key = MemberOr(e.Member("Key"), MemberText, std::string(), unreadable);
    row.X = MemberOr(e.Member("X"), MemberInt, int32_t{0}, unreadable);
    row.Y = MemberOr(e.Member("Y"), MemberInt, int32_t{0}, unreadable);
    row.Layer = MemberOr(e.Member("Layer"), MemberInt, int32_t{0}, unreadable);
    row.Flip = MemberOr(e.Member("Flip"), MemberBool, false, unreadable);
    row.SavedTime = MemberOr(e.Member("SavedTime"), MemberInt, int32_t{0}, unreadable);
    // The fallback here is 9999, not the 0 a newly made row holds, so a row saved without this
    // member can be told from one saved with 0.
    row.PlacedAreaNum = MemberOr(e.Member("PlacedAreaNum"), MemberInt, int32_t{9999}, unreadable);
    row.ResidentName = MemberOr(e.Member("ResidentName"), MemberText, std::string(), unreadable);
  });
  if (damaged) *damaged = unreadable;
  return rows;
}

PlacementFurnitureLoader::List PlacementFurnitureLoader::Load() {
  SetPath();
  // Without the dump directory the file from SetPath is read as plain rows; if it cannot be read,
  // the list stays as it was.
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
    if (dump.data != "[]") {
      bool damaged = false;
      List rows = SetPlaceFurnitureData(record_io::PlainRecordText(dump.data), &damaged);
      // Members that do not read: the server's copy is taken when the server lists one.
      if (damaged && record_io::ServerListsCopy(_dumpKey)) throw RecordLoadError("placement member unreadable");
      _latestList = std::move(rows);
    }
    record_io::ChangeLoadComplete(_dumpKey);
  } catch (const std::exception&) {
    failed = true;
  }
  // Clearing first drops rows held from before the failed read. The server attempt sits outside
  // the try block, so its own exceptions reach the caller.
  if (failed) {
    _latestList.clear();
    TryServerLoad();
  }
  return _latestList;
}

PlacementFurnitureLoader::List PlacementFurnitureLoader::SuccessDumpLoad(std::string_view key, std::string_view version,
                                                                         std::string_view data) {
  SetDumpPath();
  bool damaged = false;
  // Parsing comes before RecordServerData, so a copy that throws is never recorded and the current
  // list survives.
  List rows = SetPlaceFurnitureData(record_io::PlainRecordText(std::string(data)), &damaged);
  // A server copy with members that do not read is not taken.
  if (damaged) throw RecordLoadError("placement member unreadable");
  RecordServerData(key, version, data);
  _latestList = std::move(rows);
  return _latestList;
}

PlacementFurnitureLoader::List PlacementFurnitureLoader::DumpReset() {
  _latestList.clear();
  return _latestList;
}

PlacementFurnitureLoader::PlacementFurnitureLoader() : ReadWriteJsonData(StorableDataType::PlacementFurniture) {}
