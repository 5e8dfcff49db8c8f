#pragma once
// Player record kind SavedTime (3): the named timers of the whole game ("MainScene",
// "PlayHouseSene", "OfflineTime", "EventNotice", "Campfire", "ShopRotation", ...): the moment
// last stamped as "MM/dd/yyyy HH:mm:ss" and the seconds left then. The saved rows are the whole
// list: they replace the default rows instead of merging into them.
#include <cstdint>
#include <optional>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_SavedTime {
  int32_t Index = 0;
  std::string CodeName;
  std::optional<std::string> EndTime;
  int32_t SavedTime = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("EndTime", EndTime);
    v("SavedTime", SavedTime);
  }
};

class SavedTimeLoader final : public ReadWriteJsonData<Json_Client_SavedTime, int32_t> {
 public:
  SavedTimeLoader();
  void Overwrite() override;
};
