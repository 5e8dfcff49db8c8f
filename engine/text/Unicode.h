#pragma once
// UTF-8 text measured as UTF-16 and its white space.
//
// Lengths and cuts count UTF-16 code units over UTF-8 storage: a character of the basic
// plane counts 1, a character beyond it (a surrogate pair, every emoji among them) counts 2. Cuts
// never split a character, so a pair that would straddle the limit is left out whole. Malformed
// UTF-8 bytes count as one unit each.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

std::size_t Utf16Length(std::string_view utf8);
// The longest start of utf8 that fits in maxUnits code units.
std::string CutToUtf16Units(std::string_view utf8, std::size_t maxUnits);
// The code units of utf8 (malformed bytes become U+FFFD).
std::u16string ToUtf16(std::string_view utf8);

// White space: the ASCII blanks and controls 9-13, U+0085, U+00A0, U+1680, U+2000-U+200A,
// U+2028, U+2029, U+202F, U+205F and U+3000.
bool IsWhiteSpace(char32_t c);
bool ContainsWhiteSpace(std::string_view utf8);
// Without the white space at both ends.
std::string TrimWhiteSpace(std::string_view utf8);

}  // namespace engine::text
