/*
 * Formats numbers through the engine's text formatter, edits strings in place and tests for
 * blanks.
 */
#include "core/utils/StringUtility.h"

#include "engine/text/Format.h"

namespace Murkhollow::Utils {

std::string StringUtility::GenerateName(std::string_view generate, int index) {
  return engine::text::FormatCustom(index, generate);
}

void StringUtility::ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position, so the loop below would not end.
  if (from.empty()) return;
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    // Stepping over the inserted text lets "a" become "aa" without matching itself again.
    pos += to.size();
  }
}

bool StringUtility::IsNullOrWhiteSpace(std::string_view text) {
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
  return true;
}

}  // namespace Murkhollow::Utils
