#pragma once
// The persistent data folder and file access. Every write goes to a temporary file that is
// renamed into place, so a failed or interrupted write leaves the old file whole. A write of the
// bytes a file already holds (as this object last wrote it, untouched since) replaces nothing.
//
// Writes inside a batch (the host opens one for each frame and for each pause, resume and quit)
// are held and made when the batch ends: each file once, with the last text written to it, in the
// order of those last writes, so that the files at a batch's end are the files that writing each
// text at once would have left. Reads, listings and deletes inside the batch see the held
// writes. A held write that fails at the end (the folder gone, the disk full) stops the ones
// after it, which keep waiting for the next batch's end: a later file never lands on disk
// without the earlier ones it was written after.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileSystem {
 public:
  void SetPersistentDataPath(std::string path);
  const std::string& PersistentDataPath() const { return root_; }

  bool Exists(const std::string& path) const;  // a file
  bool DirectoryExists(const std::string& path) const;
  std::optional<std::string> ReadAllText(const std::string& path) const;
  // False when the file could not be written (the old file, if any, is unchanged); inside a batch,
  // false when it cannot be held (the folder is missing).
  bool WriteAllText(const std::string& path, std::string_view text);
  bool CreateDirectory(const std::string& path);  // with parents
  bool DeleteDirectory(const std::string& path);  // recursively; true when gone
  bool DeleteFile(const std::string& path);
  std::vector<std::string> ListFiles(const std::string& directory) const;

  // Batches nest: the held writes are made when the outermost ends.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();
  // Holds a batch for its scope.
  class Batch {
   public:
    explicit Batch(FileSystem& files) : files_(files) { files_.BeginBatch(); }
    ~Batch() { files_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    FileSystem& files_;
  };

  // Test hook: the next write to this path fails (once per call).
  void FailNextWrite(const std::string& path);
  void FailAllWrites(bool fail) { failAll_ = fail; }
  int writeCount() const { return writeCount_; }
  // Files replaced on disk (written and renamed into place) since the start.
  int replacementCount() const { return replacementCount_; }

 private:
  struct Held {
    std::string path;
    std::string text;
  };
  // What this object last put in a file, and the file as it stood right after.
  struct Written {
    std::string text;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t changedNs = 0;
  };
  // Writes text to path through a temporary file unless it holds those bytes already.
  bool Replace(const std::string& path, std::string_view text);
  const Held* FindHeld(const std::string& path) const;
  void DropHeld(const std::string& path);
  void DropHeldUnder(const std::string& directory);

  std::string root_;
  std::multiset<std::string> failNext_;
  bool failAll_ = false;
  int writeCount_ = 0;
  int replacementCount_ = 0;
  int batchDepth_ = 0;
  std::vector<Held> held_;  // in the order of their last write
  std::string failedOnce_;  // the held write that failed at the last batch's end
  std::map<std::string, Written> written_;
};

// The default data folder: $XDG_DATA_HOME/cat-town or ~/.local/share/cat-town.
std::string DefaultDataPath();

}  // namespace engine
