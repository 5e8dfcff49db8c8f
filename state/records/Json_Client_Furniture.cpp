/*
 * Turns furniture record text into rows and picks between the local dump and the server's copy.
 * Load tries the local file first and asks the server when that file is absent or fails;
 * SuccessDumpLoad takes a server copy. Both go through SetFurnitureData, so the same fallbacks and
 * count limits hold for either source.
 */
#include "state/records/Json_Client_Furniture.h"

#include "state/GameManager.h"

const RowBounds<Json_Client_Furniture>& Json_Client_Furniture::Bounds() {
  // Built once on first use and then shared. The limits are inclusive: with a cap of 9999, a count
  // of 9999 passes and 10000 does not.
  static const RowBounds<Json_Client_Furniture> bounds = {
      {"HeldQty", [](const Json_Client_Furniture& r) { return r.HeldQty <= GameManager::kMaxItemQuantity; }},
      {"TotalQty", [](const Json_Client_Furniture& r) { return r.TotalQty <= GameManager::kMaxItemQuantity; }}};
  return bounds;
}

FurnitureLoader::List FurnitureLoader::SetFurnitureData(std::string_view data, bool* damaged) {
  bool unreadable = false;
  List rows = BuildRecordRows<Row>(data, "furniture", [&unreadable](const engine::json::In& e, Row& row) {
    using namespace record_io;
    row.Index = MemberOr(e.Member("Index"), MemberInt, int32_t{0}, unreadable);
    row.CodeName = MemberOr(e.Member("CodeName"), MemberText, std::string(), unreadable);
    row.HeldQty = MemberOr(e.Member("HeldQty"), MemberInt, int32_t{0}, unreadable);
    row.Notice = MemberOr(e.Member("Notice"), MemberInt, int32_t{0}, unreadable);
    row.Owned = MemberOr(e.Member("Owned"), MemberBool, false, unreadable);
    row.LibraryNotice = MemberOr(e.Member("LibraryNotice"), MemberInt, int32_t{0}, unreadable);
    row.TotalQty = MemberOr(e.Member("TotalQty"), MemberInt, int32_t{0}, unreadable);
    row.SelectedQty = MemberOr(e.Member("SelectedQty"), MemberInt, int32_t{0}, unreadable);
    // Negative counts are raised to 0 here because the bounds check only upper limits: -3 becomes
    // 0, while 10000 is refused below.
    if (row.HeldQty < 0) row.HeldQty = 0;
    if (row.TotalQty < 0) row.TotalQty = 0;
  });
  // Set before the bounds check, so the caller's flag is filled in even when that check throws.
  if (damaged) *damaged = unreadable;
  return WithinBounds(std::move(rows), Row::Bounds(), "Furniture");
}

FurnitureLoader::List FurnitureLoader::Load() {
  SetPath();
  if (!record_io::DirectoryExists(record_io::DumpPath())) return _latestList;
  SetDumpPath();
  if (record_io::FileExists(_filePath)) {
    try {
      DumpData dump = record_io::ReadFirstDump(_filePath, false);
      // An empty array leaves the current list as it is and does not mark the load complete.
      if (dump.data != "[]") {
        bool damaged = false;
        List rows = SetFurnitureData(record_io::PlainRecordText(dump.data), &damaged);
        // Members that do not read: the server's copy is taken when the server lists one, else
        // the fallbacks stand.
        if (damaged && record_io::ServerListsCopy(_dumpKey)) throw RecordLoadError("furniture member unreadable");
        _latestList = std::move(rows);
        record_io::ChangeLoadComplete(_dumpKey);
      }
      return _latestList;
    } catch (const std::exception&) {
      // Drops the rows held so far, then falls through to the server check, as a missing file
      // does.
      _latestList.clear();
      record_io::Log("!!! File Error Exists Dump Key : " + _dumpKey);
    }
  } else {
    record_io::Log("!!! File Not Exists Dump Key : " + _dumpKey);
  }
  // No listed version means there is nothing to wait for, so the load is marked complete. A
  // version above 0 requests the dump; otherwise the current list is returned without a request.
  std::optional<std::string> version = record_io::ServerVersion(_dumpKey);
  if (!version) {
    record_io::Log("!!! Not All Data");
    record_io::ChangeLoadComplete(_dumpKey);
  } else if (record_io::ParseVersion(*version) > 0) {
    record_io::RequestServerDump(_dumpKey);
  }
  return _latestList;
}

FurnitureLoader::List FurnitureLoader::SuccessDumpLoad(std::string_view key, std::string_view version,
                                                       std::string_view data) {
  SetDumpPath();
  bool damaged = false;
  List rows = SetFurnitureData(record_io::PlainRecordText(std::string(data)), &damaged);
  // A server copy with members that do not read is not taken.
  if (damaged) throw RecordLoadError("furniture member unreadable");
  // Recorded only after the rows parsed, so a refused copy changes neither the recorded server
  // data nor the current list.
  RecordServerData(key, version, data);
  _latestList = std::move(rows);
  return _latestList;
}

FurnitureLoader::FurnitureLoader() : ReadWriteJsonData(StorableDataType::Furniture) {}
