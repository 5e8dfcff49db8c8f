#include "state/records/Json_Client_Furniture.h"

FurnitureLoader::List FurnitureLoader::SetFurnitureData(std::string_view data) {
  return BuildRecordRows<Row>(data, "furniture", [](const engine::json::In& e, Row& row) {
    row.Index = record_io::MemberInt(e.Member("Index")).value_or(0);
    row.CodeName = record_io::MemberText(e.Member("CodeName")).value_or("");
    row.HeldQty = record_io::MemberInt(e.Member("HeldQty")).value_or(0);
    row.Notice = record_io::MemberInt(e.Member("Notice")).value_or(0);
    row.Owned = record_io::MemberBool(e.Member("Owned")).value_or(false);
    row.LibraryNotice = record_io::MemberInt(e.Member("LibraryNotice")).value_or(0);
    row.TotalQty = record_io::MemberInt(e.Member("TotalQty")).value_or(0);
    row.SelectedQty = record_io::MemberInt(e.Member("SelectedQty")).value_or(0);
    if (row.HeldQty < 0) row.HeldQty = 0;
    if (row.TotalQty < 0) row.TotalQty = 0;
  });
}

FurnitureLoader::List FurnitureLoader::Load() {
  SetPath();
  if (!record_io::DirectoryExists(record_io::DumpPath())) return _latestList;
  SetDumpPath();
  if (record_io::FileExists(_filePath)) {
    try {
      DumpData dump = record_io::ReadFirstDump(_filePath, false);
      if (dump.data != "[]") {
        _latestList = SetFurnitureData(record_io::PlainRecordText(dump.data));
        record_io::ChangeLoadComplete(_dumpKey);
      }
      return _latestList;
    } catch (const std::exception&) {
      _latestList.clear();
      record_io::Log("!!! File Error Exists Dump Key : " + _dumpKey);
    }
  } else {
    record_io::Log("!!! File Not Exists Dump Key : " + _dumpKey);
  }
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
  RecordServerData(key, version, data);
  _latestList = SetFurnitureData(record_io::PlainRecordText(std::string(data)));
  return _latestList;
}

FurnitureLoader::FurnitureLoader() : ReadWriteJsonData(StorableDataType::Furniture) {}
