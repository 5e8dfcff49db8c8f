#pragma once
// Colours from HTML notation and the colours of item grades.
#include <string_view>

#include "engine/math/Color.h"

namespace Murkhollow::Utils {

class ColorUtility {
 public:
  // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (either case). Anything else logs
  // "Invalid HEX code: <text>" and gives opaque white.
  static engine::Color ConvertHexToColor(std::string_view hexColor);
  // The grade colour of "Common", "Rare" or "Epic", pale or strong (isEffect); other names
  // give the empty code: the log line above and white.
  static engine::Color GetColor(std::string_view colorName, bool isEffect);
};

}  // namespace Murkhollow::Utils
