#pragma once
// The guests present in the town and their walking speed. The scene's bus stop sets itself as
// BusStation when it is created. Clear (scene change) empties the list of present guests.
#include <vector>

#include "engine/core/Object.h"

class BusStation;
class PurchaserController;

class PurchaserManager {
 public:
  std::vector<engine::Handle<PurchaserController>> PurchaserList;
  engine::Handle<::BusStation> BusStation;

  void Init();
  void Clear();
  // The table speed raised by the guest speed bonus.
  double GetSpeed(double speed) const;
};
