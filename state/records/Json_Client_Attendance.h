#pragma once
// Player record kind Attendance (46): one row per attendance day: the drawn weather and whether the
// day was attended (2).
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Attendance {
  int32_t Index = 0;
  std::string Weather;
  int32_t State = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Weather", Weather);
    v("State", State);
  }
};

class AttendanceLoader final : public ReadWriteJsonData<Json_Client_Attendance, int32_t> {
 public:
  AttendanceLoader();
  void Overwrite() override;
};
