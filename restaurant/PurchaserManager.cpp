/*
 * Draws the next guests for the bus and answers the caps and speeds from the bonus stats. Both
 * draws follow one path: gather the candidates in a local list, return null when it is empty, pick
 * one uniformly, fetch it from the pool and initialise it. Init must have run before
 * GetVisitablePurchaser can find a kind; the celebrity draw starts from the player's records
 * instead. Neither draw adds its pick to PurchaserList or CelebList.
 */
#include "restaurant/PurchaserManager.h"

#include <algorithm>
#include <string>

#include "core/Managers.h"
#include "core/PoolManager.h"
#include "core/utils/EnumUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/BonusStatHandler.h"
#include "data/handlers/GuestDataHandler.h"
#include "engine/random/Random.h"
#include "restaurant/guests/CelebController.h"
#include "restaurant/guests/PurchaserController.h"
#include "state/GameManager.h"

void PurchaserManager::Init() {
  _purchaserTypeList.clear();
  for (const auto& entry : Murkhollow::Utils::EnumNames<PurchaserType>::values)
    _purchaserTypeList.push_back(static_cast<PurchaserType>(entry.second));
  _celebTypeList.clear();
  for (const auto& entry : Murkhollow::Utils::EnumNames<CelebType>::values)
    _celebTypeList.push_back(static_cast<CelebType>(entry.second));
}

void PurchaserManager::Clear() {
  PurchaserList.clear();
  CelebList.clear();
}

// The list's size would be too high, since a destroyed guest can leave an empty handle behind.
int PurchaserManager::PresentCount() const {
  return static_cast<int>(std::count_if(PurchaserList.begin(), PurchaserList.end(),
                                        [](const engine::Handle<PurchaserController>& p) { return p.Get() != nullptr; }));
}

int PurchaserManager::PurchaserMaxCount() const { return DataFinder::BonusStat().GetPurchaserMaxCount(); }

int PurchaserManager::GetBusCapacity() const {
  return kBaseBusCapacity + DataFinder::BonusStat().GetIncreaseBusCapacityBonusStats();
}

// The bonus is a fraction: with 0.2, a speed of 2 becomes 2.4.
double PurchaserManager::GetSpeed(double speed) const {
  return speed * (1 + DataFinder::BonusStat().GetIncreasePurchaserSpeedBonusStats());
}

PurchaserController* PurchaserManager::GetVisitablePurchaser() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Without player data the level is 0, so rows that require level 1 or more drop out.
  const int level = player ? player->Level : 0;
  GuestDataHandler& guests = DataFinder::Guest();
  std::vector<std::pair<PurchaserType, Json_Model_Purchaser>> kinds;
  for (const PurchaserType type : _purchaserTypeList) {
    Json_Model_Purchaser row = guests.FindPurchaserBy(PurchaserTypeName(type));
    // A kind without a row never visits.
    if (row.CodeName.empty() || row.ReqLevel > level) continue;
    kinds.emplace_back(type, std::move(row));
  }
  if (kinds.empty()) return nullptr;
  // Range excludes its upper bound, so the index stays inside the list.
  const auto& [type, row] = kinds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))];
  PurchaserController* guest = Managers::Pool().GetPurchaser(type);
  if (!guest) return nullptr;
  // The row goes in before Init, so that Init can already use it.
  guest->SetData(row);
  guest->Init();
  return guest;
}

CelebController* PurchaserManager::GetVisitableCeleb() {
  GuestDataHandler& guests = DataFinder::Guest();
  std::vector<CelebType> kinds;
  for (const auto& record : Managers::Data().Client_GuestCelebList) {
    if (!record || !record->Celeb_Get) continue;
    const Json_Model_Guest_Celeb row = guests.FindModelCelebBy(record->Index);
    // Presence is matched by name, and handles whose celebrity is gone do not block a new visit.
    const bool present = std::any_of(CelebList.begin(), CelebList.end(), [&row](const auto& c) {
      const CelebController* celeb = c.Get();
      return celeb && celeb->CharacterName == row.CodeName;
    });
    if (present) continue;
    // A CodeName that matches no CelebType member is left out of the draw.
    if (const auto type = Murkhollow::Utils::EnumUtility::FindMember<CelebType>(row.CodeName)) kinds.push_back(*type);
  }
  if (kinds.empty()) return nullptr;
  const CelebType type = kinds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))];
  CelebController* celeb = Managers::Pool().GetCeleb(type);
  if (!celeb) return nullptr;
  celeb->Init();
  return celeb;
}

// Level 4 gives 2 * 4 + 2 = 10; without a player record the level counts as 0 and the result is 2.
int PurchaserManager::GetCelebExp(const Json_Model_Guest_Celeb& model) const {
  const auto record = DataFinder::Guest().FindClientCelebIdxBy(model.Index);
  return 2 * (record ? record->Celeb_Lv : 0) + 2;
}

void PurchaserManager::PassReward_GainCeleb(int id) { Managers::Game().GainCeleb(id); }
