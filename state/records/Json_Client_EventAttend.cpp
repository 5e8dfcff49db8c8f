#include "state/records/Json_Client_EventAttend.h"

#include <vector>

#include "engine/text/Split.h"

// Saved rows are paired by Index. Owned is taken day by day for the days both rows have (the
// default row decides how many days there are); IsAttend is copied; Notice stays the default's.
void EventAttendLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    std::vector<std::string> days = engine::text::Split(row.Owned, '/');
    const std::vector<std::string> savedDays = engine::text::Split(saved.Owned, '/');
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

EventAttendLoader::EventAttendLoader() : ReadWriteJsonData(StorableDataType::EventAttend) {}
