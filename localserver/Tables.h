#pragma once
// The static tables the local server serves: content/tables/<key>.json, each a JSON array of rows.
// A table's checksum is computed from its file's bytes, so it changes whenever the file does.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

struct TableInfo {
  std::string key;
  int64_t checksum = 0;
};

class Tables {
 public:
  explicit Tables(std::string directory) : dir_(std::move(directory)) {}

  // Every table in key order (files whose name is not a valid key are left out).
  std::vector<TableInfo> List() const;
  // The file's text, or none when there is no such table.
  std::optional<std::string> Read(const std::string& key) const;

  // Letters, digits and "_", 1 to 64 characters.
  static bool IsValidKey(const std::string& key);
  // A positive number below 2^53 (exact in every JSON reader) from the bytes.
  static int64_t Checksum(const std::string& bytes);

 private:
  std::string dir_;
};

}  // namespace localserver
