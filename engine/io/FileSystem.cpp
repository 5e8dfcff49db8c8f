#include "engine/io/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

void FileSystem::SetPersistentDataPath(std::string path) {
  root_ = std::move(path);
  std::error_code ec;
  fs::create_directories(root_, ec);
}

bool FileSystem::Exists(const std::string& path) const {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool FileSystem::DirectoryExists(const std::string& path) const {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::optional<std::string> FileSystem::ReadAllText(const std::string& path) const {
  if (!Exists(path)) return std::nullopt;  // a folder opens as a stream but is no file
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool FileSystem::WriteAllText(const std::string& path, std::string_view text) {
  ++writeCount_;
  if (failAll_) return false;
  if (auto it = failNext_.find(path); it != failNext_.end()) {
    failNext_.erase(it);
    return false;
  }
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path() && !fs::is_directory(target.parent_path(), ec)) return false;
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, target, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  ++replacementCount_;
  return true;
}

bool FileSystem::CreateDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

bool FileSystem::DeleteDirectory(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  return !fs::exists(path, ec);
}

bool FileSystem::DeleteFile(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

std::vector<std::string> FileSystem::ListFiles(const std::string& directory) const {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file()) out.push_back(it->path().string());
  std::sort(out.begin(), out.end());
  return out;
}

void FileSystem::FailNextWrite(const std::string& path) { failNext_.insert(path); }

std::string DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/cat-town";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/cat-town";
  return "cat-town-data";
}

}  // namespace engine
