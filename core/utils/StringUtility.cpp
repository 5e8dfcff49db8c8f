#include "core/utils/StringUtility.h"

#include "engine/text/Format.h"

namespace Murkhollow::Utils {

std::string StringUtility::GenerateName(std::string_view generate, int index) {
  return engine::text::FormatCustom(index, generate);
}

}  // namespace Murkhollow::Utils
