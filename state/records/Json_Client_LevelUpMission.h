#pragma once
// Player record kind LevelUpMission (18): one row per target level: progress of each mission joined
// by "/", completion flags joined by "/".
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_LevelUpMission {
  int32_t Index = 0;
  std::string CurrentCount;
  std::string Complete;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CurrentCount", CurrentCount);
    v("Complete", Complete);
  }
};

class LevelUpMissionLoader final : public ReadWriteJsonData<Json_Client_LevelUpMission, int32_t> {
 public:
  LevelUpMissionLoader();
  void Overwrite() override;
};
