/*
 * Rebuilds the player's row from saved text and decides whether the local copy or the server's is
 * used. Json_Client_Player::Visit hands each member to a MemberReader, which converts it or
 * applies a fallback and notes damage for the whole row. Load starts from a default row, so its
 * early returns still give callers a row to read. It then weighs damage and the user id before
 * reporting the load complete or asking for the server's dump. Failures and a missing local file
 * go to TryServerLoad.
 */
#include "state/records/Json_Client_Player.h"

#include "data/handlers/TranslateHandler.h"

#include <cstring>
#include <type_traits>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "server/OxtelService.h"

namespace {


// Each member's value is taken as its text and converted by the member's type.
bool Convert(const engine::json::In& m, int32_t& out) {
  auto v = record_io::MemberInt(m);
  if (v) out = *v;
  return v.has_value();
}
bool Convert(const engine::json::In& m, bool& out) {
  auto v = record_io::MemberBool(m);
  if (v) out = *v;
  return v.has_value();
}
bool Convert(const engine::json::In& m, double& out) {
  auto v = record_io::MemberDouble(m);
  if (v) out = *v;
  return v.has_value();
}
bool Convert(const engine::json::In& m, std::string& out) {
  auto v = record_io::MemberText(m);
  if (v) out = std::move(*v);
  return v.has_value();
}
bool Convert(const engine::json::In& m, std::optional<std::string>& out) {
  auto v = record_io::MemberText(m);
  if (v) out = std::move(*v);
  return v.has_value();
}

// Reads every member of one saved row onto a default row, keeping a fallback for each member
// that cannot be read.
struct MemberReader {
  // One reader serves one row: cursor and damaged carry over from member to member during a single
  // Visit, so a reader must not be reused for another row.
  engine::json::In element;
  Json_Client_Player& row;
  std::size_t cursor = 0;
  bool damaged = false;

  template <class F>
  void operator()(const char* name, F& field) {
    engine::json::In m = element.Member(name, cursor);
    F value{};
    if (Convert(m, value)) {
      field = std::move(value);
      return;
    }
    // Only a member that is present, not null and unconvertible counts as damage. A row saved
    // without OwedGrants, for example, takes the default and is not marked damaged.
    if (!m.Missing() && !m.IsNull()) damaged = true;
    Fallback(name, field);
    record_io::Audit("PlayerData_Failed", std::strcmp(name, "CurrentUID") == 0 ? "UID" : name, "Fail");
  }

  // Members not named here keep the value the new row was built with: an unreadable Level stays 1.
  // DailyFirstLogin is built as false but falls back to true. The names compared must match the
  // strings passed in Visit.
  template <class F>
  void Fallback(const char* name, F& field) {
    // The default row already holds the defaults; five members fall back to other values.
    if constexpr (std::is_same_v<F, std::string>) {
      if (std::strcmp(name, "Name_Player") == 0) field = "Pipi";
      else if (std::strcmp(name, "Name_Partner") == 0) field = "Popo";
      else if (std::strcmp(name, "Language") == 0) field = Json_Client_Player::PlayerLanguageCode();
    } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
      // The optional becomes set but empty, which is why Load tests both for a value and for a
      // non-empty one.
      field = std::string();  // CurrentUID
    } else if constexpr (std::is_same_v<F, bool>) {
      if (std::strcmp(name, "DailyFirstLogin") == 0) field = true;
    }
  }
};

}  // namespace

std::string Json_Client_Player::PlayerLanguageCode() { return TranslateHandler::GetPlayerLanguageCode(); }

PlayerLoader::List PlayerLoader::SetPlayerDataList(std::string_view data, bool* damaged) {
  auto doc = engine::json::Document::Parse(data);
  if (!doc) throw RecordLoadError("player data is not JSON");
  engine::json::In root = doc->Root();
  if (!root.IsArray()) throw RecordLoadError("player data is not a JSON array");
  // All elements are checked before a row is built, so one bad element rejects the whole text
  // before any fallback is audited.
  for (std::size_t i = 0; i < root.Size(); ++i)
    if (!root.At(i).IsObject()) throw RecordLoadError("player row is not an object");
  List result;
  result.reserve(root.Size());
  for (std::size_t i = 0; i < root.Size(); ++i) {
    auto row = std::make_shared<Json_Client_Player>();
    MemberReader reader{root.At(i), *row};
    row->Visit(reader);
    // The flag is only ever raised, so damage in one row is not hidden by a good row after it. The
    // caller must set it to false beforehand.
    if (damaged && reader.damaged) *damaged = true;
    result.push_back(std::move(row));
  }
  return result;
}

PlayerLoader::List PlayerLoader::Load() {
  SetPath();
  // The default row goes in before any check, so the list has a front row even when reading fails
  // later.
  _latestList = {std::make_shared<Json_Client_Player>()};
  if (!record_io::DirectoryExists(record_io::DumpPath())) return _latestList;
  SetDumpPath();
  record_io::Audit("PlayerData_Load", "ClientPath", _filePath);
  if (!record_io::FileExists(_filePath)) {
    TryServerLoad();
    return _latestList;
  }
  bool failed = false;
  try {
    record_io::Log("[PlayerData] Client Load Start");
    DumpData dump = record_io::ReadFirstDump(_filePath, false);
    List rebuilt;
    bool damaged = false;
    if (!dump.data.empty() && dump.data != "[]") rebuilt = SetPlayerDataList(dump.data, &damaged);
    if (!rebuilt.empty()) {
      _latestList = rebuilt;
      const auto& uid = _latestList.front()->CurrentUID;
      if (damaged) {
        // Members that needed their fallbacks: the record is damaged, so the server's copy is
        // taken when the server lists one; otherwise the fallbacks stand.
        if (record_io::ServerListsCopy("Player")) {
          record_io::Log("[PlayerData] Damaged Local Data : the server's copy is taken");
          record_io::RequestServerDump("Player");
          return _latestList;
        }
        record_io::Log("[PlayerData] Damaged Local Data : the fallbacks stand");
      }
      // A row without a user id stays in the list, but the load is not reported complete here; the
      // server's dump is requested instead.
      if (uid && !uid->empty()) {
        record_io::Audit("PlayerData_Load", "Client", "Success");
        record_io::ChangeLoadComplete("Player");
        return _latestList;
      }
      record_io::Audit("DataLoad", "EmptyLocalData", "Player");
      record_io::RequestServerDump("Player");
    } else {
      // "[]", an empty text or an array without rows: the default row stays until the server's copy.
      record_io::Log("[DumpData] Empty Local Data Key : Player");
      record_io::Audit("DataLoad", "EmptyLocalData", "Player");
      record_io::RequestServerDump("Player");
    }
  } catch (const std::exception&) {
    failed = true;
  }
  // Runs after the handler has ended, so an exception from the server attempt is not caught here.
  // The list still holds the default row, or the rebuilt one if the failure came after it was
  // stored.
  if (failed) TryServerLoad();
  return _latestList;
}

void PlayerLoader::TryServerLoad() {
  std::optional<std::string> version = record_io::ServerVersion("Player");
  // No version at all means there is nothing to fetch: the load is reported complete with the row
  // already in the list.
  if (!version) {
    record_io::Log("[PlayerData] Server Load Failed => FirstData");
    record_io::Audit("PlayerData_Failed", "ServerLoad", "Fail");
    record_io::ChangeLoadComplete("Player");
    return;
  }
  record_io::Log("[PlayerData] Server Load Start");
  // Only a version that parses to 1 or more leads to a request; 0 stops here.
  if (record_io::ParseVersion(*version) < 1) return;
  record_io::Audit("PlayerData_Load", "Server", "Start");
  record_io::RequestServerDump("Player");
}

PlayerLoader::List PlayerLoader::SuccessDumpLoad(std::string_view key, std::string_view version, std::string_view data) {
  SetDumpPath();
  // An empty server copy is neither recorded nor parsed. The dump load is stopped, a popup is
  // shown and the current list is returned unchanged.
  if (data.empty() || data == "[]") {
    record_io::Log("[PlayerData] 서버에서 빈 데이터를 받음. 데이터 복구 불가 상태.");
    record_io::Audit("PlayerData_Failed", "EmptyServerData", "Fail");
    OxtelService::StopDumpLoad();
    Managers::UI().ShowPopup("CheckError_Data");
    return _latestList;
  }
  record_io::Log("[PlayerData] Success Server Load : " + std::string(key) + "\nData : " + std::string(data));
  RecordServerData(key, version, data);
  return SetPlayerDataList(data);
}

PlayerLoader::List PlayerLoader::DumpReset() {
  _latestList = {std::make_shared<Json_Client_Player>()};
  return _latestList;
}

PlayerLoader::PlayerLoader() : ReadWriteJsonData(StorableDataType::Player) {}
