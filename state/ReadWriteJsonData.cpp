/*
 * Forwards the loaders' path, file, log and server calls to the managers and the engine, and turns
 * dump files and JSON members into checked values. A local load passes through ReadFirstDump and,
 * for the kinds that decompress, PlainRecordText; a RecordLoadError thrown on that path makes Load
 * fall back to the server. The typed member readers all go through MemberText, so a value saved as
 * a string reads like the same value saved as a number or flag.
 */
#include "state/ReadWriteJsonData.h"

#include <cstdint>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "server/OxtelService.h"
#include "server/ServerManager.h"
#include "state/Compression.h"
#include "engine/text/CaseFolding.h"

namespace record_io {

std::string ClientPath() { return Managers::Data().ClientPath; }
std::string DumpPath() { return Managers::Data().DumpPath; }

// An empty path counts as no directory, so Load then returns the starting rows without asking the
// server.
bool DirectoryExists(const std::string& path) {
  return !path.empty() && engine::Engine::Get().files.DirectoryExists(path);
}
bool FileExists(const std::string& path) { return engine::Engine::Get().files.Exists(path); }
std::optional<std::string> ReadFile(const std::string& path) { return engine::Engine::Get().files.ReadAllText(path); }

std::optional<std::string> RecordResourcePath(std::string_view resourceName) {
  constexpr std::string_view kClientFolder = "JsonData/Client/";
  // substr clamps its length, so a name shorter than the prefix compares unequal here instead of
  // throwing, and the substr below starts within the text. "JsonData/Client/Json_Client_Campfire"
  // becomes "defaults/Json_Client_Campfire.json".
  if (resourceName.substr(0, kClientFolder.size()) != kClientFolder) return std::nullopt;
  std::string_view name = resourceName.substr(kClientFolder.size());
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  return "defaults/" + std::string(name) + ".json";
}

std::optional<std::string> LoadResource(std::string_view resourceName) {
  auto path = RecordResourcePath(resourceName);
  if (!path) return std::nullopt;
  return engine::Engine::Get().resources.LoadText(*path);
}

void Log(std::string_view text) { engine::Debug::Log(text); }
void Warn(std::string_view text) { engine::Debug::LogWarning(text); }

void ChangeLoadComplete(std::string_view key) { Managers::Data().ChangeLoadComplete(key, false); }

void RequestServerDump(std::string_view key) {
  // Without a server manager the request is dropped and the caller gets no sign of it.
  if (ServerManager* server = Managers::Server()) server->OnDumpLoad(key);
}

void Audit(std::string type, std::string value, std::string data) {
  if (ServerManager* server = Managers::Server()) server->OnLog(std::move(type), std::move(value), std::move(data), false);
}

std::optional<std::string> ServerVersion(std::string_view key) {
  auto it = OxtelService::DumpLists.find(std::string(key));
  if (it == OxtelService::DumpLists.end()) return std::nullopt;
  return it->second;
}

bool ServerListsCopy(std::string_view key) {
  const std::optional<int64_t> version = ServerManager::KnownServerVersion(key);
  // A key with no known version and one listed with version 0 both give false.
  return version && *version > 0;
}

std::string KeyString(StorableDataType type) { return ServerManager::GetKeyString(type); }

int64_t ParseVersion(std::string_view text) {
  auto v = engine::text::ParseInt(text);
  if (!v) throw RecordLoadError("version is not a number: " + std::string(text));
  return *v;
}

DumpData ReadFirstDump(const std::string& path, bool requireData) {
  auto text = ReadFile(path);
  if (!text) throw RecordLoadError("dump file cannot be read");
  auto doc = engine::json::Document::Parse(*text);
  if (!doc) throw RecordLoadError("dump file is not JSON");
  engine::json::ReadContext ctx;
  engine::json::In root = doc->Root(&ctx);
  // The size is tested before At(0), so an empty array is reported as a dump without a record.
  if (!root.IsArray() || root.Size() == 0) throw RecordLoadError("dump file holds no record");
  engine::json::In first = root.At(0);
  if (!first.IsObject()) throw RecordLoadError("dump record is not an object");
  engine::json::In data = first.Member("data");
  if (requireData && (!data.IsString() || data.StringView().empty())) throw RecordLoadError("dump record has no data");
  // Reached with a bad value only when requireData is false: missing or null data passes, while a
  // number, flag, array or object still fails.
  if (!data.Missing() && !data.IsNull() && !data.IsString()) throw RecordLoadError("dump data is not a text");
  DumpData dump;
  engine::json::Read(first, dump);
  // Read gathers field errors in ctx rather than returning them, so they must be checked before
  // the dump is handed out; the first one is reported.
  if (!ctx.errors.empty()) throw RecordLoadError("dump record: " + ctx.errors.front());
  return dump;
}

std::string PlainRecordText(const std::string& data) {
  if (Compression::IsCompressedForm(data)) return Compression::DeCompression(data);
  return data;
}

}  // namespace record_io

namespace record_io {

std::optional<std::string> MemberText(const engine::json::In& m) {
  if (m.Missing() || m.IsNull()) return std::nullopt;
  if (m.IsString()) return std::string(m.StringView());
  if (m.IsBool()) {
    bool b = false;
    m.GetBool(b);
    return std::string(b ? "true" : "false");
  }
  if (m.IsNumber()) {
    // Whole numbers keep their exact digits; others take the shortest invariant form.
    std::string raw = m.Serialize();
    // Digits alone, such as 12, are returned untouched, so a large integer loses no precision by
    // passing through a double. 1.50 or 1e3 goes on to the double branch.
    if (raw.find_first_of(".eE") == std::string::npos) return raw;
    double d = 0;
    if (m.GetDouble(d)) return engine::text::FormatGeneral(d);
    return raw;
  }
  // Arrays and objects end up here and come back as their JSON text.
  return m.Serialize();
}

namespace {
std::string_view TrimSpace(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}
}  // namespace

// Both 12 and "12" give 12. Text that does not parse gives none, just like a missing member;
// MemberOr looks at the member again to tell the two apart.
std::optional<int32_t> MemberInt(const engine::json::In& m) {
  auto text = MemberText(m);
  if (!text) return std::nullopt;
  return engine::text::ParseInt32(*text);
}

std::optional<bool> MemberBool(const engine::json::In& m) {
  auto text = MemberText(m);
  if (!text) return std::nullopt;
  // The view points into text, which must outlive the comparisons. " True " reads as true, but 1
  // becomes "1" and gives none.
  std::string_view s = TrimSpace(*text);
  if (engine::text::EqualsIgnoreCaseAscii(s, "true")) return true;
  if (engine::text::EqualsIgnoreCaseAscii(s, "false")) return false;
  return std::nullopt;
}

std::optional<double> MemberDouble(const engine::json::In& m) {
  auto text = MemberText(m);
  if (!text) return std::nullopt;
  return engine::text::ParseDouble(*text);
}

}  // namespace record_io
