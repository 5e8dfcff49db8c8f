#include "state/records/Json_Client_EventAttend.h"

#include <vector>

namespace {

std::vector<std::string> SplitDays(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('/', start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

// Saved rows are paired by Index. Owned is taken day by day for the days both rows have (the
// default row decides how many days there are); IsAttend is copied; Notice stays the default's.
void EventAttendLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    std::vector<std::string> days = SplitDays(row.Owned);
    const std::vector<std::string> savedDays = SplitDays(saved.Owned);
    for (std::size_t i = 0; i < days.size() && i < savedDays.size(); ++i) days[i] = savedDays[i];
    std::string joined;
    for (std::size_t i = 0; i < days.size(); ++i) {
      if (i) joined += '/';
      joined += days[i];
    }
    row.Owned = std::move(joined);
    row.IsAttend = saved.IsAttend;
  });
}
