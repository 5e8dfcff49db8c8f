#pragma once
// Key-value preferences (int, float, text) kept in a file of the data folder.
#include <map>
#include <string>
#include <variant>

namespace engine {

class FileSystem;

class Preferences {
 public:
  // Loads the file under the data folder; later changes are written at once.
  void Open(FileSystem* files, std::string path);

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, std::string value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  void Save();

 private:
  using Value = std::variant<int, float, std::string>;
  std::map<std::string, Value> values_;
  FileSystem* files_ = nullptr;
  std::string path_;
};

// The current host's preferences.
class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, std::string value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
};

}  // namespace engine
