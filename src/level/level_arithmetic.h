#pragma once
// Sums over a stored level number: the store may hold any 32-bit value (a modder, an old
// build), so they are taken in 64 bits and what goes back into an int is clamped.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

inline std::int64_t wideLevel(int level, int add) { return std::int64_t(level) + add; }

inline int clampedLevel(int level, int add) {
    return static_cast<int>(std::clamp<std::int64_t>(wideLevel(level, add), std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace game
