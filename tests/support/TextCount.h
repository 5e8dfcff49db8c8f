#pragma once
// How often a text shows a part, as the play-through tests count report lines.
#include <string>

namespace testing_support {

// Every place the part starts, overlapping ones included.
inline int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace testing_support
