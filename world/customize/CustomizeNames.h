#pragma once
// The names of the two main characters: the check a typed name must pass in the customisation
// popup and the form in which names are stored.
//
// Stored names are cut to kMaxNameLength UTF-16 code units without splitting a character (a pair
// beyond the basic plane that would straddle the limit is left out whole).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct Json_ForbiddenWord;

namespace customize_names {

constexpr std::size_t kMaxNameLength = 8;
// The 23 characters no name may hold.
constexpr std::string_view kForbiddenCharacters = "~!@#$%^&*()=+|\\/:;?\"<>'";

// A name passes when it holds none of kForbiddenCharacters, no UTF-16 code unit from D83C to DFFF
// (every character beyond the basic plane, emoji included) or from 1F30 to 1F5F, no white space,
// and is not exactly (case-sensitively) the word of an entry of the list.
bool IsAllowedName(std::string_view name, const std::vector<Json_ForbiddenWord>& forbidden);
// The name as stored: trimmed of white space when trim is set, the text of defaultCode when
// empty, then cut to kMaxNameLength.
std::string StoredName(std::string_view typed, std::string_view defaultCode, bool trim);

}  // namespace customize_names
