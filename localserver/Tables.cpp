/*
 * Lists and reads the JSON files of one directory, going to the disk on each call, so an edited
 * file shows up at the next one. Read checks a key before building a path from it; as a key holds
 * no dot or slash, it cannot name a file in another directory.
 */
#include "localserver/Tables.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace localserver {
namespace fs = std::filesystem;

bool Tables::IsValidKey(const std::string& key) {
  if (key.empty() || key.size() > 64) return false;
  return std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

int64_t Tables::Checksum(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  // Keeps the low 53 bits, which a double holds exactly.
  const auto v = static_cast<int64_t>(h & ((uint64_t{1} << 53) - 1));
  return v == 0 ? 1 : v;  // 0 means "no previous entry" to the client
}

std::vector<TableInfo> Tables::List() const {
  std::vector<TableInfo> out;
  std::error_code ec;
  // With ec given, a directory that cannot be opened yields an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(dir_, ec)) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != ".json") continue;
    const std::string key = entry.path().stem().string();
    if (!IsValidKey(key)) continue;
    if (auto text = Read(key)) out.push_back(TableInfo{key, Checksum(*text)});
  }
  // Directory iteration has no specified order.
  std::sort(out.begin(), out.end(), [](const TableInfo& a, const TableInfo& b) { return a.key < b.key; });
  return out;
}

std::optional<std::string> Tables::Read(const std::string& key) const {
  if (!IsValidKey(key)) return std::nullopt;
  std::ifstream in(fs::path(dir_) / (key + ".json"), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace localserver
