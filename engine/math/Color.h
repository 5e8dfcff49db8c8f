/*
 * Holds a colour as four plain floats and reads one from hexadecimal text. Nothing clamps the
 * channels, so the range is up to whoever sets them.
 */
#pragma once
// A colour as red, green, blue and alpha in 0..1.
#include <string_view>

namespace engine {

struct Color {
  // A default Color is opaque white, not transparent black.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Passes each channel by reference under its name, so a visitor can read or write it.
  template <class V> void Visit(V& v) { v("r", r); v("g", g); v("b", b); v("a", a); }

  // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits, either case); false leaves out unchanged.
  static bool TryParseHtmlString(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#') return false;
    text.remove_prefix(1);
    auto hex = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    // All characters are checked before decoding, so hex() cannot return -1 in the sums below.
    for (char c : text)
      if (hex(c) < 0) return false;
    // Alpha starts at 1, so the forms without alpha digits come out opaque.
    float parts[4] = {1, 1, 1, 1};
    if (text.size() == 3 || text.size() == 4) {
      // Multiplying by 17 doubles the digit: 'A' is 10, and 10 * 17 = 170 = 0xAA. So "#F80" equals
      // "#FF8800".
      for (std::size_t i = 0; i < text.size(); ++i) parts[i] = static_cast<float>(hex(text[i]) * 17) / 255.0f;
    } else if (text.size() == 6 || text.size() == 8) {
      for (std::size_t i = 0; i < text.size() / 2; ++i)
        parts[i] = static_cast<float>(hex(text[2 * i]) * 16 + hex(text[2 * i + 1])) / 255.0f;
    } else {
      return false;
    }
    // The only write to out, reached after every check has passed.
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
  }
};

}  // namespace engine
