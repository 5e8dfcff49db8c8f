/*
 * Finds names in C++ sources by matching regular expressions against the raw text, without parsing
 * the language, so a call written inside a comment counts too. ScanSources walks the game folders
 * and passes each file to ScanSource, which runs its patterns one after the other and appends the
 * matches to one shared SourceNames. Each place is the file's label and the line where the match
 * begins.
 */
#include "content/SourceScan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace content_check {
namespace {

int LineOf(const std::string& text, std::size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The pattern's first group must hold the name, while the line is taken from the start of the
// whole match.
void Collect(const std::string& text, const std::string& label, const std::regex& pattern, std::vector<NamedAt>& out,
             const std::string& prefixToDrop = {}) {
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    std::string name = (*it)[1].str();
    // A search from the back that starts at 0 can only match at the beginning, so this is a prefix
    // test: "Popup_Shop" becomes "Shop".
    if (!prefixToDrop.empty() && name.rfind(prefixToDrop, 0) == 0) name = name.substr(prefixToDrop.size());
    out.push_back({name, label + ":" + std::to_string(LineOf(text, static_cast<std::size_t>(it->position())))});
  }
}

}  // namespace

// A folder missing from this list is not scanned by ScanSources.
const std::vector<std::string>& GameFolders() {
  static const std::vector<std::string> folders = {"account",     "core",       "data", "events",     "housing",
                                                   "merge",       "missions",   "remodeling", "restaurant", "server",
                                                   "shop",        "state",      "world"};
  return folders;
}

void ScanSource(const std::string& text, const std::string& label, SourceNames& out) {
  // The text must be followed by a comma or the closing parenthesis, so a name joined from pieces,
  // as in "Shop" + suffix, is not taken. The patterns are static because compiling them for every
  // file would be slow.
  static const std::regex opened(R"re((?:ShowPopup|GetPopup)\s*(?:<[^>()]*>)?\(\s*"([^"]+)"\s*[,)])re");
  static const std::regex registered(R"re(RegisterFactory\(\s*"([^"]+)"\s*,)re");
  static const std::regex readText(R"re(ReadText\(\s*"([^"]+)"\s*[,)])re");
  static const std::regex lookup(R"re((?:FindGlobal|FindNamedInLoadedScenes|FindParent)\(\s*"([^"]+)"\s*\))re");
  // Owners stay outside the group: FindGlobal(Owner::kTitle) gives kTitle.
  static const std::regex constant(R"re(FindGlobal\(\s*(?:[A-Za-z_]\w*::)*(k[A-Z]\w*)\s*\))re");
  // The lookahead leaves names such as kTitle to the pattern above. FindGlobal(title) is taken
  // here, while an argument with a parenthesis or a quote in it is not.
  static const std::regex computed(R"re(FindGlobal\(\s*((?!k[A-Z])[a-z_][^()"]*)\))re");
  static const std::regex definition(R"re((k[A-Z]\w*)\s*=\s*"([^"]*)")re");
  Collect(text, label, opened, out.openedPopups);
  Collect(text, label, registered, out.registeredPopups, "Popup_");
  Collect(text, label, readText, out.texts);
  Collect(text, label, lookup, out.lookups);
  Collect(text, label, constant, out.lookupConstants);
  Collect(text, label, computed, out.computedLookups);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), definition); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1].str();
    // Also looks at constants from files scanned earlier, so the first definition in scan order is
    // the one kept.
    if (std::none_of(out.constants.begin(), out.constants.end(), [&](const auto& c) { return c.first == name; }))
      out.constants.emplace_back(name, (*it)[2].str());
  }
  // The pools' parents: the last text of each GetObject or GetFiltered call before its filter.
  if (label.find("PoolManager.cpp") != std::string::npos) {
    // The arguments end at the first semicolon or opening square bracket, so texts inside a lambda
    // filter are not read. Of ("Bubble", "Holder", [ the last text is "Holder".
    static const std::regex call(R"re(Get(?:Object|Filtered)\(([^;\[]*))re");
    static const std::regex literal(R"re("([^"]*)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
      const std::string args = (*it)[1].str();
      std::string last;
      for (auto l = std::sregex_iterator(args.begin(), args.end(), literal); l != std::sregex_iterator(); ++l)
        last = (*l)[1].str();
      if (!last.empty() && last != "null")
        out.poolParents.push_back({last, label + ":" + std::to_string(LineOf(text, static_cast<std::size_t>(it->position())))});
    }
  }
}

bool ScanSources(const std::string& root, SourceNames& out) {
  namespace fs = std::filesystem;
  bool any = false;
  for (const std::string& folder : GameFolders()) {
    std::error_code ec;
    std::vector<fs::path> files;
    // With the error code a folder that cannot be opened is skipped instead of throwing.
    for (fs::recursive_directory_iterator it(fs::path(root) / folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file() && (it->path().extension() == ".cpp" || it->path().extension() == ".h"))
        files.push_back(it->path());
    // Directory order is unspecified; sorting gives the same order of places, and the same kept
    // constants, on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      ScanSource(text.str(), fs::relative(file, root).string(), out);
      any = true;
    }
  }
  return any;
}

}  // namespace content_check
