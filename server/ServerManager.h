#pragma once
// Record synchronisation with the game server and the client audit log. This first form keeps the
// audit lines in a recording list; the save, upload and download roads come with their steps.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "server/DumpData.h"
#include "state/StorableDataType.h"

struct AuditLine {
  std::string type;
  std::string value;
  std::string data;
  bool isDelay = false;
};

class ServerManager : public engine::Component {
 public:
  // Saves one record kind locally (versioned dump + version table) and, with isServer, uploads it.
  void OnDumpSaveToLocalAndServer(StorableDataType dataType, bool isServer);
  // A Dump holding one DumpData(device clock now in unix seconds, key, jsondata); the caller
  // passes the server key and the list's JSON text, compressed where the kind needs it.
  static Dump CreateDump(std::string key, std::string jsondata);
  void AllSave();
  void CompareSave(bool change);
  // Downloads one table ("model/detail") and binds it.
  void OnModelLoad(std::string_view key);
  // Requests one record kind's server dump.
  void OnDumpLoad(std::string_view dataName);
  // One client audit line ("log/client").
  void OnLog(std::string type, std::string value, std::string data, bool isDelay);

  // The server key of a kind, and a short key back to its kind's name (other texts unchanged).
  static std::string GetKeyString(StorableDataType dataType);
  static std::string GetKeyString(std::string_view key);

  // Audit lines written so far (recording stand-in until the audit road is built).
  static const std::vector<AuditLine>& AuditLines();
  static void ClearAuditLines();
};
