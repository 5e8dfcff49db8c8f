/*
 * Reads and writes the local page file and checks the names a page wants to use. Load falls back
 * step by step, from the saved file to the default pages to an empty list, so a caller gets a list
 * even when reading throws. Save and a purchase share CreateDump, which keeps the file and the
 * record sent to the server in one format. The two name checks replace a name they cannot confirm
 * with the starting one.
 */
#include "housing/pages/HousingPageStore.h"

#include <exception>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "housing/HousingType.h"
#include "server/ServerManager.h"
#include "state/records/Json_Client_Furniture.h"

std::string HousingPageStore::FilePath() { return Managers::Data().DumpPath + "/Json_Dump_HousingPage.json"; }

RecordList<Json_Client_HousingPage> HousingPageStore::Load() {
  try {
    HousingPageLoader loader;
    // Without a local save the pages are the defaults: the server keeps no page rows to fetch.
    if (!engine::Engine::Get().files.Exists(FilePath())) return loader.ClientLoad();
    return loader.Load();
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[HousingPage] the saved pages cannot be read: ") + e.what());
  }
  // Reached only after the first attempt threw. A second failure gives an empty list, and the
  // popup then shows no entries.
  try {
    HousingPageLoader loader;
    return loader.ClientLoad();
  } catch (const std::exception&) {
    return {};
  }
}

Dump HousingPageStore::CreateDump(const RecordList<Json_Client_HousingPage>& pages) {
  return ServerManager::CreateDump(kKey, RecordRowsToJson(pages));
}

bool HousingPageStore::Save(const RecordList<Json_Client_HousingPage>& pages) {
  const std::string& folder = Managers::Data().DumpPath;
  // An empty DumpPath would put the file at the root of the file system, so nothing is written.
  if (folder.empty()) return false;
  auto& files = engine::Engine::Get().files;
  if (!files.DirectoryExists(folder)) files.CreateDirectory(folder);
  if (files.WriteAllText(FilePath(), engine::json::ToJson(CreateDump(pages).dump))) return true;
  engine::Debug::LogWarning("[HousingPage] Cannot write " + FilePath());
  return false;
}

std::string HousingPageStore::CheckedHouse(const std::string& name) {
  if (name == kDefaultHouse) return name;
  const auto row = DataFinder::Furniture().FindServerFurnitureBy(std::string_view(name));
  const auto owned = DataFinder::Furniture().FindClientFurnitureBy(name, false);
  // Needs both records: the content row proves the name is a house, the client row that the player
  // owns it.
  if (row && row->Category == static_cast<int>(HousingType::House) && owned && owned->Owned) return name;
  engine::Debug::LogWarning("[HousingPage] unknown house : " + name);
  return kDefaultHouse;
}

std::string HousingPageStore::CheckedWallPaper(const std::string& name) {
  if (name == kDefaultWallPaper) return name;
  const auto row = DataFinder::Furniture().FindServerFurnitureBy(std::string_view(name));
  if (row && row->Category == static_cast<int>(HousingType::WallPaper)) return name;
  engine::Debug::LogWarning("[HousingPage] unknown wallpaper : " + name);
  return kDefaultWallPaper;
}
