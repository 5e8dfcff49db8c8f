/*
 * Loads a saved dump at start and parses it in two steps, stopping silently at the first step that
 * fails.
 */
#include "devtools/scripts/JsonTest.h"

#include "devtools/DevServer.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "state/ReadWriteJsonData.h"

void JsonTest::Start() {
  if (!devtools::IsDevServer()) return;
  // No separator is added: "/Dump" gives "JsonData/Dump".
  const auto text = engine::Engine::Get().resources.LoadText("JsonData" + _fileName);
  if (!text) return;
  const auto doc = engine::json::Document::Parse(*text);
  if (!doc) return;
  const engine::json::In root = doc->Root();
  if (!root.IsArray() || root.Size() == 0) return;
  const engine::json::In first = root.At(0);
  std::string version;
  first.Member("version").GetString(version);
  engine::Debug::Log("version : " + version);
  std::string data;
  // "data" is a string that itself holds the rows, hence the second parse.
  if (first.Member("data").GetString(data)) _latestList = ParseRecordRows<Json_Client_PlayerInventory>(data);
}
