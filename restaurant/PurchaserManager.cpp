#include "restaurant/PurchaserManager.h"

#include "data/DataFinder.h"
#include "data/handlers/BonusStatHandler.h"

void PurchaserManager::Init() {}

void PurchaserManager::Clear() { PurchaserList.clear(); }

double PurchaserManager::GetSpeed(double speed) const {
  return speed * (1 + DataFinder::BonusStat().GetIncreasePurchaserSpeedBonusStats());
}
