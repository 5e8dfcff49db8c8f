/*
 * Keeps int, float and text values in a map and mirrors that map to one JSON file through a
 * FileSystem. Open fills the map, the getters read only the map, and a change goes to the map
 * first and then to Save, which rewrites the whole file. Each value is wrapped in an object whose
 * single member name records its type, so a reload restores the same variant alternative. The
 * PlayerPrefs functions forward to the prefs object of the current Engine.
 */
#include "engine/io/Preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/host/Engine.h"
#include "engine/json/Json.h"

namespace engine {

// File form: {"key": {"int": 1}} / {"float": 0.5} / {"text": "..."}.
void Preferences::Open(FileSystem* files, std::string path) {
  files_ = files;
  path_ = std::move(path);
  // Emptied before the read, so an unreadable file leaves no keys from an earlier Open. path_ is
  // already set, so later changes still go to the new file.
  values_.clear();
  auto text = files_->ReadAllText(path_);
  if (!text) return;
  auto doc = json::Document::Parse(*text);
  if (!doc) return;
  json::In root = doc->Root();
  for (std::size_t i = 0; i < root.Size(); ++i) {
    std::string key(root.KeyAt(i));
    json::In v = root.ValueAt(i);
    int64_t n;
    double d;
    std::string s;
    // A value this file could not have been written with (an int or float out of range, a
    // number that is not finite) is left out: the key reads as missing.
    if (v.Member("int").GetInt64(n)) {
      // Checked before the narrowing cast: 3000000000 fits int64_t but not int, so its key is
      // dropped.
      if (n >= INT32_MIN && n <= INT32_MAX) values_[key] = static_cast<int>(n);
    } else if (v.Member("float").GetDouble(d)) {
      // 1e39 is finite as a double but above the largest float, about 3.4e38, so it is dropped
      // too.
      if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) values_[key] = static_cast<float>(d);
    } else if (v.Member("text").GetString(s)) {
      values_[key] = s;
    }
  }
}

// Types are not converted: a key stored by SetFloat gives defaultValue here, although HasKey
// reports it.
int Preferences::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return defaultValue;
}

// Replaces any earlier value of the key, even one of another type.
void Preferences::SetInt(const std::string& key, int value) { values_[key] = value; Save(); }
void Preferences::SetFloat(const std::string& key, float value) { values_[key] = value; Save(); }
void Preferences::SetString(const std::string& key, std::string value) { values_[key] = std::move(value); Save(); }
bool Preferences::HasKey(const std::string& key) const { return values_.count(key) > 0; }
// Deleting an absent key changes nothing, so the file is not written.
void Preferences::DeleteKey(const std::string& key) { if (values_.erase(key)) Save(); }
void Preferences::DeleteAll() { values_.clear(); Save(); }

void Preferences::Save() {
  // Before Open there is nowhere to write, so changes stay in memory, and Open then clears them.
  if (!files_ || path_.empty()) return;
  json::Out out;
  out.BeginObject();
  for (const auto& [k, v] : values_) {
    out.Key(k);
    out.BeginObject();
    if (auto* i = std::get_if<int>(&v)) { out.Key("int"); out.Int(*i); }
    else if (auto* f = std::get_if<float>(&v)) { out.Key("float"); out.Float(*f); }
    else { out.Key("text"); out.String(std::get<std::string>(v)); }
    out.EndObject();
  }
  out.EndObject();
  files_->WriteAllText(path_, out.Text());
}

int PlayerPrefs::GetInt(const std::string& key, int d) { return Engine::Get().prefs.GetInt(key, d); }
float PlayerPrefs::GetFloat(const std::string& key, float d) { return Engine::Get().prefs.GetFloat(key, d); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
  return Engine::Get().prefs.GetString(key, d);
}
void PlayerPrefs::SetInt(const std::string& key, int v) { Engine::Get().prefs.SetInt(key, v); }
void PlayerPrefs::SetFloat(const std::string& key, float v) { Engine::Get().prefs.SetFloat(key, v); }
void PlayerPrefs::SetString(const std::string& key, std::string v) { Engine::Get().prefs.SetString(key, std::move(v)); }
bool PlayerPrefs::HasKey(const std::string& key) { return Engine::Get().prefs.HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Engine::Get().prefs.DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Engine::Get().prefs.DeleteAll(); }
void PlayerPrefs::Save() { Engine::Get().prefs.Save(); }

}  // namespace engine
