#pragma once
// Stand-in of the Thai glyph-position adjuster of the text labels. Nothing is drawn here, so the
// marks keep their positions; the stand-in counts what it was asked.
#include <string>
#include <string_view>

namespace engine::platform {

class ThaiText {
 public:
  static std::string Adjust(std::string_view text);
  static int AdjustCalls();
};

}  // namespace engine::platform
