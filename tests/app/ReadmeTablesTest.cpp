// README.md's two reference tables are the runner's own (app/town/PlayReference.cpp, which `town
// play --help` prints), and content/scripts/README.md lists every sample script there is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/town/PlayReference.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// The table that starts with the header line: the lines up to the first that is no table row.
std::string TableFrom(const std::string& text, const std::string& header) {
  const std::size_t start = text.find(header + "\n");
  if (start == std::string::npos) return {};
  std::size_t end = start;
  while (end < text.size() && text[end] == '|') end = text.find('\n', end) + 1;
  return text.substr(start, end - start);
}

std::string FirstLine(const std::string& table) { return table.substr(0, table.find('\n')); }

TEST(ReadmeTablesTest, TheOptionAndStepTablesAreTheRunnersOwn) {
  const std::string readme = FileText(fs::path(TOWN_SOURCE_DIR) / "README.md");
  ASSERT_FALSE(readme.empty());
  for (const std::string& table : {town::OptionsMarkdown(), town::StepsMarkdown()})
    EXPECT_EQ(TableFrom(readme, FirstLine(table)), table) << "README.md should hold, as it stands:\n" << table;
}

TEST(ReadmeTablesTest, TheSampleScriptsTableListsEveryScript) {
  const fs::path folder = fs::path(TOWN_SOURCE_DIR) / "content" / "scripts";
  const std::string catalogue = FileText(folder / "README.md");
  ASSERT_FALSE(catalogue.empty());
  std::set<std::string> listed;
  std::istringstream lines(catalogue);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("| `") && line.find(".txt` |") != std::string::npos) listed.insert(line.substr(3, line.find('`', 3) - 3));
  std::set<std::string> scripts;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".txt") scripts.insert(entry.path().filename().string());
  for (const std::string& script : scripts) EXPECT_TRUE(listed.count(script)) << script << " has no row";
  for (const std::string& script : listed) EXPECT_TRUE(scripts.count(script)) << script << " is no script";
}

}  // namespace
