#pragma once
// The furniture records as tests build and read them: a purchase's dump (the live rows with one more
// of a piece held, as the shop sends them) and the rows the local server stores.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "localserver/Store.h"
#include "server/ServerManager.h"
#include "state/Compression.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Furniture.h"

namespace testing_support {

// The "Furniture" dump of the live rows with one more of the piece held and owned.
inline Dump FurnitureWithOneMore(int32_t index, const std::string& code) {
  RecordList<Json_Client_Furniture> copy =
      ParseRecordRows<Json_Client_Furniture>(RecordRowsToJson(Managers::Data().Client_FurnitureList));
  std::shared_ptr<Json_Client_Furniture> row;
  for (const auto& r : copy)
    if (r->Index == index) row = r;
  if (!row) {
    row = std::make_shared<Json_Client_Furniture>();
    row->Index = index;
    row->CodeName = code;
    copy.push_back(row);
  }
  row->Owned = true;
  ++row->HeldQty;
  ++row->TotalQty;
  return ServerManager::CreateDump("Furniture", Compression::CCompress(RecordRowsToJson(copy)));
}

// The server's copy of an account's furniture records (none when it holds none).
inline RecordList<Json_Client_Furniture> StoredFurniture(localserver::Store& store, int64_t account) {
  const auto stored = store.LoadDumps(account, {"Furniture"});
  if (stored.empty()) return {};
  return ParseRecordRows<Json_Client_Furniture>(Compression::DeCompression(stored[0].data));
}

// How many of the piece the rows hold (0 when they have no row of it).
inline int32_t HeldIn(const RecordList<Json_Client_Furniture>& rows, const std::string& code) {
  for (const auto& r : rows)
    if (r && r->CodeName == code) return r->HeldQty;
  return 0;
}

}  // namespace testing_support
