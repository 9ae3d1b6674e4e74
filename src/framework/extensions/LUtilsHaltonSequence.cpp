/*
 * Steps a three-axis radical-inverse sequence forward one index at a time, changing each
 * coordinate only by the digits that the step alters.
 */
#include "framework/extensions/LUtilsHaltonSequence.h"

namespace LFramework {
namespace {

constexpr float kThird = 0.33333334f;  // the float nearest 1/3: steps shrink by multiplying

void AdvanceBase2(std::int64_t old, float& x) {
    // Marks the bits that the step flips: going from 1 to 2 gives 3, so x loses 0.5 and gains
    // 0.25.
    std::int64_t diff = old ^ (old + 1);
    float s = 0.5f;
    while (true) {
        x += (old & 1) != 0 ? -s : s;
        if (diff <= 1) return;
        diff >>= 1;
        old >>= 1;
        s *= 0.5f;
    }
}

void AdvanceBase3(std::int64_t& counter, float& y) {
    std::int64_t mask = 3;
    std::int64_t add = 1;
    float s = kThird;
    // Digit 3 means a carry, as the caller has already added 1: after 2, counter 3 becomes 4 and y
    // goes from 2/3 to 0, then to 1/9.
    while ((counter & mask) == mask) {
        counter += add;
        y -= 2.0f * s;
        mask <<= 2;
        add <<= 2;
        s *= kThird;
    }
    y += s;
}

void AdvanceBase5(std::int64_t& counter, float& z) {
    std::int64_t mask = 7;
    std::int64_t add = 3;
    std::int64_t dmax = 5;
    float s = 0.2f;
    // Digit 5 carries likewise: adding 3 turns 5 into 8, which reads as digit 1 followed by digit
    // 0.
    while ((counter & mask) == dmax) {
        counter += add;
        z -= 4.0f * s;
        mask <<= 3;
        add <<= 3;
        dmax <<= 3;
        s *= 0.2f;
    }
    z += s;
}

}  // namespace

std::int64_t LUtilsHaltonSequence::Increment(bool useX, bool useY, bool useZ) {
    const std::int64_t old = _base2++;
    if (useX) AdvanceBase2(old, currentPosition.x);
    ++_base3;
    if (useY) AdvanceBase3(_base3, currentPosition.y);
    ++_base5;
    if (useZ) AdvanceBase5(_base5, currentPosition.z);
    return _base2;
}

void LUtilsHaltonSequence::Reset() {
    currentPosition = engine::Vector3(0.0f);
    _base2 = _base3 = _base5 = 0;
}

}  // namespace LFramework
