#pragma once
// The houses sold in packages and the set kinds of their furniture sets, in the shop's list order.
#include <array>
#include <string_view>
#include <utility>

inline constexpr std::array<std::pair<std::string_view, int>, 8> kPackageHouseSets{{
    {"House_Catworld", 18},
    {"House_Chess", 28},
    {"House_Apple", 29},
    {"House_Primitive", 9},
    {"House_Luck", 20},
    {"Store_001", 14},
    {"House_Spring", 8},
    {"House_HalloweenIAP", 32},
}};
