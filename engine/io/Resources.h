#pragma once
// The application's own read-only resources: text assets by path under the content root.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  void SetRoot(std::string root) { root_ = std::move(root); cache_.clear(); }
  const std::string& Root() const { return root_; }
  // The text of "path" (relative to the root, e.g. "scenes/Title.json"), or none when missing.
  std::optional<std::string> LoadText(std::string_view path) const;
  bool Exists(std::string_view path) const;
  // Paths below the root that must never leave it ("..", absolute paths) read as missing.
  static bool IsSafeRelativePath(std::string_view path);
  // A single name inside a resource folder: not empty, no separator, no "..", no drive colon, no NUL.
  static bool IsPlainName(std::string_view name);

  // Current host's resources.
  static std::optional<std::string> Load(std::string_view path);

 private:
  std::string root_;
  mutable std::map<std::string, std::string, std::less<>> cache_;
};

// The content folder of the source tree (overridable with TOWN_CONTENT_DIR).
std::string DefaultContentRoot();
// A file of the source tree outside the content (a stand-in's own data), by its relative path.
std::string SourceTreeFile(std::string_view relative);

}  // namespace engine
