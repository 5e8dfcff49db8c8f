#pragma once
// Numbers formatted into names.
#include <string>
#include <string_view>

namespace Murkhollow::Utils {

class StringUtility {
 public:
  // `index` in the custom numeric format `generate` ("000" with 7 gives "007"; pads, never cuts).
  static std::string GenerateName(std::string_view generate, int index);
};

}  // namespace Murkhollow::Utils
