#pragma once
// Costume design codes in saved records: old saves wrote "-" where codes now have "_".
#include <algorithm>
#include <string>

namespace costume_codes {

inline std::string Underscored(std::string code) {
  std::replace(code.begin(), code.end(), '-', '_');
  return code;
}

}  // namespace costume_codes
