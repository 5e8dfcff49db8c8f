/*
 * Walks UTF-8 one character at a time: each walk calls DecodeAt at an index and steps on by the
 * bytes it reports. A malformed byte is a step of one, so the walks go on behind it and reach the
 * end.
 */
#include "engine/text/Unicode.h"

namespace engine::text {
namespace {

// The defaults describe a malformed byte. One byte guarantees progress, and the replacement code
// lets ToUtf16 write it without a special case.
struct Decoded {
  char32_t code = 0xFFFD;
  std::size_t bytes = 1;
  bool valid = false;
};

// i must be below s.size(). The bytes E0 B8 81 give 0, then 0x38, then 0xE01, six bits joining at
// each step.
Decoded DecodeAt(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return {b0, 1, true};
  std::size_t n = 0;
  char32_t code = 0;
  if ((b0 & 0xE0) == 0xC0) {
    n = 2;
    code = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3;
    code = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4;
    code = b0 & 0x07;
  } else {
    return {};
  }
  // A character cut off by the end of the text is malformed; its remaining bytes are then decoded
  // one by one, each malformed too.
  if (i + n > s.size()) return {};
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return {};
    code = (code << 6) | (b & 0x3F);
  }
  return {code, n, true};
}

std::size_t UnitsOf(const Decoded& d) { return d.valid && d.code > 0xFFFF ? 2 : 1; }

}  // namespace

bool IsWhiteSpace(char32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool ContainsWhiteSpace(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeAt(utf8, i);
    if (d.valid && IsWhiteSpace(d.code)) return true;
    i += d.bytes;
  }
  return false;
}

std::string TrimWhiteSpace(std::string_view utf8) {
  // begin at the size means nothing found yet, so a blank text ends with begin not below end and
  // gives an empty string.
  std::size_t begin = utf8.size();
  std::size_t end = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeAt(utf8, i);
    if (!(d.valid && IsWhiteSpace(d.code))) {
      if (begin == utf8.size()) begin = i;
      end = i + d.bytes;
    }
    i += d.bytes;
  }
  return begin < end ? std::string(utf8.substr(begin, end - begin)) : std::string();
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeAt(utf8, i);
    units += UnitsOf(d);
    i += d.bytes;
  }
  return units;
}

std::string CutToUtf16Units(std::string_view utf8, std::size_t maxUnits) {
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const Decoded d = DecodeAt(utf8, i);
    // Stops at the first character that doesn't fit, even if a later one would, so the result
    // stays a prefix.
    if (units + UnitsOf(d) > maxUnits) break;
    units += UnitsOf(d);
    i += d.bytes;
  }
  return std::string(utf8.substr(0, i));
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeAt(utf8, i);
    if (d.valid && d.code > 0xFFFF) {
      // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give the pair D83D
      // DE00.
      const char32_t v = d.code - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(d.code));
    }
    i += d.bytes;
  }
  return out;
}

}  // namespace engine::text
