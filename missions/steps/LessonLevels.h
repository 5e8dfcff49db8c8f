#pragma once
// The player level at which each early lesson starts (the level its steps' Condition reads). The
// hosts and buttons of the screens a lesson opens open at these levels too.
#include <cstdint>

namespace lesson_levels {

inline constexpr int32_t kCafe = 3;              // step 23, the dessert cafe
inline constexpr int32_t kSeasonPass = 3;        // step 24
inline constexpr int32_t kCelebrity = 4;         // step 22
inline constexpr int32_t kLandAndResidents = 5;  // steps 08 to 12
inline constexpr int32_t kResidentHouse = 5;     // step 17
inline constexpr int32_t kVisit = 6;             // steps 20 and 21
inline constexpr int32_t kDelivery = 8;          // steps 13 to 16

}  // namespace lesson_levels
