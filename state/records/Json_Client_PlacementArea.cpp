/*
 * Builds placement-area rows from built-in defaults, a local dump or a server copy. Both dump
 * paths parse through SetPlacementAreaData and replace the list only after parsing succeeds, so a
 * refused copy leaves the current rows in place.
 */
#include "state/records/Json_Client_PlacementArea.h"

// Creates new row objects on each call, so changing one returned list does not alter another.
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

PlacementAreaLoader::List PlacementAreaLoader::SetPlacementAreaData(std::string_view data, bool* damaged) {
  bool unreadable = false;
  List rows = BuildRecordRows<Row>(data, "placement-area", [&unreadable](const engine::json::In& e, Row& row) {
    using namespace record_io;
    // The fallback is not 0 because 0 is a real area, the built-in ground floor; a row without a
    // readable number must not pass for it.
    row.PlaceSpaceNum = MemberOr(e.Member("PlaceSpaceNum"), MemberInt, int32_t{9999}, unreadable);
    row.Purchased = MemberOr(e.Member("Purchased"), MemberBool, false, unreadable);
    row.IsRunning = MemberOr(e.Member("IsRunning"), MemberBool, false, unreadable);
  });
  if (damaged) *damaged = unreadable;
  return rows;
}

PlacementAreaLoader::List PlacementAreaLoader::SuccessDumpLoad(std::string_view key, std::string_view version,
                                                               std::string_view data) {
  SetDumpPath();
  bool damaged = false;
  List rows = SetPlacementAreaData(data, &damaged);
  // A server copy with members that do not read is not taken.
  if (damaged) throw RecordLoadError("placement-area member unreadable");
  // Reached only when every member read, so a refused copy is never recorded.
  RecordServerData(key, version, data);
  _latestList = std::move(rows);
  return _latestList;
}

// Without a server copy to turn to, a damaged dump is still used, with fallbacks in place of the
// unreadable members.
void PlacementAreaLoader::TakeLocalDump(const DumpData& dump) {
  bool damaged = false;
  List rows = SetPlacementAreaData(dump.data, &damaged);
  // Members that do not read: the server's copy is taken when the server lists one.
  if (damaged && record_io::ServerListsCopy(_dumpKey)) throw RecordLoadError("placement-area member unreadable");
  _latestList = std::move(rows);
}

// Replaces only the list in memory; nothing is written here.
PlacementAreaLoader::List PlacementAreaLoader::DumpReset() {
  _latestList = BuiltInRows();
  return _latestList;
}

PlacementAreaLoader::PlacementAreaLoader() : ReadWriteJsonData(StorableDataType::PlacementArea) {}
