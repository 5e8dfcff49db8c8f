#pragma once
// Player record kind GuideMission (37): one row per guide mission: progress and the state the
// guide-mission widget writes.
#include <cstdint>

#include "engine/event/Event.h"
#include "state/ReadWriteJsonData.h"

struct Json_Client_GuideMission {
  int32_t Index = 0;
  int32_t CurrentCount = 0;
  int32_t State = 0;
  // Not saved; nothing in the record raises it.
  engine::Event<Json_Client_GuideMission*> eChanged;

  // Adds progress, capped at the static guide row's SuccessCount, and saves the guide missions.
  void ChangeCount(int32_t count);

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CurrentCount", CurrentCount);
    v("State", State);
  }
};

class GuideMissionLoader final : public ReadWriteJsonData<Json_Client_GuideMission, int32_t> {
 public:
  GuideMissionLoader();
  void Overwrite() override;
};
