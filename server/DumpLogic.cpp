#include "server/DumpLogic.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <set>
#include <utility>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "server/OxtelService.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "core/UIManager.h"
#include "server/http/HttpManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/RecordCatalog.h"

namespace {

struct DumpLogicState {
  std::vector<std::string> Modelkeys;
  // The table list as the device stores it: a changed table keeps its old checksum (or has no
  // entry) until its cache file is written.
  std::vector<::ModelList> storedModels;
  std::vector<std::string> skipKeys{"HousingPage"};
  std::vector<std::string> extraDumpKeys;
  std::vector<std::string> Dumpkeys;
  std::vector<std::string> Serverkeys;
  std::vector<std::string> Addkeys;
  // Keys whose download is under way, and keys whose server copy could not be read while the
  // device had no copy of its own (held for the run: never saved or uploaded over the server's).
  std::set<std::string, std::less<>> pending;
  std::set<std::string, std::less<>> unreadable;
  // Keys being loaded locally in place of a server copy that was empty or unreadable: the
  // load's own fallback to the server is not taken (the default rows stand instead), and with
  // holdDefaults those default rows are held.
  std::set<std::string, std::less<>> localOnly;
  std::set<std::string, std::less<>> holdDefaults;
  // Keys with a local save asked for while their download was under way.
  std::set<std::string, std::less<>> heldSaves;
  // Keys held until a paid item is applied to the live rows, with their number of holds.
  std::map<std::string, int, std::less<>> applyHolds;
};

DumpLogicState& State() { return engine::Engine::Get().Service<DumpLogicState>(); }

void SendAnalytics(const std::string& name) {
  if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent(name, true, true);
}

bool Contains(const std::vector<std::string>& list, std::string_view key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

HttpParams KeyParams(const std::vector<std::string>& keys) {
  HttpParams param;
  for (const auto& key : keys) {
    param.emplace_back("key");
    param.emplace_back(key);
  }
  return param;
}

// The values of the "key" fields of a parameter array.
std::vector<std::string> KeysOf(const HttpParams& param) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i + 1 < param.size(); i += 2)
    if (param[i] && *param[i] == "key" && param[i + 1]) keys.push_back(*param[i + 1]);
  return keys;
}

void RequestModels(const std::vector<std::string>& keys) {
  if (ServerManager* server = Managers::Server()) server->OnModelLoad(keys);
  else DumpLogic::ModelLoad(KeyParams(keys));
}

void RequestDumps(const std::vector<std::string>& keys) {
  if (ServerManager* server = Managers::Server()) server->OnDumpLoad(keys);
  else DumpLogic::DumpLoad(KeyParams(keys));
}

void Audit(const std::string& type, const std::string& value, const std::string& data) {
  if (ServerManager* server = Managers::Server()) server->OnLog(type, value, data, false);
}

std::string Uid() {
  ServerManager* server = Managers::Server();
  return server ? server->UID() : std::string();
}

std::optional<int64_t> Version(const std::map<std::string, std::string>& table, const std::string& key) {
  auto it = table.find(key);
  if (it == table.end()) return std::nullopt;
  return engine::text::ParseInt(it->second);
}

// A name -> version-text object of a reply or a file; none when it is no object.
std::optional<std::map<std::string, std::string>> VersionTable(engine::json::In obj) {
  if (!obj.IsObject()) return std::nullopt;
  std::map<std::string, std::string> table;
  for (std::size_t i = 0; i < obj.Size(); ++i) {
    auto text = record_io::MemberText(obj.ValueAt(i));
    table[std::string(obj.KeyAt(i))] = text.value_or("0");
  }
  return table;
}

// Versions are unix seconds: none is 0 or below, nor beyond the year 9999.
bool CredibleVersion(std::optional<int64_t> version) {
  return version && *version > 0 && engine::DateTime::InCalendar(*version);
}

// The version written inside the device's dump file of a server key, when the file can be read.
std::optional<int64_t> FileVersion(const std::string& key) {
  const auto kind = ParseStorableDataType(ServerManager::GetKeyString(key));
  if (!kind) return std::nullopt;
  const std::string path = ServerManager::DumpFilePath(*kind);
  if (!engine::Engine::Get().files.Exists(path)) return std::nullopt;
  try {
    return record_io::ReadFirstDump(path, false).version;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void SortKeys(std::vector<std::string>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const std::string& a, const std::string& b) { return DumpLogic::KeyOrder(a, b); });
}

void Remove(std::vector<std::string>& keys, const std::string& key) {
  keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
}

void MarkUnreadable(const std::string& key) {
  State().pending.erase(key);
  State().unreadable.insert(key);
}

// A save asked for during the download wrote nothing; the rows it would have written were
// replaced by the copy now taken in.
void SupersedeHeldSave(const std::string& key, std::string_view by) {
  if (State().heldSaves.erase(key) == 0) return;
  engine::Debug::LogWarning(fmt::format("[DumpSave] {0} : the save asked during the download is superseded by {1}",
                                        key, by));
}

// The server's copy of key cannot be used (empty or unreadable): the kind is loaded from its
// local dump file, with the default rows when there is none; those default rows are held for
// the run when holdIfDefaults (the server may hold rows we could not read).
void TakeLocalCopy(const std::string& key, bool holdIfDefaults) {
  DumpLogicState& s = State();
  s.pending.erase(key);
  s.unreadable.erase(key);
  SupersedeHeldSave(key, "the local copy");
  if (!Managers::Instance()) return;
  const auto kind = ParseStorableDataType(ServerManager::GetKeyString(key));
  if (holdIfDefaults && kind && !engine::Engine::Get().files.Exists(ServerManager::DumpFilePath(*kind))) {
    engine::Debug::LogWarning("[DumpData] No local copy, default rows held : " + key);
    s.unreadable.insert(key);
  }
  s.localOnly.insert(key);
  if (holdIfDefaults) s.holdDefaults.insert(key);
  Managers::Data().DumpLoad(key);
  s.localOnly.erase(key);
  s.holdDefaults.erase(key);
}

// Kinds whose server copy holds no rows mean what they say: these reset to the defaults or are
// lists that may be empty.
bool EmptyServerCopyIsValid(StorableDataType kind) {
  return kind == StorableDataType::Recipe_Upgrade || kind == StorableDataType::Information_Upgrade ||
         kind == StorableDataType::ResidentHouseFurniture || kind == StorableDataType::ResidentHouseMission;
}

// The number of rows of record data (plain or compressed; empty text has none); none when it is
// no JSON array.
std::optional<std::size_t> RowCount(const std::string& value) {
  if (value.empty()) return 0;
  try {
    auto doc = engine::json::Document::Parse(record_io::PlainRecordText(value));
    if (!doc) return std::nullopt;
    engine::json::In root = doc->Root();
    if (!root.IsArray()) return std::nullopt;
    return root.Size();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The version table after the server's list: the server's versions, never lowering a version
// the device already gave a kind; a kind still to be downloaded keeps the version of the dump
// file on the device (if any) until its server copy is taken in.
void ReplaceVersionTable(const std::map<std::string, std::string>& server,
                         const std::optional<std::map<std::string, std::string>>& stored,
                         const std::vector<std::string>& downloads) {
  std::map<std::string, std::string> next;
  for (const auto& [key, text] : server) {
    std::optional<int64_t> best;
    auto raise = [&best](std::optional<int64_t> v) {
      if (v) best = best ? std::max(*best, *v) : *v;
    };
    if (stored) raise(Version(*stored, key));
    raise(Version(OxtelService::DumpLists, key));
    if (Contains(downloads, key)) {
      if (best && *best > 0) next[key] = engine::text::FormatInt(*best);
      continue;
    }
    const std::optional<int64_t> serverVersion = engine::text::ParseInt(text);
    if (!serverVersion) {
      next[key] = best ? engine::text::FormatInt(*best) : text;
      continue;
    }
    raise(serverVersion);
    next[key] = engine::text::FormatInt(*best);
  }
  OxtelService::DumpLists = std::move(next);
}

int CharRank(char c) {
  if (c == '_') return 0;
  if (c >= '0' && c <= '9') return 1 + (c - '0');
  if (c >= 'A' && c <= 'Z') return 20 + (c - 'A');
  if (c >= 'a' && c <= 'z') return 20 + (c - 'a');
  return 100 + static_cast<unsigned char>(c);
}

}  // namespace

bool DumpLogic::KeyOrder(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ra = CharRank(a[i]), rb = CharRank(b[i]);
    if (ra != rb) return ra < rb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Equal but for case: lower case first.
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return a[i] > b[i];
  return false;
}

// ---- static tables

std::vector<std::string>& DumpLogic::Modelkeys() { return State().Modelkeys; }

void DumpLogic::ModelList() {
  SendAnalytics("app_game_model_init_start");
  HttpManager::Request("model/list", true, [](const Response& res) {
    if (res.Success) SuccessModelList(res);
    else FailModelList(res);
  });
}

void DumpLogic::SuccessModelList(const Response& res) {
  Log::Info("Success", res.Json);
  engine::json::In model = res.Json["model"];
  if (!model.IsArray()) {
    Log::Error("[Model] No Model List", res.Json);
    return;
  }
  engine::json::ReadContext ctx;
  std::vector<::ModelList> list;
  if (auto doc = engine::json::Document::Parse(model.Serialize())) engine::json::Read(doc->Root(&ctx), list);
  if (!ctx.errors.empty()) {
    Log::Error("[Model] Unreadable Model List", ctx.errors.front());
    return;
  }
  CompareModelList(list);
}

void DumpLogic::FailModelList(const Response& res) {
  Log::Info("Fail", res.Json);
  OxtelService::CheckError(res.StatusCode);
}

::ModelList DumpLogic::FindModelData(const std::vector<::ModelList>& list, std::string_view key) {
  for (const auto& entry : list)
    if (entry.key == key) return entry;
  return {};
}

void DumpLogic::CompareModelList(const std::vector<::ModelList>& modellist) {
  DataManager& data = Managers::Data();
  auto& files = engine::Engine::Get().files;
  if (!data.ModelPath.empty() && !files.DirectoryExists(data.ModelPath)) files.CreateDirectory(data.ModelPath);
  std::vector<std::string>& keys = Modelkeys();
  keys.clear();
  const std::string listPath = data.ModelPath + "/Json_ModelList.json";

  std::optional<std::vector<::ModelList>> previous;
  if (!OxtelService::newID) {
    if (auto text = files.ReadAllText(listPath)) {
      std::vector<::ModelList> list;
      // An unreadable list counts as none: every table is downloaded again.
      if (engine::json::FromJson(*text, list)) previous = std::move(list);
    }
  }
  if (previous) {
    for (const auto& entry : modellist) {
      const ::ModelList before = FindModelData(*previous, entry.key);
      if (!data.HasModelKey(entry.key)) continue;
      // A key the kept list names twice cannot tell which copy its cache file holds.
      const auto named = std::count_if(previous->begin(), previous->end(),
                                       [&entry](const ::ModelList& m) { return m.key == entry.key; });
      if (named == 1 && entry.checksum == before.checksum) data.LocalModelLoad(entry.key);
      else keys.push_back(entry.key);
    }
  } else {
    for (const auto& entry : modellist)
      if (data.HasModelKey(entry.key)) keys.push_back(entry.key);
  }
  OxtelService::ModelLists = modellist;
  std::vector<::ModelList>& stored = State().storedModels;
  stored.clear();
  for (const auto& entry : modellist) {
    if (!Contains(keys, entry.key)) {
      stored.push_back(entry);
      continue;
    }
    if (!previous) continue;
    if (const ::ModelList before = FindModelData(*previous, entry.key); !before.key.empty()) stored.push_back(before);
  }
  if (!data.SaveModelList(stored)) return;
  if (keys.empty()) return;
  RequestModels(keys);
}

void DumpLogic::ModelLoad(const HttpParams& param, const std::string& key) {
  HttpManager::RequestArray(HttpManager::Type::Main, "model/detail", Response::Type::Json, param, true,
                            [key](const Response& res) {
                              if (res.Success) SuccessModelLoad(res, key);
                              else FailModelLoad(res);
                            });
}

void DumpLogic::ModelLoad(const HttpParams& param) {
  HttpManager::RequestArray(HttpManager::Type::Main, "model/detail", Response::Type::Json, param, true,
                            [](const Response& res) {
                              if (res.Success) SuccessModelLoad(res);
                              else FailModelLoad(res);
                            });
}

namespace {

// Stores and binds one table of a "model/detail" reply; false when its file cannot be written.
// A table missing from the reply, or whose rows cannot be read, binds the cache file there is.
// A written table's new checksum enters the stored table list (written sets listChanged).
bool TakeInModel(const Response& res, const std::string& key, bool& listChanged) {
  DataManager& data = Managers::Data();
  engine::json::In value = res.Json[key].Member("value");
  bool written = false;
  if (value.Missing()) Log::Warning("[Model] Missing in reply", key);
  else if (!data.SaveModelData(key, value.Serialize(), &written)) return false;
  if (written) {
    const ::ModelList latest = DumpLogic::FindModelData(OxtelService::ModelLists, key);
    std::vector<::ModelList>& stored = State().storedModels;
    auto it = std::find_if(stored.begin(), stored.end(), [&key](const ::ModelList& m) { return m.key == key; });
    if (!latest.key.empty()) {
      if (it != stored.end()) *it = latest;
      else stored.push_back(latest);
      listChanged = true;
    }
  }
  if (data.HasModelKey(key)) data.LocalModelLoad(key);
  return true;
}

}  // namespace

void DumpLogic::SuccessModelLoad(const Response& res, const std::string& key) {
  Log::Info("Model Success", res.Json);
  bool listChanged = false;
  TakeInModel(res, key, listChanged);
  if (listChanged) Managers::Data().SaveModelList(State().storedModels);
}

void DumpLogic::SuccessModelLoad(const Response& res) {
  Log::Info("Multiple Model Success", res.Json);
  const std::vector<std::string> keys = Modelkeys();
  bool listChanged = false;
  for (const std::string& key : keys)
    if (!TakeInModel(res, key, listChanged)) break;
  if (listChanged) Managers::Data().SaveModelList(State().storedModels);
}

void DumpLogic::FailModelLoad(const Response& res) {
  Log::Info("Fail", res.Json);
  OxtelService::CheckError(res.StatusCode);
}

// ---- player state

std::vector<std::string>& DumpLogic::skipKeys() { return State().skipKeys; }
std::vector<std::string>& DumpLogic::extraDumpKeys() { return State().extraDumpKeys; }
std::vector<std::string>& DumpLogic::Dumpkeys() { return State().Dumpkeys; }
std::vector<std::string>& DumpLogic::Serverkeys() { return State().Serverkeys; }
std::vector<std::string>& DumpLogic::Addkeys() { return State().Addkeys; }

std::vector<std::string> DumpLogic::SetupDumpList() {
  std::vector<std::string> keys;
  auto add = [&keys](const std::string& key) {
    if (key.empty() || Contains(keys, key) || Contains(skipKeys(), key)) return;
    keys.push_back(key);
  };
  for (int i = 0; i < kStorableDataTypeCount; ++i) add(ServerManager::GetKeyString(static_cast<StorableDataType>(i)));
  for (const auto& key : extraDumpKeys()) add(key);
  return keys;
}

bool DumpLogic::IsServerCopyHeld(std::string_view key) {
  const DumpLogicState& s = State();
  return s.pending.count(key) > 0 || s.unreadable.count(key) > 0 || s.applyHolds.count(key) > 0;
}

void DumpLogic::HoldUntilApplied(std::string_view key) { ++State().applyHolds[std::string(key)]; }

void DumpLogic::ReleaseHold(std::string_view key) {
  auto& holds = State().applyHolds;
  auto it = holds.find(key);
  if (it == holds.end()) return;
  if (--it->second <= 0) holds.erase(it);
}

std::vector<std::string> DumpLogic::UnreadableKeys() {
  const auto& u = State().unreadable;
  return {u.begin(), u.end()};
}

void DumpLogic::DumpList() {
  SendAnalytics("app_player_data_init_start");
  HttpManager::Request("data/dump/list", true, [](const Response& res) {
    if (res.Success) SuccessDumpList(res);
    else FailDumpList(res);
  });
}

void DumpLogic::FailDumpList(const Response& res) {
  Log::Info("Fail", res.Json);
  OxtelService::CheckError(res.StatusCode);
}

namespace {

// A new account: nothing on the server means every kind from its defaults; otherwise every
// listed kind is downloaded and the expected kinds the server lacks are loaded here.
void NewPlayerRoad(const std::map<std::string, std::string>& table, const std::vector<std::string>& expected) {
  DumpLogicState& s = State();
  DataManager& data = Managers::Data();
  OxtelService::newID = false;
  Audit("DumpAccess", "New ID Dump Started", fmt::format("UID: {0}, DumpList Count: {1}", Uid(), table.size()));
  if (table.empty()) {
    ReplaceVersionTable(table, std::nullopt, {});
    Audit("DumpAccess", "New ID First Dump", "UID: " + Uid());
    data.FirstDumpLoad();
    return;
  }
  for (const auto& [key, version] : table) s.Serverkeys.push_back(key);
  ReplaceVersionTable(table, std::nullopt, s.Serverkeys);
  RequestDumps(s.Serverkeys);
  for (const auto& key : expected) {
    if (Contains(s.Serverkeys, key)) continue;
    engine::Debug::LogWarning("[Dump Missing] Key not found in Server: " + key);
    data.DumpLoad(key);
  }
}

// The version list the device stored, or none when it is missing or cannot be read. A stored
// version this client cannot have written (not a number, not above 0, beyond any clock) counts
// as missing, so it never outranks the server's copy nor enters the table.
std::optional<std::map<std::string, std::string>> StoredVersionList() {
  std::optional<std::map<std::string, std::string>> stored;
  if (auto text = engine::Engine::Get().files.ReadAllText(Managers::Data().DumpPath + "/Json_DumpList.json")) {
    if (auto doc = engine::json::Document::Parse(*text)) stored = VersionTable(doc->Root());
  }
  if (stored)
    std::erase_if(*stored, [](const auto& entry) { return !CredibleVersion(engine::text::ParseInt(entry.second)); });
  return stored;
}

// A known device: each listed kind is loaded here when the stored version is at least the
// server's, downloaded when the server's is newer, created here when neither has one.
void StoredListRoad(const std::map<std::string, std::string>& table, const std::map<std::string, std::string>& stored,
                    const std::vector<std::string>& expected) {
  DumpLogicState& s = State();
  for (const auto& [key, version] : table) s.Dumpkeys.push_back(key);
  for (const auto& key : expected)
    if (!table.count(key)) s.Addkeys.push_back(key);
  for (const auto& [key, versionText] : table) {
    const int64_t server = engine::text::ParseInt(versionText).value_or(0);
    const std::optional<int64_t> local = Version(stored, key);
    if (local && *local >= server) continue;
    // Without a version in the table, the dump file's own version is weighed against the
    // server's; with no readable file the server's copy is taken, never replaced by a kind
    // created here.
    if (!local && server > 0) {
      const std::optional<int64_t> file = FileVersion(key);
      if (CredibleVersion(file) && *file >= server) continue;
    }
    if (local || server > 0) s.Serverkeys.push_back(key);
    else s.Addkeys.push_back(key);
    Remove(s.Dumpkeys, key);
    SortKeys(s.Dumpkeys);
  }
}

// No stored list: every listed kind is downloaded, the others created here.
void NoStoredListRoad(const std::map<std::string, std::string>& table, const std::vector<std::string>& expected) {
  DumpLogicState& s = State();
  for (const auto& [key, version] : table) s.Serverkeys.push_back(key);
  for (const auto& key : expected)
    if (!table.count(key)) s.Addkeys.push_back(key);
}

// One download for Serverkeys, then the local loads and the local creations.
void LoadChosenKinds() {
  DumpLogicState& s = State();
  DataManager& data = Managers::Data();
  const std::vector<std::string> dumpkeys = s.Dumpkeys;
  const std::vector<std::string> addkeys = s.Addkeys;
  if (!s.Serverkeys.empty()) RequestDumps(s.Serverkeys);
  for (const auto& key : dumpkeys) data.DumpLoad(key);
  for (const auto& key : addkeys) data.DumpAdd(key);
}

}  // namespace

void DumpLogic::SuccessDumpList(const Response& res) {
  Log::Info("Success", res.Json);
  Log::Info("[DumpData] Dump List", res.Json);
  std::optional<std::map<std::string, std::string>> listed = VersionTable(res.Json["dump_version"]);
  if (!listed) {
    Log::Error("[DumpData] No Dump List", res.Json);
    return;
  }
  std::map<std::string, std::string> table = std::move(*listed);
  if (table.count("FriendEncyc") || table.count("HousingPage")) {
    table.emplace("Collect_Friend", "0");
    table.erase("FriendEncyc");
  }
  for (const auto& key : skipKeys()) table.erase(key);

  DumpLogicState& s = State();
  s.Dumpkeys.clear();
  s.Serverkeys.clear();
  s.Addkeys.clear();
  DataManager& data = Managers::Data();
  auto& files = engine::Engine::Get().files;
  if (!data.DumpPath.empty() && !files.DirectoryExists(data.DumpPath)) files.CreateDirectory(data.DumpPath);
  ServerManager::SetServerVersions(table);
  const std::vector<std::string> expected = SetupDumpList();

  if (OxtelService::newID) {
    NewPlayerRoad(table, expected);
    return;
  }
  const std::optional<std::map<std::string, std::string>> stored = StoredVersionList();
  if (stored) StoredListRoad(table, *stored, expected);
  else NoStoredListRoad(table, expected);
  ReplaceVersionTable(table, stored, s.Serverkeys);
  LoadChosenKinds();
}

void DumpLogic::DumpLoad(const HttpParams& param) {
  engine::Debug::Log("!!! Start Dump Load");
  std::vector<std::string> keys;
  HttpParams wanted;
  for (const std::string& key : KeysOf(param)) {
    if (!State().localOnly.count(key)) {
      keys.push_back(key);
      wanted.emplace_back("key");
      wanted.emplace_back(key);
      continue;
    }
    // Its server copy was empty or unreadable and its local copy cannot be used either: the
    // default rows stand.
    engine::Debug::LogWarning("[DumpData] No usable copy, default rows : " + key);
    if (State().holdDefaults.count(key)) State().unreadable.insert(key);
    if (Managers::Instance()) Managers::Data().ChangeLoadComplete(key, false);
  }
  if (keys.empty()) return;
  // Only a request that goes out holds its kinds (a missing site sends nothing).
  if (HttpManager::Site(HttpManager::Type::Main))
    for (const auto& key : keys)
      if (!State().unreadable.count(key)) State().pending.insert(key);
  HttpManager::RequestArray(HttpManager::Type::Main, "data/dump/load", Response::Type::Json, wanted, true,
                            [keys](const Response& res) {
                              if (!res.Success) {
                                for (const auto& key : keys) MarkUnreadable(key);
                                FailDumpLoad(res);
                                return;
                              }
                              const bool whole = SuccessDumpLoad(res);
                              // Kinds a whole reply did not carry have no server copy: one the
                              // server's list did not name either (an empty local record asks for
                              // a copy the server never had) goes on with the local copy. Kinds a
                              // broken reply did not carry could not be read: the local copy too.
                              for (const auto& key : keys) {
                                if (!State().pending.count(key)) continue;
                                if (!whole) TakeLocalCopy(key, true);
                                else if (!record_io::ServerListsCopy(key)) TakeLocalCopy(key, false);
                                else State().pending.erase(key);
                              }
                            });
}

void DumpLogic::FailDumpLoad(const Response& res) {
  Log::Info("Fail", res.Json);
  OxtelService::CheckError(res.StatusCode);
}

bool DumpLogic::SuccessDumpLoad(const Response& res) {
  Log::Info("Success Dump Load", res.Json);
  const std::string payload = res.Json.ToString();
  if (payload.empty()) {
    engine::Debug::Log("[DumpData] Load Null Data");
    return false;
  }
  engine::json::In dump = res.Json["dump"];
  if (!dump.IsArray()) {
    engine::Debug::Log("[DumpData] Null Count : " + payload);
    return false;
  }
  engine::Debug::Log(fmt::format("[DumpData] Dump Server Count : {0}", dump.Size()));
  std::string loaded;
  for (std::size_t i = 0; i < dump.Size(); ++i) {
    engine::json::In element = dump.At(i);
    std::optional<std::string> key, version, data;
    if (element.IsObject()) {
      key = record_io::MemberText(element.Member("key"));
      version = record_io::MemberText(element.Member("version"));
      data = record_io::MemberText(element.Member("data"));
    }
    if (!key || !version || !data) {
      engine::Debug::Log("!!! Null DumpData");
      engine::Debug::Log(fmt::format("!!! Data : {0}", payload));
      return false;
    }
    ChangeDumpData(*key, *version, *data);
    loaded += *key + " /";
  }
  engine::Debug::Log("!!! Dump Load Key : " + loaded);
  return true;
}

void DumpLogic::ChangeDumpData(const std::string& key, const std::string& version, const std::string& value) {
  DataManager& data = Managers::Data();
  const std::string name = ServerManager::GetKeyString(key);
  const RecordKindInfo* info = DataManager::GetClientType(name);
  if (!info) {
    State().pending.erase(key);
    data.ChangeLoadComplete(key, false);
    return;
  }
  const std::optional<int64_t> serverVersion = engine::text::ParseInt(version);
  bool read = serverVersion.has_value();
  if (read && RowCount(value) == std::size_t{0} && !EmptyServerCopyIsValid(info->kind)) {
    // A copy without rows would replace what the device holds with nothing (or the defaults).
    engine::Debug::LogWarning("[DumpData] Empty Server Data, the local copy stays : " + key);
    TakeLocalCopy(key, false);
    return;
  }
  if (read) {
    try {
      info->successDumpLoad(data, key, version, value);
    } catch (const std::exception&) {
      read = false;
    }
  }
  if (!read) {
    // Not taken in: the local copy is loaded instead; when there is none, the default rows are
    // never saved or uploaded in place of the server's copy.
    engine::Debug::LogError("[DumpData] Unreadable Server Data : " + key);
    TakeLocalCopy(key, true);
    return;
  }
  State().pending.erase(key);
  State().unreadable.erase(key);
  SupersedeHeldSave(key, "the server copy");
  ServerManager::KeepServerCopy(info->kind, key, *serverVersion);
  data.ChangeLoadComplete(key, false);
}

void DumpLogic::HoldSave(std::string_view key) {
  if (State().pending.count(key)) State().heldSaves.emplace(key);
}

void DumpLogic::DumpSave(const std::vector<DumpData>& dumpList, std::function<void()> accepted) {
  const std::string body = engine::json::ToJson(dumpList);
  HttpManager::RequestJson("data/dump/save", body, true, [accepted = std::move(accepted)](const Response& res) {
    if (!res.Success) {
      FailDumpSave(res);
      return;
    }
    if (accepted) accepted();
    SuccessDumpSave(res);
  });
}

void DumpLogic::SuccessDumpSave(const Response& res) {
  Log::Info("Success", res.Json);
  // The upload that quitting starts completes after the registry is gone.
  if (!Managers::Instance()) return;
  Managers::Data().SaveDumpList();
  ServerManager* server = Managers::Server();
  if (server && server->ChangeLanguage) {
    server->ChangeLanguage = false;
    if (Managers::Instance())
      Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::Title, InkSprite::Pattern_14,
                                                 nullptr, nullptr);
  }
}

void DumpLogic::FailDumpSave(const Response& res) {
  Log::Info("Fail", res.Json);
  OxtelService::CheckError(res.StatusCode);
}
