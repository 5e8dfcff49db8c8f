#pragma once
// The game server's transfer of static tables ("model/list", "model/detail") and of the player
// state ("data/dump/list", "data/dump/load", "data/dump/save"). Every call is started and not
// awaited; results reach the store, the version table and the completion flags.
//
// Kinds whose server copy is being downloaded are "held": they are neither saved locally nor
// uploaded until their server copy is taken in (a save asked for meanwhile is logged as
// superseded then). A server copy that is empty or cannot be read is not taken in: the kind is
// loaded from its local dump file instead; when the device has no copy either, the default rows
// stand, and after an unreadable copy they stay held for the run, so they never replace the
// server's copy.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/ModelList.h"
#include "server/DumpData.h"
#include "server/http/Request.h"

class Response;

class DumpLogic {
 public:
  // ---- static tables
  // The keys the latest comparison sends for.
  static std::vector<std::string>& Modelkeys();

  static void ModelList();
  static void SuccessModelList(const Response& res);
  static void FailModelList(const Response& res);
  // Binds unchanged tables from their cache files and downloads the others in one request.
  static void CompareModelList(const std::vector<::ModelList>& modellist);
  // The first entry with the key, or the empty entry (checksum 0, no key).
  static ::ModelList FindModelData(const std::vector<::ModelList>& list, std::string_view key);
  // One table ("key", key) and several tables ("key", k1, "key", k2, ...).
  static void ModelLoad(const HttpParams& param, const std::string& key);
  static void ModelLoad(const HttpParams& param);
  static void SuccessModelLoad(const Response& res, const std::string& key);
  static void SuccessModelLoad(const Response& res);
  static void FailModelLoad(const Response& res);

  // ---- player state
  static std::vector<std::string>& skipKeys();       // "HousingPage"
  static std::vector<std::string>& extraDumpKeys();  // empty
  static std::vector<std::string>& Dumpkeys();       // load from the local dump file
  static std::vector<std::string>& Serverkeys();     // download
  static std::vector<std::string>& Addkeys();        // create locally

  static void DumpList();
  static void SuccessDumpList(const Response& res);
  static void FailDumpList(const Response& res);
  // The sixty server keys in kind order, then the extra keys (no empty keys, repeats or skip keys).
  static std::vector<std::string> SetupDumpList();
  static void DumpLoad(const HttpParams& param);
  // True when every element of the reply was taken in.
  static bool SuccessDumpLoad(const Response& res);
  static void FailDumpLoad(const Response& res);
  // Takes in one downloaded record; an empty or unreadable one leaves the local copy (above).
  static void ChangeDumpData(const std::string& key, const std::string& version, const std::string& value);
  // One "data/dump/save" with the records; accepted runs when the server has taken them.
  static void DumpSave(const std::vector<DumpData>& dumpList, std::function<void()> accepted = {});
  static void SuccessDumpSave(const Response& res);
  static void FailDumpSave(const Response& res);

  // Whether a kind (server key) is held: its download is under way, or its server copy was
  // unreadable and the device had no copy of its own.
  static bool IsServerCopyHeld(std::string_view key);
  // Notes a local save that a held kind did not write (while its download is under way).
  static void HoldSave(std::string_view key);
  // Holds a kind whose server copy is newer than the live rows (a paid item the player has not
  // been given yet): until ReleaseHold it is neither saved nor uploaded, so no save or upload sends
  // the older live rows over the server's copy. Holds count: each needs its own release.
  static void HoldUntilApplied(std::string_view key);
  static void ReleaseHold(std::string_view key);
  // The held kinds whose server copy could not be read (or whose download failed) in this run.
  static std::vector<std::string> UnreadableKeys();

  // Text order of the invariant culture for keys: case-insensitive with "_" before digits before
  // letters; a tie puts lower case first.
  static bool KeyOrder(std::string_view a, std::string_view b);
};
