#pragma once
// Player record kind PassMission (26): one row per season-pass mission: progress, completed, badge.
#include <cstdint>

#include "state/ReadWriteJsonData.h"

struct Json_Client_PassMission {
  int32_t Index = 0;
  int32_t CurrentCount = 0;
  bool Complete = false;
  bool Notice = false;

  // Adds progress; reaching the static row's SuccessCount while not complete caps the count there
  // and raises the badge. Nothing is saved.
  void ChangeCount(int32_t count);

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CurrentCount", CurrentCount);
    v("Complete", Complete);
    v("Notice", Notice);
  }
};

class PassMissionLoader final : public ReadWriteJsonData<Json_Client_PassMission, int32_t> {
 public:
  PassMissionLoader();
  void Overwrite() override;
};
