/*
 * Restores tutorial progress and closes rows added to lessons the player had already finished. The
 * merge sets FromSave, which the lesson pass then relies on to tell saved rows from new ones.
 */
#include "state/records/Json_Client_Tutorial.h"

#include <map>

const std::vector<std::pair<int, int>>& TutorialLessonRanges() {
  // Ends are exclusive, yet the first two ranges overlap: row 120 belongs to both.
  static const std::vector<std::pair<int, int>> kRanges{{0, 121},   {120, 131}, {131, 140}, {140, 210}, {210, 300},
                                                        {300, 400}, {400, 500}, {500, 600}, {600, 700}, {700, 728},
                                                        {800, 820}, {900, 901}, {1000, 1025}};
  return kRanges;
}

void ClearNewLinesOfFinishedLessons(const RecordList<Json_Client_Tutorial>& rows,
                                    const std::function<void(const Json_Client_Tutorial&)>& marked) {
  struct Seen {
    bool anySaved = false;
    bool savedAllClear = true;
  };
  std::map<std::size_t, Seen> seen;
  const auto& ranges = TutorialLessonRanges();
  for (const auto& row : rows) {
    if (!row || !row->FromSave) continue;
    for (std::size_t r = 0; r < ranges.size(); ++r) {
      if (row->Index < ranges[r].first || row->Index >= ranges[r].second) continue;
      seen[r].anySaved = true;
      if (!row->Clear) seen[r].savedAllClear = false;
    }
  }
  // Runs after every range is judged, so rows cleared here cannot finish another lesson. A range
  // with no saved rows is skipped. In a finished one, any row still open must be new, so FromSave
  // needs no second test.
  for (const auto& [r, s] : seen) {
    if (!s.anySaved || !s.savedAllClear) continue;
    for (const auto& row : rows)
      if (row && !row->Clear && row->Index >= ranges[r].first && row->Index < ranges[r].second) {
        row->Clear = true;
        if (marked) marked(*row);
      }
  }
}

void TutorialLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Clear = saved.Clear;
    row.FromSave = true;
  });
  ClearNewLinesOfFinishedLessons(_latestList);
}

TutorialLoader::TutorialLoader() : ReadWriteJsonData(StorableDataType::Tutorial) {}
