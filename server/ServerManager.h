#pragma once
// Record synchronisation with the game server and the client audit log. Every save is local
// first: the kind's versioned dump file and its entry in the version table; the server copy
// follows at once (isServer), with the whole-state upload (AllSave) or with the compare-save.
//
// The compare-save uploads every kind saved locally since its last upload that the server took:
// a "server copy" table keeps, per key, the last version the server is known to hold (from its
// version list, a download or an accepted upload) and what those rows were, so a kind is sent
// when its local version is newer and its rows differ. Versions only grow: neither a clock that
// went back nor a version the server reported ever lowers a kind's version.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "server/DumpData.h"
#include "server/LogLogic.h"
#include "state/StorableDataType.h"

// One audit line as OnLog was given it (data: the change line's JSON or the data line's text).
struct AuditLine {
  std::string type;
  std::string value;
  std::string data;
  bool isDelay = false;
};

// A change line held back for merging, and the running wait that will send it.
struct DelayLogItem {
  LogData Data;
  engine::RoutineHandle TimerRoutine;
};

class ServerManager : public engine::Component {
 public:
  // How long a held change line waits after the last change of its cause (game time).
  static constexpr double kDelayLogSeconds = 10.0;

  // The server keys picked by the last whole-state upload or compare-save.
  std::vector<std::string> saveKeys;
  // Set by a compare-save that a language change started: the title reloads once it is done.
  bool ChangeLanguage = false;
  // "Google_" + the platform user id, or "GuestLogin" (set by the sign-in).
  std::string _uid;
  const std::string& UID() const { return _uid; }

  // ---- saving
  // Saves one kind locally (versioned dump file, then its version-table entry) and, with
  // isServer, uploads it at once. A kind held by DumpLogic is neither written nor uploaded (the
  // save is logged); a dump file that cannot be written is logged once until a write of the kind
  // succeeds again, and tried once more 0.05 s later.
  void OnDumpSaveToLocalAndServer(StorableDataType dataType, bool isServer);
  // A Dump holding one DumpData(device clock now in unix seconds, key, jsondata); the caller
  // passes the server key and the list's JSON text, compressed where the kind needs it. A clock
  // not past the kind's last known version gives that version + 1.
  static Dump CreateDump(std::string key, std::string jsondata);
  // Adds the kind as held in memory now to a claim's dump, as CreateDump gives it (compressed
  // where the kind needs it): the record a reward's proof reads, carried with the claim.
  static void CarryCurrent(Dump& dump, StorableDataType dataType);
  // One "data/dump/save" with every key of the version table but "FriendEncyc", then each of
  // those kinds saved locally again 0.2 s later.
  void AllSave();
  void CompareSave(bool change);
  void StartCompareSave();
  // One "data/dump/save" with the kinds of the keys, as held in memory now.
  void OnDumpMultipleSave(const std::vector<std::string>& keys);
  // The developer panel's single upload: the kind under its own name, uncompressed.
  void OnDumpSave(StorableDataType dataType);

  // The server key of a kind, and a short key back to its kind's name (other texts unchanged).
  static std::string GetKeyString(StorableDataType dataType);
  // The record kinds saved and sent compressed.
  static bool IsCompressedSave(StorableDataType type);
  static std::string GetKeyString(std::string_view key);
  // The kind as held in memory now, with its version from the version table (never below the
  // version the server is known to hold).
  static DumpData GetDumpData(StorableDataType dataType);
  // The kind's dump file in the device's dump folder.
  static std::string DumpFilePath(StorableDataType dataType);

  // Applies the records of a Dump handed back by a reply (mail rewards), in order.
  void UpdateDump(const Dump& dump);
  void UpdateSingleDumpEntry(const std::string& key, std::string rawData);

  // ---- downloads
  void OnDumpLoad(std::string_view dataName);
  void OnDumpLoad(const std::vector<std::string>& datalist);
  void OnModelLoad(std::string_view dataName);
  void OnModelLoad(const std::vector<std::string>& datalist);

  // ---- player calls started from here ("player/info", "player/change_name"); not awaited
  void GetPlayerInfo();
  void OnPlayerNameChange(const std::string& name);

  // ---- audit log
  // A change line; with isDelay merged per cause and sent 10 s after the last one.
  void OnLog(std::string type, std::string value, std::string prev_value, std::string change_value,
             std::string now_value, std::string cause, bool isDelay);
  // A data line with data as "user_data"; always sent at once.
  void OnLog(std::string type, std::string value, std::string data, bool isDelay);
  void DelayLog(const std::string& type, const std::string& value, const LogData& logdata);
  engine::Routine DelaySendRoutine(std::string type, std::string value, std::string cause);
  const std::map<std::string, DelayLogItem>& DelayedLogs() const { return _delayLogDict; }

  // Audit lines handed to OnLog so far, in call order.
  static const std::vector<AuditLine>& AuditLines();
  static void ClearAuditLines();

  // ---- what the server is known to hold (see the top of this file)
  // Replaces the table by the server's version list.
  static void SetServerVersions(const std::map<std::string, std::string>& versions);
  // The server holds the kind at version (never lowered); contentHash names its rows when known.
  static void NoteServerCopy(const std::string& key, int64_t version, std::optional<uint64_t> contentHash);
  static std::optional<int64_t> KnownServerVersion(std::string_view key);
  // A downloaded record taken into the store: its dump file and version-table entry are written
  // with the bound rows under a version no lower than the server's or the kind's last one.
  static void KeepServerCopy(StorableDataType dataType, const std::string& key, int64_t version);
  // The hash by which rows are compared (of their plain JSON text).
  static uint64_t ContentHash(std::string_view plainJson);

 private:
  std::map<std::string, DelayLogItem> _delayLogDict;
};
