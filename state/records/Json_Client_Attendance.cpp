#include "state/records/Json_Client_Attendance.h"

// Saved rows are paired by Index and supply Weather, State.
void AttendanceLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Weather = saved.Weather;
    row.State = saved.State;
  });
}

AttendanceLoader::AttendanceLoader() : ReadWriteJsonData(StorableDataType::Attendance) {}
