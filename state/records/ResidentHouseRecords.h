#pragma once
// The load shared by the two resident-house kinds, whose list is exactly the saved rows.
#include <exception>
#include <string>

#include "state/ReadWriteJsonData.h"

namespace resident_house_records {

// Reads the saved rows of the dump file at path into list ("[]" leaves it empty) and marks the key
// complete; false when the file is missing or unusable (the caller then asks the server).
template <class T>
bool LoadSaved(const std::string& path, const std::string& key, RecordList<T>& list) {
  if (!record_io::FileExists(path)) return false;
  try {
    DumpData dump = record_io::ReadFirstDump(path);
    RecordList<T> rows;
    if (dump.data != "[]") rows = ParseRecordRows<T>(dump.data);
    list = std::move(rows);
  } catch (const std::exception&) {
    return false;
  }
  record_io::ChangeLoadComplete(key);
  return true;
}

}  // namespace resident_house_records
