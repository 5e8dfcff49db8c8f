#pragma once
// What the content check finds: dangling names and unreachable buttons, each under a kind and a
// name ("popup" "Menu", "sprite" "Btn_Base", "touch" "Popup_Shop/Container/Btn_Close"), with the
// places that name it. A finding is one kind and name however many places name it.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace content_check {

// The kinds of finding.
inline constexpr const char* kPopup = "popup";    // a popup name no popup registers
inline constexpr const char* kText = "text";      // a text code with no English text
inline constexpr const char* kSprite = "sprite";  // a sprite name with no atlas entry
inline constexpr const char* kLookup = "lookup";  // an object the code looks up that its scene lacks
inline constexpr const char* kTouch = "touch";    // a shown button a touch at its centre does not reach
inline constexpr const char* kShadowed = "shadowed";  // a template file a code factory stands in for

struct FindingKey {
  std::string kind;
  std::string name;
  auto operator<=>(const FindingKey&) const = default;
};

class Findings {
 public:
  void Add(const std::string& kind, const std::string& name, const std::string& where) {
    std::vector<std::string>& places = items_[{kind, name}];
    if (std::find(places.begin(), places.end(), where) == places.end()) places.push_back(where);
  }
  bool Has(const std::string& kind, const std::string& name) const { return items_.count({kind, name}) > 0; }
  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }
  const std::map<FindingKey, std::vector<std::string>>& items() const { return items_; }

  // One line: kind "name": the first places (and how many more).
  static std::string Describe(const FindingKey& key, const std::vector<std::string>& places) {
    std::string line = key.kind + " \"" + key.name + "\": ";
    constexpr std::size_t kShown = 3;
    for (std::size_t i = 0; i < places.size() && i < kShown; ++i) line += (i ? "; " : "") + places[i];
    if (places.size() > kShown) line += " (and " + std::to_string(places.size() - kShown) + " more)";
    return line;
  }
  // Every finding of a kind, a line each.
  std::string DescribeAll(const std::string& kind = {}) const {
    std::string out;
    for (const auto& [key, places] : items_)
      if (kind.empty() || key.kind == kind) out += "  " + Describe(key, places) + "\n";
    return out;
  }

 private:
  std::map<FindingKey, std::vector<std::string>> items_;
};

}  // namespace content_check
