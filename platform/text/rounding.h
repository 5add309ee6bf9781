// Whole numbers from doubles: halves go to the even neighbour.
#pragma once

#include <cmath>
#include <cstdint>

namespace velmora {

inline double RoundHalfEven(double x) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even
    // unless someone changed it; std::fesetround is never called in this program.
    return std::nearbyint(x);
}

// A rounded value as a signed 16-bit integer; callers check the range first.
inline std::int16_t RoundToInt16(double x) { return static_cast<std::int16_t>(RoundHalfEven(x)); }

}  // namespace velmora
