#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Debug.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Texts above this size are not kept to compare the next write with.
constexpr std::size_t kMaxKeptText = 256 * 1024;

int64_t ModifiedNs(const struct stat& st) {
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

bool Within(const std::string& path, const std::string& directory) {
  const fs::path dir = fs::path(directory).lexically_normal();
  const fs::path p = fs::path(path).lexically_normal();
  auto d = dir.begin(), e = dir.end();
  auto q = p.begin();
  for (; d != e && !d->empty(); ++d, ++q)
    if (q == p.end() || *q != *d) return false;
  return q != p.end();
}

bool InDirectory(const std::string& path, const std::string& directory) {
  return fs::path(path).parent_path().lexically_normal() == fs::path(directory).lexically_normal();
}

}  // namespace

void FileSystem::SetPersistentDataPath(std::string path) {
  root_ = std::move(path);
  std::error_code ec;
  fs::create_directories(root_, ec);
}

bool FileSystem::Exists(const std::string& path) const {
  if (FindHeld(path)) return true;
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool FileSystem::DirectoryExists(const std::string& path) const {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::optional<std::string> FileSystem::ReadAllText(const std::string& path) const {
  if (const Held* held = FindHeld(path)) return held->text;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;  // a folder opens as a stream but is no file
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
  if (batchDepth_ == 0) return Replace(path, text);
  // Held: refused now when the write could not be made (no folder, or a folder in the file's place).
  if (!FindHeld(path)) {
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path() && !fs::is_directory(target.parent_path(), ec)) return false;
    if (fs::is_directory(target, ec)) return false;
  }
  DropHeld(path);
  held_.push_back({path, std::string(text)});
  return true;
}

bool FileSystem::Replace(const std::string& path, std::string_view text) {
  if (auto it = written_.find(path); it != written_.end() && it->second.text == text) {
    struct stat st {};
    const Written& w = it->second;
    if (::stat(path.c_str(), &st) == 0 && st.st_ino == w.inode && st.st_size == w.size && ModifiedNs(st) == w.changedNs)
      return true;
  }
  const std::string tmp = path + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  auto fail = [&] {
    ::unlink(tmp.c_str());
    return false;
  };
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      return fail();
    }
    done += static_cast<std::size_t>(n);
  }
  struct stat st {};
  const bool stated = ::fstat(fd, &st) == 0;
  if (::close(fd) != 0) return fail();
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail();
  ++replacementCount_;
  if (stated && text.size() <= kMaxKeptText)
    written_[path] = Written{std::string(text), static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_size),
                             ModifiedNs(st)};
  else
    written_.erase(path);
  return true;
}

void FileSystem::EndBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  std::size_t next = 0;
  while (next < held_.size()) {
    const std::string& path = held_[next].path;
    if (Replace(path, held_[next].text)) {
      ++next;
      continue;
    }
    if (failedOnce_ != path) {
      // The failed write and the ones after it wait for the next batch's end.
      Debug::LogWarning("[Files] Could not write " + path + "; it and the " + std::to_string(held_.size() - next - 1) +
                        " writes after it wait for the next frame");
      failedOnce_ = path;
      held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(next));
      return;
    }
    // Failing again it is given up, as a write made at once would have been; the others go on.
    Debug::LogError("[Files] Could not write " + path + "; given up");
    failedOnce_.clear();
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(next));
  }
  failedOnce_.clear();
  held_.clear();
}

const FileSystem::Held* FileSystem::FindHeld(const std::string& path) const {
  for (const Held& h : held_)
    if (h.path == path) return &h;
  return nullptr;
}

void FileSystem::DropHeld(const std::string& path) {
  std::erase_if(held_, [&](const Held& h) { return h.path == path; });
}

void FileSystem::DropHeldUnder(const std::string& directory) {
  std::erase_if(held_, [&](const Held& h) { return Within(h.path, directory); });
  std::erase_if(written_, [&](const auto& entry) { return Within(entry.first, directory); });
}

bool FileSystem::CreateDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

bool FileSystem::DeleteDirectory(const std::string& path) {
  DropHeldUnder(path);
  std::error_code ec;
  fs::remove_all(path, ec);
  return !fs::exists(path, ec);
}

bool FileSystem::DeleteFile(const std::string& path) {
  const bool held = FindHeld(path) != nullptr;
  DropHeld(path);
  written_.erase(path);
  std::error_code ec;
  const bool removed = fs::remove(path, ec);
  return held || removed;
}

std::vector<std::string> FileSystem::ListFiles(const std::string& directory) const {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file()) out.push_back(it->path().string());
  for (const Held& h : held_)
    if (InDirectory(h.path, directory)) out.push_back((fs::path(directory) / fs::path(h.path).filename()).string());
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void FileSystem::FailNextWrite(const std::string& path) { failNext_.insert(path); }

std::string DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/cat-town";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/cat-town";
  return "cat-town-data";
}

}  // namespace engine
