#include "server/ServerManager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/math/BigNumber.h"
#include "engine/time/DateTime.h"
#include "engine/text/Format.h"
#include "missions/MissionManager.h"
#include "server/DumpLogic.h"
#include "server/OxtelService.h"
#include "server/PlayerLogic.h"
#include "server/ServerTime.h"
#include "server/http/HttpManager.h"
#include "state/Compression.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/RecordCatalog.h"

namespace {

struct AuditStore {
  std::vector<AuditLine> lines;
};

constexpr std::array<std::pair<StorableDataType, std::string_view>, 12> _shortKeyByType = {{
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

constexpr std::string_view kFriendEncyc = "FriendEncyc";
constexpr float kResaveDelay = 0.2f;

// The local save road's memory per host: the last version given to each key, and how many saves
// of each key have started (a retry only writes while no later save of its kind has started).
struct LocalSaveState {
  std::map<std::string, int64_t, std::less<>> lastVersion;
  std::map<std::string, uint64_t, std::less<>> saves;
  // Keys whose last dump-file write failed; the failure is logged once until a write succeeds.
  std::set<std::string, std::less<>> failing;
};

LocalSaveState& SaveState() { return engine::Engine::Get().Service<LocalSaveState>(); }

// What the server is known to hold, per key.
struct ServerCopy {
  int64_t version = 0;
  std::optional<uint64_t> hash;  // of the rows' plain JSON, when known
};
struct ServerCopies {
  std::map<std::string, ServerCopy, std::less<>> keys;
};

ServerCopies& Copies() { return engine::Engine::Get().Service<ServerCopies>(); }


int64_t DeviceUnixSeconds() { return engine::Engine::Get().clock.Now().ToUnixSeconds(); }

std::optional<int64_t> TableVersion(std::string_view key) {
  auto it = OxtelService::DumpLists.find(std::string(key));
  if (it == OxtelService::DumpLists.end()) return std::nullopt;
  return engine::text::ParseInt(it->second);
}

// A version a record can carry: a moment of the calendar in unix seconds. One beyond its last
// second (a damaged table, a server copy from before the bound) is ignored, never counted up from.
std::optional<int64_t> CalendarVersion(std::optional<int64_t> version) {
  if (version && *version > engine::DateTime::kMaxUnixSeconds) return std::nullopt;
  return version;
}

// The highest version known for key: the version table, the last local save and the server.
std::optional<int64_t> LastKnownVersion(std::string_view key) {
  std::optional<int64_t> last = CalendarVersion(TableVersion(key));
  auto raise = [&last](int64_t v) { last = last ? std::max(*last, v) : v; };
  auto& state = SaveState();
  if (auto it = state.lastVersion.find(key); it != state.lastVersion.end()) raise(it->second);
  if (auto v = CalendarVersion(ServerManager::KnownServerVersion(key))) raise(*v);
  return last;
}

// The version of a new save of key: unix seconds of the device clock for the compressed kinds and
// of the game clock for the others (the previous version while the game clock has no time). A
// kind's version only goes up: a save in the second of the last one, or after a clock that went
// back, gives the last version + 1, so two copies sent in one second never share a version.
int64_t NextVersion(const std::string& key, bool compressed) {
  const std::optional<int64_t> last = LastKnownVersion(key);
  int64_t version = compressed ? DeviceUnixSeconds() : ServerTime::Now().ToUnixSeconds();
  if (!compressed && version < 0) version = last ? *last : DeviceUnixSeconds();
  else if (last && version <= *last) version = *last + 1;
  // A save in the same second as a copy the server already took must still read as newer.
  if (auto held = CalendarVersion(ServerManager::KnownServerVersion(key)); held && version <= *held) version = *held + 1;
  SaveState().lastVersion[key] = version;
  return version;
}

// The version table names only versions whose dump file is written.
void CommitVersion(const std::string& key, int64_t version) {
  OxtelService::DumpLists[key] = engine::text::FormatInt(version);
  Managers::Data().SaveDumpList();
}


// Writes the kind's dump file (one DumpData) and then its version-table entry; a failed write is
// tried once more 0.05 s later, unless a later save of the kind has started meanwhile.
void WriteDumpFile(StorableDataType dataType, const std::string& key, int64_t version, std::string data) {
  const std::vector<DumpData> dump{DumpData(version, key, std::move(data))};
  const std::string text = engine::json::ToJson(dump);
  auto& files = engine::Engine::Get().files;
  const std::string& folder = Managers::Data().DumpPath;
  if (!files.DirectoryExists(folder)) files.CreateDirectory(folder);
  const std::string path = ServerManager::DumpFilePath(dataType);
  const uint64_t save = ++SaveState().saves[key];
  if (files.WriteAllText(path, text)) {
    SaveState().failing.erase(key);
    CommitVersion(key, version);
    return;
  }
  if (SaveState().failing.insert(key).second) engine::Debug::LogWarning("[DumpSave] Cannot write " + path);
  DeferredCallHelper::DelayCallBack(
      0.05f,
      [key, path, text, version, save] {
        // A later save of the kind has written (or will retry) newer rows: this one is stale.
        if (SaveState().saves[key] != save) return;
        if (engine::Engine::Get().files.WriteAllText(path, text)) {
          SaveState().failing.erase(key);
          CommitVersion(key, version);
        } else {
          engine::Debug::LogWarning("!!! File Using dont save list");
        }
      },
      true);
}

std::string SkipUnknownKeyWarning(const std::string& name) {
  return "[SaveData] Skip unknown dump key '" + name + "' (likely not used in this client version)";
}

// One record of a batch upload and the hash of its plain rows.
struct UploadEntry {
  DumpData record;
  uint64_t hash = 0;
};

UploadEntry MakeUploadEntry(StorableDataType kind) {
  const std::string plain = Managers::Data().ListToJsonString(kind);
  UploadEntry e;
  e.hash = ServerManager::ContentHash(plain);
  e.record = ServerManager::GetDumpData(kind);
  return e;
}

// Uploads the entries; once the server has taken them they count as its copy.
void Upload(std::vector<UploadEntry> entries) {
  std::vector<DumpData> list;
  list.reserve(entries.size());
  std::vector<std::pair<std::string, std::pair<int64_t, uint64_t>>> accepted;
  for (auto& e : entries) {
    accepted.push_back({e.record.key, {e.record.version, e.hash}});
    list.push_back(std::move(e.record));
  }
  DumpLogic::DumpSave(list, [accepted = std::move(accepted)] {
    for (const auto& [key, vh] : accepted) ServerManager::NoteServerCopy(key, vh.first, vh.second);
  });
}

// Whether the kind of key has changed since the server's last known copy.
bool ChangedSinceServerCopy(const std::string& key, int64_t localVersion) {
  auto& copies = Copies().keys;
  auto it = copies.find(key);
  if (it == copies.end()) return true;
  if (localVersion <= it->second.version) return false;
  if (!it->second.hash) return true;
  auto kind = ParseStorableDataType(ServerManager::GetKeyString(key));
  if (!kind) return true;
  return ServerManager::ContentHash(Managers::Data().ListToJsonString(*kind)) != *it->second.hash;
}

// Local re-saves 0.2 s after a batch upload (touches not blocked).
void ScheduleResaves(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    DeferredCallHelper::DelayCallBack(
        kResaveDelay,
        [key] {
          const std::string name = ServerManager::GetKeyString(key);
          if (auto kind = ParseStorableDataType(name)) Managers::Data().Save(*kind, false);
          else engine::Debug::LogWarning(SkipUnknownKeyWarning(name));
        },
        false);
  }
}

void ReloadTitle() {
  if (!Managers::Instance()) return;
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::Title, InkSprite::Pattern_14, nullptr,
                                             nullptr);
}

// ---- records handed back by a reply

// Replaces a kind's list by rows parsed from text; false (list unchanged) when they cannot be read.
template <auto Member>
bool ReplaceList(ClientRecords& records, std::string_view text) {
  using List = std::remove_reference_t<decltype(records.*Member)>;
  using Row = typename List::value_type::element_type;
  try {
    records.*Member = ParseRecordRows<Row>(text);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

using ListReplacer = bool (*)(ClientRecords&, std::string_view);

// In StorableDataType order.
constexpr std::array<ListReplacer, kStorableDataTypeCount> kListReplacers = {
    &ReplaceList<&ClientRecords::Client_PlayerList>,
    &ReplaceList<&ClientRecords::Client_PlayerInventoryList>,
    &ReplaceList<&ClientRecords::Client_ShopFurnitureSlotList>,
    &ReplaceList<&ClientRecords::Client_SavedTimeList>,
    &ReplaceList<&ClientRecords::Client_ResidentList>,
    &ReplaceList<&ClientRecords::Client_FurnitureList>,
    &ReplaceList<&ClientRecords::Client_CustomizeList>,
    &ReplaceList<&ClientRecords::Client_PlacementFurnitureList>,
    &ReplaceList<&ClientRecords::Client_DailyMissionList>,
    &ReplaceList<&ClientRecords::Client_PlacementAreaList>,
    &ReplaceList<&ClientRecords::Client_ShopCustomizeSlotList>,
    &ReplaceList<&ClientRecords::Client_CustomizeSlotList>,
    &ReplaceList<&ClientRecords::Client_CustomizeDataList>,
    &ReplaceList<&ClientRecords::Client_TutorialList>,
    &ReplaceList<&ClientRecords::Client_LevelUpBonusList>,
    &ReplaceList<&ClientRecords::Client_CookwareList>,
    &ReplaceList<&ClientRecords::Client_FairyList>,
    &ReplaceList<&ClientRecords::Client_ProfileImageList>,
    &ReplaceList<&ClientRecords::Client_LevelUpMissionList>,
    &ReplaceList<&ClientRecords::Client_CookwareDecoMissionList>,
    &ReplaceList<&ClientRecords::Client_ResidentSlotList>,
    &ReplaceList<&ClientRecords::Client_DeliveryList>,
    &ReplaceList<&ClientRecords::Client_InformationUpgradeList>,
    &ReplaceList<&ClientRecords::Client_GuestCelebList>,
    &ReplaceList<&ClientRecords::Client_ResidentHouseFurnitureList>,
    &ReplaceList<&ClientRecords::Client_ResidentHouseMissionList>,
    &ReplaceList<&ClientRecords::Client_PassMissionList>,
    &ReplaceList<&ClientRecords::Client_SpecialDecoList>,
    &ReplaceList<&ClientRecords::Client_PassrewardList>,
    &ReplaceList<&ClientRecords::Client_ResidentRewardList>,
    &ReplaceList<&ClientRecords::Client_CookwareSkinList>,
    &ReplaceList<&ClientRecords::Client_AchievementList>,
    &ReplaceList<&ClientRecords::Client_FriendEncycList>,
    &ReplaceList<&ClientRecords::Client_ShopSpecialSaleList>,
    &ReplaceList<&ClientRecords::Client_SalesmanSlotList>,
    &ReplaceList<&ClientRecords::Client_ShopPackageList>,
    &ReplaceList<&ClientRecords::Client_CampfireList>,
    &ReplaceList<&ClientRecords::Client_GuideMissionList>,
    &ReplaceList<&ClientRecords::Client_TutorialLogList>,
    &ReplaceList<&ClientRecords::Client_Cookware_PassList>,
    &ReplaceList<&ClientRecords::Client_Level_PassList>,
    &ReplaceList<&ClientRecords::Client_MergeBoard>,
    &ReplaceList<&ClientRecords::Client_MergeMission>,
    &ReplaceList<&ClientRecords::Client_MergeItemLog>,
    &ReplaceList<&ClientRecords::Client_MergeShopList>,
    &ReplaceList<&ClientRecords::Client_DecoPoint_Reward>,
    &ReplaceList<&ClientRecords::Client_Attendance>,
    &ReplaceList<&ClientRecords::Client_EventRelease_Item>,
    &ReplaceList<&ClientRecords::Client_EventRelease_Bonus>,
    &ReplaceList<&ClientRecords::Client_SeasonPassList>,
    &ReplaceList<&ClientRecords::Client_TokenEventList>,
    &ReplaceList<&ClientRecords::Client_EventPackageList>,
    &ReplaceList<&ClientRecords::Client_RemodelingList>,
    &ReplaceList<&ClientRecords::Client_RecipeUpgradeList>,
    &ReplaceList<&ClientRecords::Client_EventAttendList>,
    &ReplaceList<&ClientRecords::Client_Event_Remodel_MissionList>,
    &ReplaceList<&ClientRecords::Client_IAPSpecialPackList>,
    &ReplaceList<&ClientRecords::Client_EventDailyMissionList>,
    &ReplaceList<&ClientRecords::Client_MergeInventoryList>,
    &ReplaceList<&ClientRecords::Client_EventMergeDataList>,
};

// Server key back to the kind's name, for the short keys; built once from _shortKeyByType.
const std::map<std::string_view, std::string_view>& _shortKeyToLogicalKey() {
  static const std::map<std::string_view, std::string_view> kMap = [] {
    std::map<std::string_view, std::string_view> m;
    for (const auto& [type, key] : _shortKeyByType) m.emplace(key, StorableDataTypeName(type));
    return m;
  }();
  return kMap;
}

// Furniture and costume data handed back by a reply is compressed unless it is plain rows.
std::string DecompressUnlessRows(std::string rawData) {
  if (rawData.find("CodeName") != std::string::npos) return rawData;
  try {
    return Compression::DeCompression(rawData);
  } catch (const std::exception&) {
    return {};  // unreadable: the record is skipped
  }
}

// The text transformation of a handed-back record before it is read, by server key.
struct DumpPreProcessor {
  std::string_view key;
  std::string (*process)(std::string rawData);
};
constexpr std::array<DumpPreProcessor, 2> _dumpPreProcessors = {{
    {"Furniture", &DecompressUnlessRows},
    {"Customize", &DecompressUnlessRows},
}};

// The action after a handed-back record has been applied, by server key.
struct DumpPostAction {
  std::string_view key;
  void (*action)();
};
constexpr std::array<DumpPostAction, 4> _dumpPostActions = {{
    {"Collect_Friend", [] { ObserverManager::Raise(Managers::Observer().eFriendCollectionApplied); }},
    {"DailyMission", [] { Managers::Mission().Load(); }},
    {"ResidentSlot", [] { ObserverManager::Raise(Managers::Observer().eResidentSlotApplied); }},
    {"Delivery", [] { Managers::Data().UpdateDeliverySlotData(); }},
}};

std::string PreProcess(const std::string& key, std::string rawData) {
  for (const DumpPreProcessor& p : _dumpPreProcessors)
    if (p.key == key) return p.process(std::move(rawData));
  return rawData;
}

void PostAction(const std::string& key) {
  for (const DumpPostAction& p : _dumpPostActions)
    if (p.key == key) p.action();
}

}  // namespace

bool ServerManager::IsCompressedSave(StorableDataType type) {
  return type == StorableDataType::Furniture || type == StorableDataType::Customize ||
         type == StorableDataType::PlacementFurniture;
}

// ---- keys

std::string ServerManager::GetKeyString(StorableDataType dataType) {
  for (const auto& [type, key] : _shortKeyByType)
    if (type == dataType) return std::string(key);
  return std::string(StorableDataTypeName(dataType));
}

std::string ServerManager::GetKeyString(std::string_view key) {
  const auto& logical = _shortKeyToLogicalKey();
  if (auto it = logical.find(key); it != logical.end()) return std::string(it->second);
  return std::string(key);
}

// ---- what the server holds

void ServerManager::SetServerVersions(const std::map<std::string, std::string>& versions) {
  auto& keys = Copies().keys;
  std::map<std::string, ServerCopy, std::less<>> next;
  for (const auto& [key, text] : versions) {
    ServerCopy copy;
    copy.version = engine::text::ParseInt(text).value_or(0);
    // The rows known for a version stay known while the server reports that same version.
    if (auto it = keys.find(key); it != keys.end() && it->second.version == copy.version) copy.hash = it->second.hash;
    next.emplace(key, copy);
  }
  keys = std::move(next);
}

void ServerManager::NoteServerCopy(const std::string& key, int64_t version, std::optional<uint64_t> contentHash) {
  auto& keys = Copies().keys;
  auto it = keys.find(key);
  if (it == keys.end()) {
    keys.emplace(key, ServerCopy{version, contentHash});
    return;
  }
  if (version < it->second.version) return;
  it->second.version = version;
  it->second.hash = contentHash;
}

std::optional<int64_t> ServerManager::KnownServerVersion(std::string_view key) {
  auto& keys = Copies().keys;
  auto it = keys.find(key);
  if (it == keys.end()) return std::nullopt;
  return it->second.version;
}

uint64_t ServerManager::ContentHash(std::string_view plainJson) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : plainJson) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

void ServerManager::KeepServerCopy(StorableDataType dataType, const std::string& key, int64_t version) {
  DataManager& data = Managers::Data();
  std::string json = data.ListToJsonString(dataType);
  NoteServerCopy(key, version, ContentHash(json));
  if (data.DumpPath.empty()) return;
  const std::optional<int64_t> last = LastKnownVersion(key);
  const int64_t kept = last ? std::max(*last, version) : version;
  SaveState().lastVersion[key] = kept;
  if (IsCompressedSave(dataType)) json = Compression::CCompress(json);
  WriteDumpFile(dataType, key, kept, std::move(json));
}

// ---- saving

void ServerManager::OnDumpSaveToLocalAndServer(StorableDataType dataType, bool isServer) {
  DataManager& data = Managers::Data();
  // Before the store's folders are set there is nowhere to save to.
  if (data.DumpPath.empty()) return;
  const std::string key = GetKeyString(dataType);
  if (DumpLogic::IsServerCopyHeld(key)) {
    engine::Debug::LogWarning("[DumpSave] Hold " + key + " : the server copy is not taken in");
    DumpLogic::HoldSave(key);
    return;
  }
  const bool compressed = IsCompressedSave(dataType);
  const int64_t version = NextVersion(key, compressed);
  std::string json = data.ListToJsonString(dataType);
  const uint64_t hash = ContentHash(json);
  if (compressed) json = Compression::CCompress(json);
  DumpData record(version, key, json);
  WriteDumpFile(dataType, key, version, std::move(json));
  if (!isServer) return;
  std::vector<UploadEntry> upload(1);
  upload[0].record = std::move(record);
  upload[0].hash = hash;
  Upload(std::move(upload));
}

Dump ServerManager::CreateDump(std::string key, std::string jsondata) {
  // The records a call carries are newer than every version the kind already has, also in the
  // second of its last save or when the device clock went back: a start after a call whose reply
  // never came then takes the server's copy.
  int64_t version = DeviceUnixSeconds();
  if (auto last = LastKnownVersion(key); last && version <= *last) version = *last + 1;
  Dump dump;
  dump.dump.emplace_back(version, std::move(key), std::move(jsondata));
  return dump;
}

void ServerManager::CarryCurrent(Dump& dump, StorableDataType dataType) {
  std::string json = Managers::Data().ListToJsonString(dataType);
  if (IsCompressedSave(dataType)) json = Compression::CCompress(json);
  for (DumpData& record : CreateDump(GetKeyString(dataType), std::move(json)).dump) dump.dump.push_back(std::move(record));
}

DumpData ServerManager::GetDumpData(StorableDataType dataType) {
  const std::string key = GetKeyString(dataType);
  int64_t version = CalendarVersion(TableVersion(key)).value_or(0);
  if (auto server = CalendarVersion(KnownServerVersion(key))) version = std::max(version, *server);
  std::string json = Managers::Data().ListToJsonString(dataType);
  if (IsCompressedSave(dataType)) json = Compression::CCompress(json);
  return DumpData(version, key, std::move(json));
}

void ServerManager::OnDumpMultipleSave(const std::vector<std::string>& keys) {
  std::vector<UploadEntry> entries;
  for (const std::string& key : keys) {
    const std::string name = GetKeyString(key);
    auto kind = ParseStorableDataType(name);
    if (!kind) {
      engine::Debug::LogWarning(SkipUnknownKeyWarning(name));
      continue;
    }
    if (DumpLogic::IsServerCopyHeld(key)) {
      engine::Debug::LogWarning("[SaveData] Hold " + key + " : the server copy is not taken in");
      continue;
    }
    entries.push_back(MakeUploadEntry(*kind));
  }
  if (entries.empty()) {
    engine::Debug::Log("No valid dump data to save.");
    return;
  }
  Upload(std::move(entries));
}

void ServerManager::AllSave() {
  engine::Debug::Log("[SaveData] All Save");
  saveKeys.clear();
  for (const auto& [key, version] : OxtelService::DumpLists)
    if (key != kFriendEncyc) saveKeys.push_back(key);
  const std::vector<std::string> keys = saveKeys;
  ScheduleResaves(keys);
  OnDumpMultipleSave(keys);
}

void ServerManager::CompareSave(bool change) {
  ChangeLanguage = change;
  StartCompareSave();
}

void ServerManager::StartCompareSave() {
  engine::Debug::Log("[DumpSave] Start CompareSave");
  saveKeys.clear();
  for (const auto& [key, versionText] : OxtelService::DumpLists) {
    if (key == kFriendEncyc || DumpLogic::IsServerCopyHeld(key)) continue;
    const int64_t local = engine::text::ParseInt(versionText).value_or(0);
    if (ChangedSinceServerCopy(key, local)) saveKeys.push_back(key);
  }
  if (!saveKeys.empty()) {
    std::vector<std::string> sorted = saveKeys;
    std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) { return DumpLogic::KeyOrder(a, b); });
    std::string joined;
    for (const auto& k : sorted) {
      if (!joined.empty()) joined += " / ";
      joined += k;
    }
    engine::Debug::Log("[DumpSave] : " + joined);
    const std::vector<std::string> keys = saveKeys;
    ScheduleResaves(keys);
    OnDumpMultipleSave(keys);
    return;
  }
  if (ChangeLanguage) {
    ChangeLanguage = false;
    ReloadTitle();
  }
}

void ServerManager::OnDumpSave(StorableDataType dataType) {
  // The dump file is not rewritten here, so the version table keeps naming the file's version;
  // the upload's version still never goes below one already given to the kind.
  const std::string key = GetKeyString(dataType);
  int64_t version = DeviceUnixSeconds();
  if (auto last = LastKnownVersion(key); last && version < *last) version = *last + 1;
  const std::vector<DumpData> list{
      DumpData(version, std::string(StorableDataTypeName(dataType)), Managers::Data().ListToJsonString(dataType))};
  DumpLogic::DumpSave(list);
}

// ---- records handed back by a reply

void ServerManager::UpdateDump(const Dump& dump) {
  for (const DumpData& record : dump.dump) UpdateSingleDumpEntry(record.key, record.data);
}

void ServerManager::UpdateSingleDumpEntry(const std::string& key, std::string rawData) {
  const std::string name = GetKeyString(key);
  const RecordKindInfo* info = DataManager::GetClientType(name);
  if (!info) return;
  rawData = PreProcess(key, std::move(rawData));
  DataManager& data = Managers::Data();
  if (!kListReplacers[static_cast<std::size_t>(info->kind)](data, rawData)) return;
  data.Save(info->kind, false);
  PostAction(key);
}

// ---- downloads

void ServerManager::OnDumpLoad(std::string_view dataName) {
  engine::Debug::Log("!!! File Dump Load : " + std::string(dataName));
  DumpLogic::DumpLoad(HttpManager::MakeParam("key", std::string(dataName)));
}

void ServerManager::OnDumpLoad(const std::vector<std::string>& datalist) {
  HttpParams param;
  for (const auto& key : datalist) {
    param.emplace_back("key");
    param.emplace_back(key);
  }
  DumpLogic::DumpLoad(param);
}

void ServerManager::OnModelLoad(std::string_view dataName) {
  const std::string key(dataName);
  DumpLogic::ModelLoad(HttpManager::MakeParam("key", key), key);
}

void ServerManager::OnModelLoad(const std::vector<std::string>& datalist) {
  HttpParams param;
  for (const auto& key : datalist) {
    param.emplace_back("key");
    param.emplace_back(key);
  }
  DumpLogic::ModelLoad(param);
}

void ServerManager::GetPlayerInfo() { PlayerLogic::GetPlayerInfo(); }

void ServerManager::OnPlayerNameChange(const std::string& name) { PlayerLogic::ChangePlayerName(name); }

// ---- audit log

namespace {

void Record(std::string type, std::string value, std::string data, bool isDelay) {
  engine::Engine::Get().Service<AuditStore>().lines.push_back(
      {std::move(type), std::move(value), std::move(data), isDelay});
}

engine::BigNumber Amount(const std::optional<std::string>& text) {
  if (!text) return engine::BigNumber();
  return engine::BigNumber::Parse(*text).value_or(engine::BigNumber());
}

}  // namespace

void ServerManager::OnLog(std::string type, std::string value, std::string prev_value, std::string change_value,
                          std::string now_value, std::string cause, bool isDelay) {
  const LogData logdata(std::move(prev_value), std::move(change_value), std::move(now_value), std::move(cause));
  const std::string json = logdata.ToJson();
  Record(type, value, json, isDelay);
  if (!isDelay) {
    LogLogic::ClientLogSave(type, value, json);
    return;
  }
  DelayLog(type, value, logdata);
}

void ServerManager::OnLog(std::string type, std::string value, std::string data, bool isDelay) {
  Record(type, value, data, isDelay);
  LogLogic::ClientLogSave(type, value, data);
}

void ServerManager::DelayLog(const std::string& type, const std::string& value, const LogData& logdata) {
  const std::string cause = logdata.cause.value_or("");
  auto it = _delayLogDict.find(cause);
  if (it == _delayLogDict.end()) {
    it = _delayLogDict.emplace(cause, DelayLogItem{logdata, {}}).first;
  } else {
    // The merged line keeps the first line's amount before and the sum of the changes, so it
    // reads as the single lines would.
    LogData& held = it->second.Data;
    const engine::BigNumber change = Amount(held.change_value) + Amount(logdata.change_value);
    held.change_value = change.ToWholeString();
    if (held.prev_value && engine::BigNumber::Parse(*held.prev_value))
      held.now_value = (Amount(held.prev_value) + change).ToWholeString();
    else
      held.now_value = logdata.now_value;
  }
  if (it->second.TimerRoutine.IsRunning()) StopRoutine(it->second.TimerRoutine);
  it->second.TimerRoutine = StartRoutine(DelaySendRoutine(type, value, cause));
}

engine::Routine ServerManager::DelaySendRoutine(std::string type, std::string value, std::string cause) {
  co_await engine::WaitSeconds{kDelayLogSeconds};
  auto it = _delayLogDict.find(cause);
  if (it == _delayLogDict.end()) co_return;
  const std::string json = it->second.Data.ToJson();
  _delayLogDict.erase(it);
  LogLogic::ClientLogSave(type, value, json);
}

const std::vector<AuditLine>& ServerManager::AuditLines() { return engine::Engine::Get().Service<AuditStore>().lines; }
void ServerManager::ClearAuditLines() { engine::Engine::Get().Service<AuditStore>().lines.clear(); }

std::string ServerManager::DumpFilePath(StorableDataType dataType) {
  return Managers::Data().DumpPath + "/Json_Dump_" + std::string(StorableDataTypeName(dataType)) + ".json";
}
