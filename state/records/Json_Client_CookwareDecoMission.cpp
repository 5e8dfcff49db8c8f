/*
 * Answers questions about a cooking station's decoration missions by combining the saved row with
 * the static row of the same Index. CurMission names a column; ColumnNumber turns that name into a
 * position and Columns gives the column's text, whose second "/" field is the success count. The
 * static row is looked up afresh whenever it is needed, not cached. Overwrite restores the saved
 * progress on load.
 */
#include "state/records/Json_Client_CookwareDecoMission.h"

#include <array>
#include <string_view>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/text/Format.h"

namespace {

Json_Model_CookwareDecoMission StaticRow(int32_t index) {
  for (const auto& row : Managers::Data().Model_CookwareDecoMissionList)
    if (row.Index == index) return row;
  return {};
}

// The pointers refer to strings inside the row passed in, so that row must outlive the array;
// callers keep it in a named local.
std::array<const std::string*, 10> Columns(const Json_Model_CookwareDecoMission& row) {
  return {&row.Mission_01, &row.Mission_02, &row.Mission_03, &row.Mission_04, &row.Mission_05,
          &row.Mission_06, &row.Mission_07, &row.Mission_08, &row.Mission_09, &row.Mission_10};
}

// 1..10 for "Mission_01".."Mission_10", else 0.
int ColumnNumber(std::string_view name) {
  static constexpr std::array<std::string_view, 10> kNames = {"Mission_01", "Mission_02", "Mission_03", "Mission_04",
                                                              "Mission_05", "Mission_06", "Mission_07", "Mission_08",
                                                              "Mission_09", "Mission_10"};
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i) + 1;
  return 0;
}

// The number after the "_" of a mission name ("Mission_03" gives 3); 0 when there is none.
int32_t MissionNumber(const std::string& name) {
  const std::size_t sep = name.find('_');
  if (sep == std::string::npos) return 0;
  return engine::text::ParseInt32(std::string_view(name).substr(sep + 1)).value_or(0);
}

}  // namespace

std::string Json_Client_CookwareDecoMission::GetCurrentMission() const {
  const int column = ColumnNumber(CurMission);
  if (column == 0) return "Completed";
  const Json_Model_CookwareDecoMission row = StaticRow(Index);
  // Columns are numbered from 1 and the array from 0: "Mission_03" gives 3 and reads element 2.
  const std::string& text = *Columns(row)[static_cast<std::size_t>(column - 1)];
  return text.empty() ? std::string("Completed") : text;
}

int32_t Json_Client_CookwareDecoMission::GetTotalMissionCount() const {
  const Json_Model_CookwareDecoMission row = StaticRow(Index);
  int32_t count = 0;
  for (const std::string* column : Columns(row)) {
    // A gap ends the count: with Mission_01, Mission_02 and Mission_04 set, the result is 2.
    if (column->empty()) break;
    ++count;
  }
  return count;
}

int32_t Json_Client_CookwareDecoMission::GetCurrentMissionNum() const {
  return IsFound ? GetTotalMissionCount() : MissionNumber(CurMission);
}

int32_t Json_Client_CookwareDecoMission::GetClearMissionCount() const {
  // The current mission is still open, so "Mission_03" means 2 cleared.
  return IsFound ? GetTotalMissionCount() : MissionNumber(CurMission) - 1;
}

int32_t Json_Client_CookwareDecoMission::GetThresholdNum() const {
  const int column = ColumnNumber(CurMission);
  if (column == 1) return 1;
  if (column == 0) return 0;
  const Json_Model_CookwareDecoMission row = StaticRow(Index);
  // One column back, hence minus 2: "Mission_03" reads element 1, Mission_02. With the text
  // "key/20/x" the slashes are at 3 and 6, and the two characters between them give 20.
  const std::string& previous = *Columns(row)[static_cast<std::size_t>(column - 2)];
  const std::size_t first = previous.find('/');
  if (first == std::string::npos) return 0;
  const std::size_t second = previous.find('/', first + 1);
  return engine::text::ParseInt32(std::string_view(previous).substr(
      first + 1, second == std::string::npos ? std::string_view::npos : second - first - 1)).value_or(0);
}

// Saved rows are paired by Index and supply IsFound, CurCount and CurMission.
void CookwareDecoMissionLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.IsFound = saved.IsFound;
    row.CurCount = saved.CurCount;
    row.CurMission = saved.CurMission;
  });
}

CookwareDecoMissionLoader::CookwareDecoMissionLoader() : ReadWriteJsonData(StorableDataType::CookwareDecoMission) {}
