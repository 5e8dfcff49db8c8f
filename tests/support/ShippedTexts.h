#pragma once
// The shipped English texts and sprite atlases, for tests that read what a screen shows.
#include <map>
#include <string>

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "server/OxtelService.h"

namespace testing_support {

// Puts every English text into the text table; false when the file cannot be read.
inline bool LoadEnglishTexts() {
  auto texts = engine::Engine::Get().resources.LoadText("locale/English.json");
  if (!texts) return false;
  std::map<std::string, std::string> dict;
  if (!engine::json::FromJson(*texts, dict)) return false;
  for (auto& [code, text] : dict) OxtelService::codeDict[code] = text;
  return true;
}

}  // namespace testing_support
