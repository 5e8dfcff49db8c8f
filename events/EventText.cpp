/*
 * Converts stored flag texts to bools and back and looks codes up through EventLogic; an
 * unreadable flag stays distinct from false, so each caller decides what it means.
 */
#include "events/EventText.h"

#include "engine/text/CaseFolding.h"
#include "server/EventLogic.h"

namespace event_text {

std::optional<bool> ParseTruth(std::string_view text) {
  if (engine::text::EqualsIgnoreCaseAscii(text, "true")) return true;
  if (engine::text::EqualsIgnoreCaseAscii(text, "false")) return false;
  return std::nullopt;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

bool IsAnnounced(std::string_view code) { return EventLogic::FindEventWith(code) != nullptr; }

}  // namespace event_text
