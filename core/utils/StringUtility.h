#pragma once
// Numbers formatted into names, and text replacement.
#include <string>
#include <string_view>

namespace Murkhollow::Utils {

class StringUtility {
 public:
  // `index` in the custom numeric format `generate` ("000" with 7 gives "007"; pads, never cuts).
  static std::string GenerateName(std::string_view generate, int index);
  // Every occurrence of `from` in `text`, left to right, becomes `to` (the replacement is not
  // searched again); an empty `from` changes nothing.
  static void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
  // Empty, or only ASCII blanks (space, tab, line breaks, vertical tab, form feed).
  static bool IsNullOrWhiteSpace(std::string_view text);
};

}  // namespace Murkhollow::Utils
