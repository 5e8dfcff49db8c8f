#pragma once
// A furniture's footprint: the cells it covers as offsets from its anchor cell. Stored as a data
// asset under "ScriptableObject/Furniture/<group>/<name>" (content/scriptable/Furniture/...):
//   {"_fitSize": [{"x": 0, "y": 0}, {"x": 1, "y": 0}]}
#include <vector>

#include "engine/math/Vector.h"

// One covered cell, as an integer offset from the anchor.
struct FitCell {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const FitCell&) const = default;
};

class FitSizeData {
 public:
  FitSizeData() = default;
  explicit FitSizeData(std::vector<engine::Vector2> fitSize) : _fitSize(std::move(fitSize)) {}

  // The stored offsets, each component truncated toward zero.
  std::vector<FitCell> FitSize() const;
  // The same cells mirrored: every column offset (x) negated.
  std::vector<FitCell> FlipFitSize() const;

  template <class V>
  void Visit(V& v) {
    v("_fitSize", _fitSize);
  }

 private:
  std::vector<engine::Vector2> _fitSize;
};
