#pragma once
// Player record kind EventAttend (54): one row per attendance event: one "true"/"false" per reward
// day joined by "/" (readers also accept "True"/"False"), and today's attendance.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_EventAttend {
  int32_t Index = 0;
  std::string Owned;
  std::string Notice;
  bool IsAttend = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Owned", Owned);
    v("Notice", Notice);
    v("IsAttend", IsAttend);
  }
};

class EventAttendLoader final : public ReadWriteJsonData<Json_Client_EventAttend, int32_t> {
 public:
  EventAttendLoader();
  void Overwrite() override;
};
