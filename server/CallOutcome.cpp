/*
 * Lists the keys of a dump and passes them to DumpLogic to hold, release or download again.
 * Release needs the same keys as Hold, because DumpLogic counts the holds of each key.
 */
#include "server/CallOutcome.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "server/DumpLogic.h"
#include "server/PlayerLogic.h"
#include "server/http/Request.h"

std::vector<std::string> CallOutcome::CarriedKeys(const Dump& dump) {
  std::vector<std::string> keys;
  for (const DumpData& record : dump.dump)
    if (!record.key.empty() && std::find(keys.begin(), keys.end(), record.key) == keys.end())
      keys.push_back(record.key);
  return keys;
}

void CallOutcome::Hold(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) DumpLogic::HoldUntilApplied(key);
}

void CallOutcome::Release(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) DumpLogic::ReleaseHold(key);
}

void CallOutcome::TakeServerOutcome(const std::string& area, const std::vector<std::string>& keys) {
  engine::Debug::LogWarning("[" + area + "] No reply: taking the server's outcome");
  PlayerLogic::GetPlayerInfo();
  if (keys.empty()) return;
  HttpParams param;
  // Names and values alternate: keys A and B become key, A, key, B, the pairs DumpLoad reads back.
  for (const std::string& key : keys) {
    param.emplace_back("key");
    param.emplace_back(key);
  }
  // DumpLoad marks the kinds pending when its request goes out, which keeps them held after the
  // caller's Release.
  DumpLogic::DumpLoad(param);
}
