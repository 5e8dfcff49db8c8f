#pragma once
// The guests present in the town: ordinary guests and celebrities (PurchaserList), and the
// celebrities among them (CelebList). It answers the guest cap, the bus's seats and the guests'
// walking speed from the bonus stats, and chooses the next ordinary guest and celebrity for the
// bus. The scene's bus stop sets itself as BusStation when it is created. Clear (scene change)
// empties both lists.
#include <vector>

#include "data/model/Json_Model_Guest_Celeb.h"
#include "engine/core/Object.h"
#include "restaurant/guests/CelebType.h"
#include "restaurant/guests/PurchaserType.h"

class BusStation;
class CelebController;
class PurchaserController;

class PurchaserManager {
 public:
  static constexpr int kBaseBusCapacity = 3;

  std::vector<engine::Handle<PurchaserController>> PurchaserList;
  std::vector<engine::Handle<CelebController>> CelebList;
  engine::Handle<::BusStation> BusStation;

  // Fills the lists of guest kinds and celebrity kinds.
  void Init();
  void Clear();

  // The guests present (entries whose object is gone are not counted).
  int PresentCount() const;
  // The guest cap.
  int PurchaserMaxCount() const;
  int BusCapacity() const { return GetBusCapacity(); }
  // 3 plus the bus-capacity bonus.
  int GetBusCapacity() const;
  // The table speed raised by the guest speed bonus.
  double GetSpeed(double speed) const;

  // A guest of a kind the player's level reaches, drawn uniformly, taken from the pool with its
  // row set and initialised; null when no kind qualifies.
  PurchaserController* GetVisitablePurchaser();
  // An unlocked celebrity not present in the town, drawn uniformly, taken from the pool and
  // initialised; null when there is none.
  CelebController* GetVisitableCeleb();
  // 2 x the player's level of that celebrity + 2.
  int GetCelebExp(const Json_Model_Guest_Celeb& model) const;
  void PassReward_GainCeleb(int id);

  const std::vector<PurchaserType>& PurchaserTypes() const { return _purchaserTypeList; }
  const std::vector<CelebType>& CelebTypes() const { return _celebTypeList; }

 private:
  std::vector<PurchaserType> _purchaserTypeList;
  std::vector<CelebType> _celebTypeList;
};
