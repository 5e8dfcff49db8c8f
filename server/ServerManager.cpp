#include "server/ServerManager.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "server/OxtelService.h"
#include "server/ServerTime.h"
#include "state/Compression.h"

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

// The local save road's memory per host: the last version given to each key, and how many saves
// of each key have started (a retry only writes while no later save of its kind has started).
struct LocalSaveState {
  std::map<std::string, int64_t, std::less<>> lastVersion;
  std::map<std::string, uint64_t, std::less<>> saves;
};

LocalSaveState& SaveState() { return engine::Engine::Get().Service<LocalSaveState>(); }

bool IsCompressedSave(StorableDataType type) {
  return type == StorableDataType::Furniture || type == StorableDataType::Customize ||
         type == StorableDataType::PlacementFurniture;
}

int64_t DeviceUnixSeconds() { return engine::Engine::Get().clock.Now().ToUnixSeconds(); }

// The version of a new save of key: unix seconds of the device clock for the compressed kinds and
// of the game clock for the others (the previous version while the game clock has no time). A
// kind's version never goes down: a clock that went back gives the last version + 1.
int64_t NextVersion(const std::string& key, bool compressed) {
  std::optional<int64_t> last;
  if (auto it = OxtelService::DumpLists.find(key); it != OxtelService::DumpLists.end())
    if (auto v = engine::text::ParseInt(it->second)) last = *v;
  auto& state = SaveState();
  if (auto it = state.lastVersion.find(key); it != state.lastVersion.end())
    last = last ? std::max(*last, it->second) : it->second;

  int64_t version = compressed ? DeviceUnixSeconds() : ServerTime::Now().ToUnixSeconds();
  if (!compressed && version < 0) version = last ? *last : DeviceUnixSeconds();
  if (last && version < *last) version = *last + 1;
  state.lastVersion[key] = version;
  return version;
}

// The version table names only versions whose dump file is written.
void CommitVersion(const std::string& key, int64_t version) {
  OxtelService::DumpLists[key] = engine::text::FormatInt(version);
  Managers::Data().SaveDumpList();
}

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

void ServerManager::OnDumpSaveToLocalAndServer(StorableDataType dataType, bool isServer) {
  DataManager& data = Managers::Data();
  // Before the store's folders are set there is nowhere to save to.
  if (data.DumpPath.empty()) return;
  const bool compressed = IsCompressedSave(dataType);
  const std::string key = GetKeyString(dataType);
  const int64_t version = NextVersion(key, compressed);
  std::string json = data.ListToJsonString(dataType);
  if (compressed) json = Compression::CCompress(json);
  const std::vector<DumpData> dump{DumpData(version, key, std::move(json))};
  const std::string text = engine::json::ToJson(dump);

  auto& files = engine::Engine::Get().files;
  if (!files.DirectoryExists(data.DumpPath)) files.CreateDirectory(data.DumpPath);
  const std::string path = data.DumpPath + "/Json_Dump_" + std::string(StorableDataTypeName(dataType)) + ".json";
  const uint64_t save = ++SaveState().saves[key];
  if (files.WriteAllText(path, text)) {
    CommitVersion(key, version);
  } else {
    DeferredCallHelper::DelayCallBack(
        0.05f,
        [key, path, text, version, save] {
          // A later save of the kind has written (or will retry) newer rows: this one is stale.
          if (SaveState().saves[key] != save) return;
          if (engine::Engine::Get().files.WriteAllText(path, text)) CommitVersion(key, version);
          else engine::Debug::LogWarning("!!! File Using dont save list");
        },
        true);
  }
  // The upload at once (isServer) comes with the protocol step.
  (void)isServer;
}

Dump ServerManager::CreateDump(std::string key, std::string jsondata) {
  Dump dump;
  dump.dump.emplace_back(DeviceUnixSeconds(), std::move(key), std::move(jsondata));
  return dump;
}

// First forms until the server road is built.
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
