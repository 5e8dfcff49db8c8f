/*
 * Turns colour codes and grade names into engine colours. GetColor only picks a code and hands it
 * to ConvertHexToColor, which does the parsing and replaces a failure with a log line and white.
 */
#include "core/utils/ColorUtility.h"

#include <optional>
#include <string>

#include "engine/log/Debug.h"

namespace Murkhollow::Utils {
namespace {

// The value 0 to 15 of a hex digit, or -1 for any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  const std::string_view digits = text.substr(1);
  const size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  // Checked before any channel is computed, so the -1 of HexDigit cannot enter the arithmetic.
  for (char c : digits)
    if (HexDigit(c) < 0) return std::nullopt;
  // Channel i as a byte: one digit repeated in the short forms, two digits in the long ones.
  auto channel = [&](size_t i) -> float {
    // Multiplying by 17 repeats a digit: "A" is 10 * 17 = 170, the same as "AA". In the long form
    // "BD" is 11 * 16 + 13 = 189.
    const int byte = n <= 4 ? HexDigit(digits[i]) * 17 : HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1]);
    return static_cast<float>(byte) / 255.0f;
  };
  const bool hasAlpha = n == 4 || n == 8;
  return engine::Color(channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1.0f);
}

}  // namespace

engine::Color ColorUtility::ConvertHexToColor(std::string_view hexColor) {
  if (const auto color = ParseHtmlColor(hexColor)) return *color;
  engine::Debug::LogError("Invalid HEX code: " + std::string(hexColor));
  return engine::Color::White();
}

engine::Color ColorUtility::GetColor(std::string_view colorName, bool isEffect) {
  std::string_view hex;
  // Common has one colour and ignores isEffect.
  if (colorName == "Common")
    hex = "#FFFFFF";
  else if (colorName == "Rare")
    hex = isEffect ? "#00FFFF" : "#BDE8E8";
  else if (colorName == "Epic")
    hex = isEffect ? "#FF00FF" : "#EBC5EC";
  return ConvertHexToColor(hex);
}

}  // namespace Murkhollow::Utils
