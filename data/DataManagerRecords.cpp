// The record side of the store: the sixty player-record lists bound from their kinds' loaders,
// the completion flags the boot polls, and the single save entry.
#include <array>
#include <exception>
#include <string>
#include <utility>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "server/OxtelService.h"
#include "server/ServerManager.h"
#include "state/records/RecordCatalog.h"

namespace {

// Kinds whose completion flag is not named after the kind.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> LoadCompleteFieldSuffixOverrides = {{
    {"WearingCostume", "CustomizeData"},
    {"Information_Upgrade", "InformationUpgrade"},
    {"Guest_Celeb", "GuestCeleb"},
    {"Cookware_Skin", "CookwareSkin"},
    {"Collect_Friend", "FriendEncyc"},
    {"Recipe_Upgrade", "RecipeUpgrade"},
}};

// Turns a kind name into the ending of its flag name: "Cookware_Skin" gives "CookwareSkin", while
// "Resident" is not in the table and comes back unchanged. In that second case the result views
// the caller's own text, which must outlive it.
std::string_view LoadCompleteSuffix(std::string_view kindName) {
  for (const auto& [kind, suffix] : LoadCompleteFieldSuffixOverrides)
    if (kind == kindName) return suffix;
  return kindName;
}

// A version-table write that failed waits for one retry; later saves need not schedule another.
struct DumpListRetry {
  // True from the scheduling of a retry until its callback starts.
  bool pending = false;
};

}  // namespace

const RecordKindInfo* DataManager::GetClientType(std::string_view logicalKey) {
  return RecordCatalog::FindByName(logicalKey);
}

// The list keeps ownership; the pointer is good only as long as the record stays in it.
Json_Client_Player* DataManager::PlayerData() const {
  return Client_PlayerList.empty() ? nullptr : Client_PlayerList.front().get();
}
Json_Client_SalesmanSlot* DataManager::SalesmanData() const {
  return Client_SalesmanSlotList.empty() ? nullptr : Client_SalesmanSlotList.front().get();
}
Json_Client_Campfire* DataManager::CampfireData() const {
  return Client_CampfireList.empty() ? nullptr : Client_CampfireList.front().get();
}

// Loads one kind again from its key. Nothing happens while a static table is still missing, for an
// unknown kind, or when the loader throws. When the loader returns false, the list is saved back
// at once.
void DataManager::DumpLoad(std::string_view key) {
  if (!CheckLoadModelComplete()) return;
  const std::string kindName = ServerManager::GetKeyString(key);
  const RecordKindInfo* info = GetClientType(kindName);
  if (!info) return;
  bool sameNumber = true;
  try {
    sameNumber = info->load(*this);
  } catch (const std::exception&) {
    return;
  }
  if (!sameNumber) Save(info->kind, false);
}

// The list is loaded before the flag goes up, so that code polling the flags does not see the kind
// as finished ahead of its load.
void DataManager::DumpAdd(std::string_view key) {
  DumpLoad(key);
  ChangeLoadComplete(key, true);
}

void DataManager::FirstDumpLoad() {
  for (const auto& info : RecordCatalog::Kinds()) FirstDumpLoadSingle(info.kind);
}

// Unlike DumpLoad, this neither waits for the static tables nor saves. A loader that throws leaves
// the flag of its kind false, and FirstDumpLoad goes on with the next kind.
void DataManager::FirstDumpLoadSingle(StorableDataType dataType) {
  const RecordKindInfo& info = RecordCatalog::Get(dataType);
  try {
    info.load(*this);
  } catch (const std::exception&) {
    return;
  }
  ChangeLoadComplete(ServerManager::GetKeyString(dataType), false);
}

// Works by name: kind "Guest_Celeb" gives suffix "GuestCeleb" and flag "LoadComplete_GuestCeleb".
// A name without a flag in the catalog raises nothing and reports nothing.
void DataManager::ChangeLoadComplete(std::string_view key, bool isSave) {
  const std::string kindName = ServerManager::GetKeyString(key);
  const std::string flagName = "LoadComplete_" + std::string(LoadCompleteSuffix(kindName));
  if (const RecordKindInfo* info = RecordCatalog::FindByFlagName(flagName)) this->*(info->flag) = true;
  if (isSave) {
    // Parsed from the kind name, not from the suffix, because the overrides apply to flag names
    // alone.
    if (auto kind = ParseStorableDataType(kindName)) Save(*kind, false);
  }
}

// Goes on after the first false flag so that the log names every kind still missing.
bool DataManager::CheckLoadDumpComplete() const {
  bool complete = true;
  for (const auto& info : RecordCatalog::Kinds()) {
    if (!(this->*(info.flag))) {
      engine::Debug::Log("!!! Dump False : [ " + std::string(info.flagName) + " ]");
      complete = false;
    }
  }
  return complete;
}

void DataManager::DumpReset(bool isServerUpload) {
  for (const auto& info : RecordCatalog::Kinds()) DumpResetSingle(info.kind);
  // Asked for once, after the loop, so that the server comparison starts from the fully reset
  // state.
  if (isServerUpload) {
    if (ServerManager* server = Managers::Server()) server->CompareSave(false);
  }
}

void DataManager::DumpResetSingle(StorableDataType dataType) {
  const RecordKindInfo& info = RecordCatalog::Get(dataType);
  try {
    info.reset(*this);
  } catch (const std::exception&) {
    // A kind whose reset throws is not saved; DumpReset still handles the others.
    return;
  }
  Save(dataType, false);
}

std::string DataManager::ListToJsonString(StorableDataType dataType) const {
  // A value cast from an integer may lie outside the enum; it gives an empty string instead of
  // reaching the catalog.
  const int value = static_cast<int>(dataType);
  if (value < 0 || value >= kStorableDataTypeCount) return {};
  return RecordCatalog::Get(dataType).toJson(*this);
}

void DataManager::Save(StorableDataType dataType, bool isServer) {
  if (ServerManager* server = Managers::Server()) server->OnDumpSaveToLocalAndServer(dataType, isServer);
}

void DataManager::AllSave() {
  ServerManager* server = Managers::Server();
  if (!server) return;
  for (const auto& info : RecordCatalog::Kinds()) server->OnDumpSaveToLocalAndServer(info.kind, false);
}

namespace {

// Builds one JSON object with each version as a string: keys a and b with versions 1 and 2 give
// {"a":"1","b":"2"}.
std::string DumpListText() {
  engine::json::Out out;
  out.BeginObject();
  for (const auto& [key, version] : OxtelService::DumpLists) {
    out.Key(key);
    out.String(version);
  }
  out.EndObject();
  return out.Take();
}

}  // namespace

// A failed write is tried once more after 0.1 seconds. If that fails too, a warning is logged and
// the table waits for the next call.
void DataManager::SaveDumpList() {
  if (DumpPath.empty()) return;  // the store's folders are not set yet
  const std::string path = DumpPath + "/Json_DumpList.json";
  if (engine::Engine::Get().files.WriteAllText(path, DumpListText())) return;
  auto& retry = engine::Engine::Get().Service<DumpListRetry>();
  if (retry.pending) return;
  retry.pending = true;
  // The retry writes the table as it is then, so a table saved meanwhile is never set back.
  DeferredCallHelper::DelayCallBack(
      0.1f,
      [path] {
        // Cleared before the write, so a later failed save can schedule a retry of its own
        // whatever the outcome here.
        engine::Engine::Get().Service<DumpListRetry>().pending = false;
        if (!engine::Engine::Get().files.WriteAllText(path, DumpListText()))
          engine::Debug::LogWarning("!!! File Using dont save list");
      },
      false);
}

void DataManager::EquipProfileImage(std::string_view codeName, int type) {
  const GeneralDataHandler general;
  // The image to wear must exist (static row and record); otherwise nothing changes.
  const Json_Model_ProfileImage target = general.FindModelProfileImageBy(codeName);
  // The lookup returns a row by value, so a miss shows as a CodeName other than the one asked for.
  if (target.CodeName != codeName) return;
  auto record = general.FindClientProfileImageBy(target.Index);
  if (!record || record->Index != target.Index) return;
  for (const auto& image : Client_ProfileImageList)
    if (image && general.FindModelProfileImageBy(image->Index).Type == type) image->Using = false;
  // Set after the loop, which may just have cleared Using on this same record.
  record->Using = true;
  Save(StorableDataType::ProfileImage, false);
}

void DataManager::UpdateDeliverySlotData() {
  if (Managers::Instance()) Managers::UI().SendToOpenPopup("Delivery", "PurchasedDeliverySlot");
}

void DataManager::ShowReward(const std::vector<RewardData>& rewardList) {
  if (!Managers::Instance()) return;
  Managers::UI().ShowPopupWith("MailReward", rewardList);
}

// Lowers the flags only; the lists keep their records.
void DataManager::ClearRecordCompletionFlags() {
  for (const auto& info : RecordCatalog::Kinds()) this->*(info.flag) = false;
}

int DataManager::PlayerFramerate() const {
  const Json_Client_Player* player = PlayerData();
  return player ? player->Framerate : 60;
}
