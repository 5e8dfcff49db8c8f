#pragma once
// The persistent data folder and file access. Every write goes to a temporary file that is
// renamed into place, so a failed or interrupted write leaves the old file whole. A write of the
// bytes a file already holds (as this object last wrote it, untouched since) replaces nothing. The
// new file is swapped with the old one, which is then removed, where the file system can swap.
// Inside the data folder the temporary file is a spare kept for each file in "commit-aside"
// (holding the file's previous text once swapped), so a save makes and removes no file on the disk.
//
// Writes inside a batch (the host opens one for each frame, for each outside input handled
// between frames, and for each pause, resume and quit) are held and made when the batch ends,
// each file once with the last text written to it. Reads, listings and deletes inside the batch
// see the held writes. The end commits them as one: every file is written aside, then a journal
// naming the renames is put in the data folder, then the files are renamed into place and the
// journal marked ended. A process ended anywhere in that leaves the files all as they were (no
// journal yet) or a journal that the next SetPersistentDataPath finishes before anything is read.
// A commit of one file, or without a data folder, needs no journal. Nothing is flushed to the
// disk: the commit holds against the process ending, not against the device losing power.
// A held write that cannot be made aside (the folder gone, the disk full) waits for the next
// batch's end and is given up when it fails there too; the others commit without it.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileSystem {
 public:
  // Also finishes a commit that an ended process left in the folder (its journal).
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

  // Test seam: called at each point of a batch's commit that replaces files: point 0 once they
  // are written aside, point n (1 to their number) just before the n-th is renamed into place,
  // their number + 1 once all are, before the journal is marked ended. files: the paths in order.
  using CommitProbe = std::function<void(int point, const std::vector<std::string>& files)>;
  void SetCommitProbe(CommitProbe probe) { commitProbe_ = std::move(probe); }
  // The journal of an unfinished commit in the data folder (missing, or naming no renames: none).
  std::string JournalPath() const;
  // Where a write of path waits until it is put in place.
  std::string AsidePath(const std::string& path);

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
  // A file as it stood on disk.
  struct Stamp {
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t changedNs = 0;
    bool known = false;
  };
  // What this object last put in a file, and the file as it stood right after.
  struct Written {
    std::string text;
    Stamp stamp;
  };
  // A held write made aside, waiting to be renamed into place.
  struct Aside {
    std::string path;
    std::string temp;
    std::string text;
    Stamp stamp;
  };
  // Writes text to path through a temporary file unless it holds those bytes already.
  bool Replace(const std::string& path, std::string_view text);
  // Whether path holds text as this object last wrote it, untouched since.
  bool Holds(const std::string& path, std::string_view text) const;
  // Writes text to the file temp, made or written over; false (and no file) when it cannot.
  static bool WriteAside(const std::string& temp, std::string_view text, Stamp& stamp);
  // Writes text aside for path, naming the file written in aside.
  bool WriteAsideFor(const std::string& path, std::string_view text, Stamp& stamp, std::string& aside);
  std::string AsideFolder() const;
  // Whether an aside file is a spare, kept once its text is put in place.
  bool KeepsAside(const std::string& aside) const;
  void Remember(const std::string& path, std::string_view text, const Stamp& stamp);
  // The held writes as one commit; one that cannot be written aside stays held or is given up.
  void Commit();
  bool WriteJournal(const std::vector<Aside>& files);
  void ClearJournal();
  // Renames what an ended process's journal names into place and removes the journal.
  void FinishJournal();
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
  std::set<std::string> failedOnce_;  // the held writes that failed at the last batch's end
  CommitProbe commitProbe_;
  std::map<std::string, Written> written_;
  std::map<std::string, std::string> asidePaths_;  // by file
  std::set<std::string> madeFolders_;  // of the spares
};

// The default data folder: $XDG_DATA_HOME/cat-town or ~/.local/share/cat-town.
std::string DefaultDataPath();

}  // namespace engine
