#include "server/ServerManager.h"

#include <array>
#include <utility>

#include "engine/host/Engine.h"

namespace {

struct AuditStore {
  std::vector<AuditLine> lines;
};

constexpr std::array<std::pair<StorableDataType, std::string_view>, 12> kShortKeys = {{
    {StorableDataType::ShopFurnitureSlot, "S_FurnitureSlot"},
    {StorableDataType::PlacementFurniture, "PlaceFurniture"},
    {StorableDataType::ShopCustomizeSlot, "S_CustomizeSlot"},
    {StorableDataType::CookwareDecoMission, "CookDecoMission"},
    {StorableDataType::Information_Upgrade, "InfoUpgrade"},
    {StorableDataType::ResidentHouseFurniture, "RHFurniture"},
    {StorableDataType::ResidentHouseMission, "RHMission"},
    {StorableDataType::EventRelease_Item, "ER_Item"},
    {StorableDataType::EventRelease_Bonus, "ER_Bonus"},
    {StorableDataType::Recipe_Upgrade, "RecipeUpgrade"},
    {StorableDataType::Event_Remodel_Mission, "ER_Mission"},
    {StorableDataType::EventDailyMission, "ED_Mission"},
}};

}  // namespace

std::string ServerManager::GetKeyString(StorableDataType dataType) {
  for (const auto& [type, key] : kShortKeys)
    if (type == dataType) return std::string(key);
  return std::string(StorableDataTypeName(dataType));
}

std::string ServerManager::GetKeyString(std::string_view key) {
  for (const auto& [type, shortKey] : kShortKeys)
    if (shortKey == key) return std::string(StorableDataTypeName(type));
  return std::string(key);
}

// First forms until the save and server roads are built.
void ServerManager::OnDumpSaveToLocalAndServer(StorableDataType, bool) {}
void ServerManager::AllSave() {}
void ServerManager::CompareSave(bool) {}
void ServerManager::OnModelLoad(std::string_view) {}
void ServerManager::OnDumpLoad(std::string_view) {}

void ServerManager::OnLog(std::string type, std::string value, std::string data, bool isDelay) {
  engine::Engine::Get().Service<AuditStore>().lines.push_back(
      {std::move(type), std::move(value), std::move(data), isDelay});
}

const std::vector<AuditLine>& ServerManager::AuditLines() { return engine::Engine::Get().Service<AuditStore>().lines; }
void ServerManager::ClearAuditLines() { engine::Engine::Get().Service<AuditStore>().lines.clear(); }
