/*
 * Builds the list by a round trip through JSON, which gives new record objects; copying the list
 * itself would share its pointers and change the live records.
 */
#include "shop/costume/CostumeOwnedCopy.h"

#include <memory>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "state/ReadWriteJsonData.h"

RecordList<Json_Client_Customize> CostumeRecordsOwning(const Json_Model_Customize& row) {
  RecordList<Json_Client_Customize> copy =
      ParseRecordRows<Json_Client_Customize>(RecordRowsToJson(Managers::Data().Client_CustomizeList));
  bool found = false;
  for (const auto& record : copy) {
    if (!record || record->Index != row.Index) continue;
    found = true;
    record->Owned = true;
    // Only 0 is raised to 1, so a notice state already past 0 is kept.
    if (record->Notice == 0) record->Notice = 1;
    if (record->LibraryNotice == 0) record->LibraryNotice = 1;
  }
  if (!found) {
    auto added = std::make_shared<Json_Client_Customize>();
    added->Index = row.Index;
    added->CodeName = row.CodeName;
    added->Owned = true;
    added->Notice = 1;
    added->LibraryNotice = 1;
    copy.push_back(added);
  }
  return copy;
}
