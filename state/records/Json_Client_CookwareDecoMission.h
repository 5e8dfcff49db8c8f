#pragma once
// Player record kind CookwareDecoMission (19, server key "CookDecoMission"): one row per cooking
// station: its decoration missions walk CurMission from "Mission_01" upward; IsFound once all are
// done.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_CookwareDecoMission {
  int32_t Index = 0;
  bool IsFound = false;
  std::string CurMission;
  int32_t CurCount = 0;

  // The current mission's column text of the station's static row ("key/successCount/..."), or
  // "Completed" when CurMission names no column or an empty one.
  std::string GetCurrentMission() const;
  // The number of set columns from Mission_01 up to the first empty one (0 to 10).
  int32_t GetTotalMissionCount() const;
  // The current mission's number (the total once IsFound).
  int32_t GetCurrentMissionNum() const;
  // Missions cleared.
  int32_t GetClearMissionCount() const;
  // The success count of the previous mission (1 for "Mission_01"); 0 outside "Mission_01" to
  // "Mission_10".
  int32_t GetThresholdNum() const;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("IsFound", IsFound);
    v("CurMission", CurMission);
    v("CurCount", CurCount);
  }
};

class CookwareDecoMissionLoader final : public ReadWriteJsonData<Json_Client_CookwareDecoMission, int32_t> {
 public:
  CookwareDecoMissionLoader();
  void Overwrite() override;
};
