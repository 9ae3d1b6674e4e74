#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace LFramework {

/// An incremental three-dimensional Halton sequence (bases 2, 3 and 5 on x, y and z): each call
/// moves the point to the next low-discrepancy sample without recomputing it from its index.
/// Process-wide state, for one user at a time.
class LUtilsHaltonSequence {
public:
    static inline engine::Vector3 currentPosition{0.0f};

    /// Advances every counter and the enabled coordinates; returns the new base-2 counter.
    static std::int64_t Increment(bool useX, bool useY, bool useZ);
    static void Reset();

private:
    // `_base3` keeps one base-3 digit per two bits and `_base5` one base-5 digit per three bits, so
    // a carry is a mask test rather than a division.
    static inline std::int64_t _base2 = 0;
    static inline std::int64_t _base3 = 0;
    static inline std::int64_t _base5 = 0;
};

}  // namespace LFramework
