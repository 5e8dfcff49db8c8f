#pragma once
// The generic base of every player-record kind. A kind's loader object lives for one operation:
// it reads the kind's default rows from the application's resources, merges the saved rows of
// the local dump file (or of a server copy) onto them by key, and hands the list to the store.
//
//   default rows:  resource "JsonData/Client/Json_Client_<Kind>" (see RecordResourcePath)
//   dump file:     DataManager::DumpPath + "/Json_Dump_<Kind>.json", a JSON array whose first
//                  element is a DumpData {"version", "data", "key"}
//
// Failures inside a loader are RecordLoadError (or any std::exception); Load turns the ones of
// its local step into the server fallback, the store drops the rest.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "server/DumpData.h"
#include "state/StorableDataType.h"
#include "state/records/RecordList.h"

// True for the JSON writer's visitor: rows write their read-only properties in front of their
// members and never read them back.
template <class V>
inline constexpr bool kWritesJson = std::is_same_v<V, engine::json::detail::ObjectWriter>;

class RecordLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the loaders need of the store, the files, the resources and the server side; kept out of
// this header so that record rows can be declared before the store.
namespace record_io {

std::string ClientPath();
std::string DumpPath();
bool DirectoryExists(const std::string& path);
bool FileExists(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);

// The content file that holds a default-row resource: "JsonData/Client/<name>" is
// "defaults/<name>.json" under the content root; any other resource name has none.
std::optional<std::string> RecordResourcePath(std::string_view resourceName);
std::optional<std::string> LoadResource(std::string_view resourceName);

void Log(std::string_view text);
void Warn(std::string_view text);

// DataManager::ChangeLoadComplete(key, false).
void ChangeLoadComplete(std::string_view key);
// ServerManager::OnDumpLoad(key): the kind is fetched from the server.
void RequestServerDump(std::string_view key);
// ServerManager::OnLog(type, value, data, false).
void Audit(std::string type, std::string value, std::string data);
// The version text of the server's record list (OxtelService::DumpLists) for a key.
std::optional<std::string> ServerVersion(std::string_view key);
// Whether the server's record list of this run named the key with a version above 0.
bool ServerListsCopy(std::string_view key);
std::string KeyString(StorableDataType type);

// A version text as a 64-bit integer; throws RecordLoadError when it is none.
int64_t ParseVersion(std::string_view text);
// Element 0 of a dump file's JSON array of DumpData; throws RecordLoadError when the file cannot
// be read, is no such array or is empty, and (with requireData) when its first element has no
// text "data" or an empty one. Without requireData a missing "data" reads as empty text.
DumpData ReadFirstDump(const std::string& path, bool requireData = true);
// Record data as plain JSON text: decompressed when it has the compressed form, else unchanged.
std::string PlainRecordText(const std::string& data);

// A member's value as its text, whatever its JSON type (whole numbers as written, other numbers in
// their shortest invariant form, flags "true"/"false"); none when the member is missing or null.
std::optional<std::string> MemberText(const engine::json::In& member);
// The member's text as a 32-bit integer, a flag ("true"/"false" in any case) or a double.
std::optional<int32_t> MemberInt(const engine::json::In& member);
std::optional<bool> MemberBool(const engine::json::In& member);
std::optional<double> MemberDouble(const engine::json::In& member);
// The member read with read (one of the four above), or fallback when it is missing, null or does
// not read; one that is there and not null but does not read is damage and sets damaged.
template <class T, class Read>
T MemberOr(const engine::json::In& member, Read read, T fallback, bool& damaged) {
  if (auto value = read(member)) return *value;
  if (!member.Missing() && !member.IsNull()) damaged = true;
  return fallback;
}

}  // namespace record_io

// Rows of a JSON array text. Throws RecordLoadError for text that is not a JSON array of objects
// or whose members do not read as the row's field types; unknown members are ignored and missing
// ones keep the row's defaults.
template <class T>
RecordList<T> ParseRecordRows(std::string_view text) {
  std::string error;
  auto doc = engine::json::Document::Parse(text, &error);
  if (!doc) throw RecordLoadError("record text is not JSON: " + error);
  engine::json::ReadContext ctx;
  engine::json::In root = doc->Root(&ctx);
  if (!root.IsArray()) throw RecordLoadError("record text is not a JSON array");
  RecordList<T> rows;
  rows.reserve(root.Size());
  for (std::size_t i = 0; i < root.Size(); ++i) {
    engine::json::In element = root.At(i);
    if (!element.IsObject()) throw RecordLoadError("record row is not an object");
    auto row = std::make_shared<T>();
    engine::json::Read(element, *row);
    rows.push_back(std::move(row));
  }
  if (!ctx.errors.empty()) throw RecordLoadError("record row: " + ctx.errors.front());
  return rows;
}

// Rows of a saved JSON array of objects, each built member by member by build(element, row);
// `what` names the data in the errors.
template <class T, class Build>
RecordList<T> BuildRecordRows(std::string_view text, const std::string& what, Build&& build) {
  auto doc = engine::json::Document::Parse(text);
  if (!doc) throw RecordLoadError(what + " data is not JSON");
  engine::json::In root = doc->Root();
  if (!root.IsArray()) throw RecordLoadError(what + " data is not a JSON array");
  RecordList<T> rows;
  rows.reserve(root.Size());
  for (std::size_t i = 0; i < root.Size(); ++i) {
    engine::json::In element = root.At(i);
    if (!element.IsObject()) throw RecordLoadError(what + " row is not an object");
    auto row = std::make_shared<T>();
    build(element, *row);
    rows.push_back(std::move(row));
  }
  return rows;
}

template <class T>
std::string RecordRowsToJson(const RecordList<T>& rows) {
  engine::json::Out out;
  out.Reserve(rows.size() * 64 + 2);
  out.BeginArray();
  for (const auto& row : rows) {
    if (row) engine::json::Write(out, *row);
    else out.Null();
  }
  out.EndArray();
  return out.Take();
}

template <class T, class K>
class ReadWriteJsonData {
 public:
  using Row = T;
  using Key = K;
  using List = RecordList<T>;

  virtual ~ReadWriteJsonData() = default;

  // ---- virtual operations, in slot order
  virtual void SetPath() {
    _filePath = record_io::ClientPath() + kJsonName + ".json";
    _fileName = kJsonName;
    _isClient = true;
  }
  virtual void SetDumpPath() {
    _filePath = record_io::DumpPath() + DumpFileName() + ".json";
    _fileName = DumpFileName();
    if (_type) _dumpKey = record_io::KeyString(*_type);
  }
  virtual void Overwrite() = 0;

  // The default rows only.
  virtual List ClientLoad() {
    SetPath();
    if (auto text = record_io::LoadResource(DefaultRowsResource())) _latestList = ParseRecordRows<T>(*text);
    return _latestList;
  }

  // Default rows, then the saved rows of the local dump merged onto them; the server decides
  // when the local copy is missing or unusable.
  virtual List Load() {
    SetPath();
    const std::string defaultsResource = DefaultRowsResource();
    _latestList = StartingRows(defaultsResource, true);
    if (!record_io::DirectoryExists(record_io::DumpPath())) return _latestList;
    SetDumpPath();
    if (!record_io::FileExists(_filePath)) {
      TryServerLoad();
      return _latestList;
    }
    bool failed = false;
    try {
      DumpData dump = record_io::ReadFirstDump(_filePath, LocalDataRequired());
      if (!dump.data.empty() && dump.data != "[]") {
        TakeLocalDump(dump);
        record_io::ChangeLoadComplete(_dumpKey);
      } else if (_dumpKey == "MergeItemLog") {
        // The default rows stand.
        record_io::ChangeLoadComplete(_dumpKey);
      } else {
        EmptyLocalData();
      }
    } catch (const std::exception&) {
      failed = true;
    }
    if (failed) {
      // A merge that failed half way must not leave saved values in the starting rows.
      _latestList = StartingRows(defaultsResource, false);
      _outdatedList.clear();
      _outdatedDict.clear();
      TryServerLoad();
    }
    return _latestList;
  }

  // The development load: client files instead of dumps. Nothing in the game calls it.
  virtual List DevLoad() {
    SetPath();
    if (auto text = record_io::LoadResource("JsonData/Client" + _fileName)) _latestList = ParseRecordRows<T>(*text);
    else record_io::Warn(_filePath + "경로에 파일이 없어 빈더미를 적용합니다.");
    if (record_io::FileExists(record_io::ClientPath() + _fileName + ".json")) {
      _outdatedDict.clear();
      DevOverwrite();
    }
    return _latestList;
  }

  virtual void TryServerLoad() {
    record_io::Log("[DumpData] File Not Exists Key : " + _dumpKey);
    std::optional<std::string> version = record_io::ServerVersion(_dumpKey);
    if (!version) {
      record_io::Log("[DumpData] Not Data Key : " + _dumpKey);
      record_io::ChangeLoadComplete(_dumpKey);
      return;
    }
    if (record_io::ParseVersion(*version) <= 0) return;
    record_io::Log("[DumpData] Load Server Key : " + _dumpKey);
    record_io::RequestServerDump(_dumpKey);
  }

  // The default rows, kept as the working list (the resource must exist).
  virtual List Reset() {
    SetPath();
    auto text = record_io::LoadResource(DefaultRowsResource());
    if (!text) throw RecordLoadError("no default rows for " + _kind);
    _latestList = ParseRecordRows<T>(*text);
    return _latestList;
  }

  // Fresh default rows, not kept.
  virtual List Reload() {
    SetPath();
    auto text = record_io::LoadResource("JsonData/Client" + _fileName);
    if (!text) throw RecordLoadError("no default rows for " + _kind);
    return ParseRecordRows<T>(*text);
  }

  virtual bool SameNumberofData() { return _latestList.size() == _outdatedList.size(); }

  virtual void DevOverwrite() {}

  static bool IsDecompressedKey(std::string_view key) {
    return key == "Furniture" || key == "Customize" || key == "PlaceFurniture" || key == "HousingPage";
  }

  // One record kind downloaded from the server: the default rows with the server's rows merged in.
  virtual List SuccessDumpLoad(std::string_view key, std::string_view version, std::string_view data) {
    SetDumpPath();
    RecordServerData(key, version, data);
    _latestList = ClientLoad();
    _outdatedList = ParseSavedRows(ServerRecordText(data));
    Overwrite();
    return _latestList;
  }

  // ---- read access (tests, the store)
  const List& LatestList() const { return _latestList; }
  const List& OutdatedList() const { return _outdatedList; }
  const std::string& FilePath() const { return _filePath; }
  const std::string& FileName() const { return _fileName; }
  const std::string& DumpKey() const { return _dumpKey; }
  bool IsClient() const { return _isClient; }
  const std::string& JsonName() const { return kJsonName; }
  // The last server record taken in by any loader of this row type.
  static const DumpData& ServerData() { return _serverData; }

 protected:
  explicit ReadWriteJsonData(StorableDataType type)
      : _kind(StorableDataTypeName(type)), _type(type), kJsonName("/Json_Client_" + _kind) {}
  // A kind without a place in the store (no server key).
  explicit ReadWriteJsonData(std::string kind) : _kind(std::move(kind)), kJsonName("/Json_Client_" + _kind) {}

  // ---- hooks of Load
  // The rows a load starts from and falls back to when the local copy fails: the rows of the
  // default rows resource (none, with a warning when asked, when it is missing).
  virtual List StartingRows(const std::string& defaultsResource, bool warnWhenMissing) {
    if (std::optional<std::string> defaults = record_io::LoadResource(defaultsResource))
      return ParseRecordRows<T>(*defaults);
    if (warnWhenMissing) record_io::Warn(defaultsResource + "경로에 파일이 없어 빈더미를 적용합니다.");
    return {};
  }
  // Whether a local dump without a data text is unreadable (else it reads as an empty record).
  virtual bool LocalDataRequired() const { return true; }
  // Takes in the rows of a local dump: the saved rows merged onto the starting rows.
  virtual void TakeLocalDump(const DumpData& dump) {
    const std::string text = DecompressLocal(dump) ? record_io::PlainRecordText(dump.data) : dump.data;
    _outdatedList = ParseSavedRows(text);
    _outdatedDict.clear();
    Overwrite();
  }

  // How the saved rows of a record text are read; the common form maps them by field type.
  virtual List ParseSavedRows(std::string_view text) { return ParseRecordRows<T>(text); }
  // The server's record data as the rows' JSON text (the compressed kinds decompress it).
  virtual std::string ServerRecordText(std::string_view data) const { return std::string(data); }
  // Whether a local dump's data is decompressed before it is read (when it has the compressed
  // form: plain JSON of a compressed kind is read as it is).
  virtual bool DecompressLocal(const DumpData&) const { return IsDecompressedKey(_dumpKey); }

  std::string DefaultRowsResource() const { return (_isClient ? "JsonData/Client" : "JsonData") + _fileName; }
  std::string DumpFileName() const { return "/Json_Dump_" + _kind; }

  void RecordServerData(std::string_view key, std::string_view version, std::string_view data) {
    _serverData = DumpData(record_io::ParseVersion(version), std::string(key), std::string(data));
  }

  // The development merge of the kinds that have one: the client file's rows, merged as Overwrite.
  void OverwriteFromClientFile() {
    auto text = record_io::ReadFile(record_io::ClientPath() + kJsonName + ".json");
    if (!text) throw RecordLoadError("no client file for " + _kind);
    _outdatedList = ParseRecordRows<T>(*text);
    Overwrite();
  }

  // An empty local record: the server copy is requested.
  void EmptyLocalData() {
    record_io::Log("[DumpData] Empty Local Data Key : " + _dumpKey);
    record_io::Audit("DataLoad", "EmptyLocalData", _dumpKey);
    record_io::RequestServerDump(_dumpKey);
  }

  // The common merge: saved rows by key; each default row with a saved row takes the kind's
  // listed fields (copy(defaultRow, savedRow)). Two saved rows with one key fail the merge.
  template <class KeyOf, class Copy>
  void MergeByKey(KeyOf keyOf, Copy copy) {
    for (const auto& saved : _outdatedList) {
      if (!saved) throw RecordLoadError("empty saved row");
      if (!_outdatedDict.emplace(keyOf(*saved), saved).second) throw RecordLoadError("duplicate saved key");
    }
    for (const auto& row : _latestList) {
      if (!row) continue;
      auto it = _outdatedDict.find(keyOf(*row));
      if (it != _outdatedDict.end()) copy(*row, *it->second);
    }
  }

  std::string _kind;
  std::optional<StorableDataType> _type;
  std::string kJsonName;

  std::string _filePath;
  std::string _fileName;
  bool _isClient = false;
  List _latestList;
  List _outdatedList;
  std::map<K, std::shared_ptr<T>> _outdatedDict;
  inline static DumpData _serverData;
  std::string _dumpKey;
};
