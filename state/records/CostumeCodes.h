#pragma once
// Costume design codes in saved records: old saves wrote "-" where codes now have "_".
#include <algorithm>
#include <string>

namespace costume_codes {

inline std::string Underscored(std::string code) {
  std::replace(code.begin(), code.end(), '-', '_');
  return code;
}

// Copies the eight part codes every costume row has (BigHat is the caller's: its rules differ).
template <class Row>
void CopyParts(Row& row, const Row& saved) {
  row.Hair = Underscored(saved.Hair);
  row.SkinColor = Underscored(saved.SkinColor);
  row.Cloth = Underscored(saved.Cloth);
  row.Pants = Underscored(saved.Pants);
  row.Hat = Underscored(saved.Hat);
  row.Acc = Underscored(saved.Acc);
  row.Dress = Underscored(saved.Dress);
  row.DollMask = Underscored(saved.DollMask);
}

}  // namespace costume_codes
