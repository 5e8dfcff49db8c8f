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

#include "engine/json/Json.h"
#include "engine/log/Debug.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Texts above this size are not kept to compare the next write with.
constexpr std::size_t kMaxKeptText = 256 * 1024;
// A file outside the data folder waits under its name and this ending until it is renamed into
// place; one inside it waits in a spare file of the aside folder (see AsidePath).
constexpr const char* kAsideSuffix = ".tmp";
constexpr const char* kAsideFolder = "commit-aside";
constexpr const char* kJournalName = "commit-journal.json";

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

// The renames of one commit, in order. Paths inside the data folder are kept relative to it, so a
// folder moved whole (a phone's application folder changes with an update) is finished in its
// new place.
// Each names the new text by its size and hash, so a start can tell which of the two files holds it.
struct JournalRename {
  std::string aside;
  std::string file;
  int64_t size = -1;
  std::string hash;  // empty in a journal that names no texts
  template <class V>
  void Visit(V& v) {
    v("aside", aside);
    v("file", file);
    v("size", size);
    v("hash", hash);
  }
};
struct Journal {
  std::vector<JournalRename> renames;
  template <class V>
  void Visit(V& v) {
    v("renames", renames);
  }
};

std::string InJournal(const std::string& path, const std::string& root) {
  if (!root.empty() && Within(path, root))
    return fs::path(path).lexically_normal().lexically_relative(fs::path(root).lexically_normal()).generic_string();
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  return ec ? path : absolute.lexically_normal().string();
}

std::string FromJournal(const std::string& path, const std::string& root) {
  return fs::path(path).is_absolute() ? path : (fs::path(root) / path).string();
}

// 64-bit FNV-1a of a text, in hexadecimal.
std::string HashOf(std::string_view text) {
  uint64_t h = 14695981039346656037ull;
  for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

// Puts the text written at aside in path's place. A file there is swapped with it (a rename over
// a file makes the file system write the new file's data out first, and a swap does not) and its
// old text then removed, or kept in the aside when that is a spare. With no file
// there, or where the file system cannot swap, it is a rename.
bool PutInPlace(const std::string& aside, const std::string& path, bool keepAside) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return false;  // a folder or the like is never replaced
    if (::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
      if (!keepAside) ::unlink(aside.c_str());
      return true;
    }
  }
  return ::rename(aside.c_str(), path.c_str()) == 0;
}

// What an ended commit leaves in its journal, padded with spaces to the journal's length.
constexpr std::string_view kEndedJournal = R"({"renames":[]})";

}  // namespace

void FileSystem::SetPersistentDataPath(std::string path) {
  root_ = std::move(path);
  asidePaths_.clear();
  madeFolders_.clear();
  std::error_code ec;
  fs::create_directories(root_, ec);
  FinishJournal();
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

bool FileSystem::Holds(const std::string& path, std::string_view text) const {
  const auto it = written_.find(path);
  if (it == written_.end() || it->second.text != text || !it->second.stamp.known) return false;
  struct stat st {};
  const Stamp& w = it->second.stamp;
  return ::stat(path.c_str(), &st) == 0 && st.st_ino == w.inode && st.st_size == w.size && ModifiedNs(st) == w.changedNs;
}

bool FileSystem::WriteAside(const std::string& temp, std::string_view text, Stamp& stamp) {
  // A spare is written over and then cut to the text's length: emptied first, the file system
  // would write it out to the disk at its close.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  auto fail = [&] {
    ::unlink(temp.c_str());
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
  if (::fstat(fd, &st) != 0 || (st.st_size > static_cast<off_t>(text.size()) && ::ftruncate(fd, static_cast<off_t>(text.size())) != 0)) {
    ::close(fd);
    return fail();
  }
  stamp = Stamp{};
  if (::fstat(fd, &st) == 0)
    stamp = Stamp{static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_size), ModifiedNs(st), true};
  if (::close(fd) != 0) return fail();
  return true;
}

void FileSystem::Remember(const std::string& path, std::string_view text, const Stamp& stamp) {
  // A rename keeps the file's inode, size and modification time.
  if (stamp.known && text.size() <= kMaxKeptText)
    written_[path] = Written{std::string(text), stamp};
  else
    written_.erase(path);
}

bool FileSystem::Replace(const std::string& path, std::string_view text) {
  if (Holds(path, text)) return true;
  std::string temp;
  Stamp stamp;
  if (!WriteAsideFor(path, text, stamp, temp)) return false;
  if (!PutInPlace(temp, path, KeepsAside(temp))) {
    ::unlink(temp.c_str());
    return false;
  }
  ++replacementCount_;
  Remember(path, text, stamp);
  return true;
}

void FileSystem::EndBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  Commit();
}

std::string FileSystem::JournalPath() const { return root_.empty() ? std::string() : root_ + "/" + kJournalName; }

std::string FileSystem::AsideFolder() const { return root_.empty() ? std::string() : root_ + "/" + kAsideFolder; }

std::string FileSystem::AsidePath(const std::string& path) {
  if (const auto it = asidePaths_.find(path); it != asidePaths_.end()) return it->second;
  std::string beside = path + kAsideSuffix;
  std::error_code ec;
  // A file whose folder is missing cannot be written: nothing is made for it.
  if (root_.empty() || !Within(path, root_) || !fs::is_directory(fs::path(path).parent_path(), ec)) return beside;
  const fs::path spare = fs::path(AsideFolder()) / InJournal(path, root_);
  const std::string folder = spare.parent_path().string();
  if (!madeFolders_.count(folder)) {
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return beside;
    madeFolders_.insert(folder);
  }
  return asidePaths_.emplace(path, spare.string()).first->second;
}

bool FileSystem::KeepsAside(const std::string& aside) const {
  const std::string folder = AsideFolder() + "/";
  return !root_.empty() && aside.compare(0, folder.size(), folder) == 0;
}

bool FileSystem::WriteAsideFor(const std::string& path, std::string_view text, Stamp& stamp, std::string& aside) {
  aside = AsidePath(path);
  if (WriteAside(aside, text, stamp)) return true;
  if (!KeepsAside(aside)) return false;
  // The spare's folder went behind this object's back: made again, or the text waits beside the file.
  asidePaths_.erase(path);
  madeFolders_.clear();
  aside = AsidePath(path);
  if (WriteAside(aside, text, stamp)) return true;
  aside = path + kAsideSuffix;
  return WriteAside(aside, text, stamp);
}

bool FileSystem::WriteJournal(const std::vector<Aside>& files) {
  Journal journal;
  for (const Aside& a : files)
    journal.renames.push_back(
        {InJournal(a.temp, root_), InJournal(a.path, root_), static_cast<int64_t>(a.text.size()), HashOf(a.text)});
  // Written whole aside and swapped in: a start never reads half a journal.
  const std::string path = JournalPath();
  std::string temp;
  Stamp stamp;
  if (!WriteAsideFor(path, json::ToJson(journal), stamp, temp)) return false;
  if (PutInPlace(temp, path, KeepsAside(temp))) return true;
  ::unlink(temp.c_str());
  return false;
}

void FileSystem::ClearJournal() {
  // Written over in one write rather than removed, so the next commit swaps its journal in without
  // making a file; its length is kept, as a file emptied and written again is written out to the
  // disk at its close.
  const std::string path = JournalPath();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  struct stat st {};
  bool cleared = false;
  if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size >= static_cast<off_t>(kEndedJournal.size())) {
    std::string text(kEndedJournal);
    text.resize(static_cast<std::size_t>(st.st_size), ' ');
    cleared = ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
  }
  if (fd >= 0) ::close(fd);
  if (!cleared) ::unlink(path.c_str());
}

void FileSystem::Commit() {
  std::vector<Held> held = std::move(held_);
  held_.clear();
  const std::set<std::string> failedBefore = std::move(failedOnce_);
  failedOnce_.clear();
  // A write that cannot be made waits for the next batch's end, once; failing again it is given
  // up, as a write made at once would have been.
  auto cannotWrite = [&](const std::string& path, std::string text) {
    if (failedBefore.count(path)) {
      Debug::LogError("[Files] Could not write " + path + "; given up");
      return;
    }
    Debug::LogWarning("[Files] Could not write " + path + "; it waits for the next frame");
    failedOnce_.insert(path);
    held_.push_back({path, std::move(text)});
  };

  std::vector<Aside> asides;
  for (Held& h : held) {
    if (Holds(h.path, h.text)) continue;
    Aside aside{h.path, {}, std::move(h.text), {}};
    if (WriteAsideFor(aside.path, aside.text, aside.stamp, aside.temp))
      asides.push_back(std::move(aside));
    else
      cannotWrite(aside.path, std::move(aside.text));
  }
  if (asides.empty()) return;

  std::vector<std::string> paths;
  for (const Aside& a : asides) paths.push_back(a.path);
  auto probe = [&, seam = commitProbe_](int point) {
    if (seam) seam(point, paths);
  };
  probe(0);
  // One file needs no journal: its rename is whole by itself.
  bool journaled = false;
  if (asides.size() > 1 && !root_.empty()) {
    journaled = WriteJournal(asides);
    if (!journaled)
      Debug::LogWarning("[Files] Could not write the commit journal " + JournalPath() + "; the " +
                        std::to_string(asides.size()) + " files are renamed into place one by one");
  }
  for (std::size_t i = 0; i < asides.size(); ++i) {
    probe(static_cast<int>(i) + 1);
    Aside& a = asides[i];
    if (!PutInPlace(a.temp, a.path, KeepsAside(a.temp))) {
      ::unlink(a.temp.c_str());
      cannotWrite(a.path, std::move(a.text));
      continue;
    }
    ++replacementCount_;
    Remember(a.path, a.text, a.stamp);
  }
  probe(static_cast<int>(asides.size()) + 1);
  if (journaled) ClearJournal();
}

void FileSystem::FinishJournal() {
  const std::string path = JournalPath();
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) return;
  const std::optional<std::string> text = ReadAllText(path);
  Journal journal;
  if (!text || !json::FromJson(*text, journal)) {
    Debug::LogError("[Files] The commit journal " + path + " cannot be read; it is removed");
    ::unlink(path.c_str());
    return;
  }
  // The journal of a commit that ended.
  if (journal.renames.empty()) return;
  int renamed = 0;
  auto holdsNew = [](const std::string& path, const JournalRename& r) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in && static_cast<int64_t>(text.str().size()) == r.size && HashOf(text.str()) == r.hash;
  };
  for (const JournalRename& r : journal.renames) {
    const std::string aside = FromJournal(r.aside, root_);
    const std::string file = FromJournal(r.file, root_);
    // Gone: put in place before the process ended.
    if (!fs::is_regular_file(aside, ec)) continue;
    // Swapped into place, the old text not yet removed: it goes now.
    if (!r.hash.empty() && holdsNew(file, r)) {
      ::unlink(aside.c_str());
      continue;
    }
    if ((r.hash.empty() || holdsNew(aside, r)) && PutInPlace(aside, file, false))
      ++renamed;
    else
      Debug::LogError("[Files] Could not finish the commit's write of " + file);
  }
  ::unlink(path.c_str());
  Debug::Log("[Files] Finished the commit an ended run left: " + std::to_string(renamed) + " of its " +
             std::to_string(journal.renames.size()) + " files renamed into place now");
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
  // The spares of its files go with it.
  if (!root_.empty() && Within(path, root_)) fs::remove_all(AsideFolder() + "/" + InJournal(path, root_), ec);
  asidePaths_.clear();
  madeFolders_.clear();
  fs::remove_all(path, ec);
  return !fs::exists(path, ec);
}

bool FileSystem::DeleteFile(const std::string& path) {
  const bool held = FindHeld(path) != nullptr;
  DropHeld(path);
  written_.erase(path);
  std::error_code ec;
  if (const auto spare = asidePaths_.find(path); spare != asidePaths_.end()) fs::remove(spare->second, ec);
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
