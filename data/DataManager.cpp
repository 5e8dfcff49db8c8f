#include "data/DataManager.h"

#include "core/Managers.h"
#include "data/ModelCatalog.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/host/Application.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/platform/DeviceInfo.h"
#include "server/DumpLogic.h"
#include "server/OxtelService.h"
#include "server/ServerManager.h"

namespace {

// How often one full load may ask the server again for a table whose cache file is missing
// (a text that never parses or never gets written would otherwise be requested forever).
constexpr int kMaxModelDownloadAsks = 3;

engine::FileSystem& Files() { return engine::Engine::Get().files; }

// Only keys of the registration table ever reach here, so the name is always a plain file name.
std::string ModelFile(const std::string& modelPath, const ModelTableInfo& table) {
  std::string path = modelPath;
  path += "/Json_Model_";
  path += table.key;
  path += ".json";
  return path;
}

}  // namespace

void DataManager::SetupPath() {
  const std::string& root = engine::Application::persistentDataPath();
  Path = root + "/JsonData";
  ClientPath = root + "/JsonData/Client";
  ModelPath = root + "/JsonData/Model";
  DumpPath = root + "/JsonData/Dump";
  auto& files = Files();
  if (!files.DirectoryExists(Path)) files.CreateDirectory(Path);
  if (!files.DirectoryExists(ClientPath)) files.CreateDirectory(ClientPath);
}

void DataManager::InitComplete() {
  ClearRecordCompletionFlags();
  for (const auto& table : ModelCatalog::Tables()) this->*table.flag = false;
  modelDownloadAsks_.clear();
}

bool DataManager::HasModelKey(std::string_view key) const { return ModelCatalog::Find(key) != nullptr; }

bool DataManager::SaveModelList() { return SaveModelList(OxtelService::ModelLists); }

bool DataManager::SaveModelList(const std::vector<ModelList>& list) {
  if (ModelPath.empty()) return false;
  const std::string path = ModelPath + "/Json_ModelList.json";
  if (Files().WriteAllText(path, engine::json::ToJson(list))) return true;
  engine::Debug::LogError("Cannot write " + path);
  return false;
}

bool DataManager::SaveModelData(std::string_view key, std::string_view modeldata, bool* written) {
  if (written) *written = false;
  const ModelTableInfo* table = ModelCatalog::Find(key);
  if (!table) return true;
  std::optional<std::string> rows = table->normalize(modeldata);
  if (!rows) return true;  // an unreadable download leaves any older cache file in place
  if (ModelPath.empty()) return false;
  const std::string path = ModelFile(ModelPath, *table);
  if (Files().WriteAllText(path, *rows)) {
    if (written) *written = true;
    return true;
  }
  engine::Debug::LogError("Cannot write " + path);
  return false;
}

void DataManager::LocalModelLoad(std::string_view key) {
  const ModelTableInfo* table = ModelCatalog::Find(key);
  if (!table) return;
  std::optional<std::string> text;
  if (!ModelPath.empty()) text = Files().ReadAllText(ModelFile(ModelPath, *table));
  if (text && table->bind(*this, *text)) {
    this->*table->flag = true;
    return;
  }
  // An unreadable cache file counts as none: the table is downloaded again (the list and the
  // flag stay as they are until a readable copy is bound).
  if (!text) engine::Debug::Log("File Not Exists Model : " + std::string(table->key));
  else engine::Debug::LogWarning("[Model] Unreadable Cache : " + std::string(table->key));
  ServerManager* server = Managers::Server();
  if (!server) return;
  auto ask = modelDownloadAsks_.find(table->key);
  if (ask == modelDownloadAsks_.end()) ask = modelDownloadAsks_.emplace(std::string(table->key), 0).first;
  if (ask->second >= kMaxModelDownloadAsks) {
    engine::Debug::LogWarning("[Model] Download Limit : " + std::string(table->key));
    return;
  }
  ++ask->second;
  server->OnModelLoad(table->key);
}

bool DataManager::CheckLoadModelComplete() const {
  bool complete = true;
  for (const auto& flag : ModelCatalog::FlagOrder()) {
    if (this->*flag.flag) continue;
    engine::Debug::Log("[Model] False : [ " + std::string(flag.name) + " ]");
    complete = false;
  }
  return complete;
}

void DataManager::Load() {
  if (CheckLoadModelComplete()) return;
  DumpLogic::ModelList();
}

void DataManager::SetupLanguage() {
  Json_Client_Player* player = PlayerData();
  if (!player) return;
  if (player->Language == "Unknown") {
    TranslateHandler::TranslateLanguage(engine::platform::DeviceInfo::SystemLanguage());
    return;
  }
  for (const auto& language : TranslateHandler::Languages())
    if (player->Language == language.code) {
      TranslateHandler::TranslateLanguage(language.deviceName);
      return;
    }
}
