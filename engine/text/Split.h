#pragma once
// Splitting a text at a separator and joining parts with one.
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// n separators give n + 1 parts, empty ones included (an empty text gives one empty part).
std::vector<std::string> Split(std::string_view text, char separator);
// The parts with the separator between each two.
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

}  // namespace engine::text
