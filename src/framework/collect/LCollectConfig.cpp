/*
 * Turns a gained amount into a number of icons by linear interpolation between paired input and
 * output tables.
 */
#include "framework/collect/LCollectConfig.h"

#include <algorithm>
#include <cmath>

namespace LFramework {

int LCollectConfig::GetSpawnCount(int n) const {
    const auto& in = _spawnCountInput;
    const auto& out = _spawnCountOutput;
    if (n < 1 || in.empty() || out.empty()) return 0;
    const auto first = std::find_if(in.begin(), in.end(), [n](int v) { return v >= n; });
    const int i = first == in.end() ? static_cast<int>(out.size()) - 1 : static_cast<int>(first - in.begin());
    const auto at = [](const std::vector<int>& v, int index) {
        return v[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(v.size()) - 1))];
    };
    // With inputs 1, 10 and outputs 1, 4, an amount of 4 gives i = 1, t = 3/9 and so 2 icons.
    const int a = at(in, i - 1);
    const int b = at(in, i);
    const int c = at(out, i - 1);
    const int d = at(out, i);
    // For i = 0 both lookups clamp to the first input, so this returns the first output and avoids
    // dividing by zero.
    if (a >= b) return d;
    const float t = std::clamp(static_cast<float>(n - a) / static_cast<float>(b - a), 0.0f, 1.0f);
    // Halves go to the even neighbour, as banker's rounding does.
    return static_cast<int>(std::nearbyint(static_cast<float>(c) + static_cast<float>(d - c) * t));
}

}  // namespace LFramework
