/*
 * Measures text in one pass over its bytes, keeping the width of the current line and the widest
 * finished one.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace engine::ui {

float PreferredWidth(std::string_view text, float fontSize) {
  float widest = 0;
  float line = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0;
      ++i;
      continue;
    }
    // A '<' with no '>' after it falls through and counts as an ordinary character, half the font
    // size wide.
    if (c == '<') {
      const std::size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        if (text.substr(i, 8) == "<sprite=") line += fontSize;
        i = close + 1;
        continue;
      }
    }
    // One character: its UTF-8 lead byte and continuation bytes.
    std::size_t next = i + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    line += fontSize * 0.5f;
    i = next;
  }
  // The last line has no break after it to fold it into widest.
  return std::max(widest, line);
}

float PreferredWidth(const Text& label) { return PreferredWidth(label.text(), label.fontSize); }

}  // namespace engine::ui
