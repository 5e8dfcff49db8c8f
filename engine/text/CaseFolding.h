#pragma once
// ASCII case folding: only the letters A-Z and a-z fold; every other byte stays as it is, so the
// result never depends on the process locale.
#include <string>
#include <string_view>

namespace engine::text {

char ToLowerAscii(char c);
std::string ToLowerAscii(std::string_view s);
// Equal once both are folded.
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

}  // namespace engine::text
