/*
 * Judges and shapes names with plain functions that remember nothing between calls. Checking and
 * storing are separate, so a caller that wants only passing names must run the check first.
 */
#include "world/customize/CustomizeNames.h"

#include "data/handlers/TranslateHandler.h"
#include "data/model/CompanionRecords.h"
#include "engine/text/Unicode.h"

namespace customize_names {
namespace {

// The range opens at D83C, yet U+10000 (D800 DC00) is refused too, through its second unit.
bool IsRefusedUnit(char16_t unit) { return (unit >= 0xD83C && unit <= 0xDFFF) || (unit >= 0x1F30 && unit <= 0x1F5F); }

}  // namespace

bool IsAllowedName(std::string_view name, const std::vector<Json_ForbiddenWord>& forbidden) {
  if (name.find_first_of(kForbiddenCharacters) != std::string_view::npos) return false;
  for (char16_t unit : engine::text::ToUtf16(name))
    if (IsRefusedUnit(unit)) return false;
  if (engine::text::ContainsWhiteSpace(name)) return false;
  for (const Json_ForbiddenWord& entry : forbidden)
    if (entry.word == name) return false;
  return true;
}

std::string StoredName(std::string_view typed, std::string_view defaultCode, bool trim) {
  std::string name = trim ? engine::text::TrimWhiteSpace(typed) : std::string(typed);
  if (name.empty()) name = TranslateHandler::ReadText(defaultCode);
  return engine::text::CutToUtf16Units(name, kMaxNameLength);
}

}  // namespace customize_names
