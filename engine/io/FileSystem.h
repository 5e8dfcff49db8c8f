#pragma once
// The persistent data folder and file access. Every write goes to a temporary file that is
// renamed into place, so a failed or interrupted write leaves the old file whole.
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
  // False when the file could not be written (the old file, if any, is unchanged).
  bool WriteAllText(const std::string& path, std::string_view text);
  bool CreateDirectory(const std::string& path);  // with parents
  bool DeleteDirectory(const std::string& path);  // recursively; true when gone
  bool DeleteFile(const std::string& path);
  std::vector<std::string> ListFiles(const std::string& directory) const;

  // Test hook: the next write to this path fails (once per call).
  void FailNextWrite(const std::string& path);
  void FailAllWrites(bool fail) { failAll_ = fail; }
  int writeCount() const { return writeCount_; }
  // Files replaced on disk (written and renamed into place) since the start.
  int replacementCount() const { return replacementCount_; }

 private:
  std::string root_;
  std::multiset<std::string> failNext_;
  bool failAll_ = false;
  int writeCount_ = 0;
  int replacementCount_ = 0;
};

// The default data folder: $XDG_DATA_HOME/cat-town or ~/.local/share/cat-town.
std::string DefaultDataPath();

}  // namespace engine
