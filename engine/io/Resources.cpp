/*
 * Serves text files below a content root and caches what it has read until SetRoot clears the
 * cache. LoadText and Exists pass each path through IsSafeRelativePath before touching the cache
 * or the disk.
 */
#include "engine/io/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/host/Engine.h"

namespace engine {

bool Resources::IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    // Only a whole segment counts: "a/../b" is refused, "a..b" is accepted.
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return path.find('\0') == std::string_view::npos;
}

bool Resources::IsPlainName(std::string_view name) {
  // The explicit length 4 keeps the NUL in the set; a plain literal would end before it.
  return !name.empty() && name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  if (!IsSafeRelativePath(path)) return std::nullopt;
  // A cached text hides later changes on disk. Failures are not cached, so a file added later is
  // found.
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  std::ifstream in(root_ + "/" + std::string(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  auto [it, _] = cache_.emplace(std::string(path), ss.str());
  return it->second;
}

bool Resources::Exists(std::string_view path) const {
  if (!IsSafeRelativePath(path)) return false;
  if (cache_.count(path)) return true;
  std::error_code ec;
  // With ec, a file system error gives false and no exception.
  return std::filesystem::is_regular_file(root_ + "/" + std::string(path), ec);
}

std::optional<std::string> Resources::Load(std::string_view path) { return Engine::Get().resources.LoadText(path); }

std::string DefaultContentRoot() {
  // An empty variable counts as unset.
  if (const char* dir = std::getenv("TOWN_CONTENT_DIR"); dir && *dir) return dir;
  return std::string(TOWN_SOURCE_DIR) + "/content";
}

std::string SourceTreeFile(std::string_view relative) { return std::string(TOWN_SOURCE_DIR) + "/" + std::string(relative); }

}  // namespace engine
