#include "housing/ResidentManager.h"

#include <vector>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/random/Random.h"
#include "state/records/Json_Client_Player.h"

void ResidentManager::Clear() {}

// ---- Applicants

std::string ResidentManager::GetVisitableResidentName() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return {};
  std::vector<std::pair<std::string, std::shared_ptr<Json_Client_Resident>>> candidates;
  for (const auto& model : Managers::Data().Model_ResidentList) {
    if (model.ReqLevel > player->Level) continue;
    auto record = DataFinder::Resident().FindClientResidentBy(model.CodeName);
    if (record && record->Status == static_cast<int32_t>(ResidentStatus::Visitable))
      candidates.emplace_back(model.CodeName, std::move(record));
  }
  if (candidates.empty()) return {};
  auto& picked = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  picked.second->SetStatus(ResidentStatus::InWaitingRoom);
  return picked.first;
}
