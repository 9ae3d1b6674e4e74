#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The application's one source of randomness; seeded, so that a run repeats.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _engine(seed) {}

    void Seed(std::uint64_t seed) { _engine.seed(seed); }
    /// Uniform in [0, 1].
    [[nodiscard]] float value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(_engine); }
    /// Uniform in [min, max] for floats.
    [[nodiscard]] float Range(float min, float max) { return min + (max - min) * value(); }
    /// Uniform in [min, max) for integers; min when the range is empty.
    [[nodiscard]] int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(_engine);
    }
    [[nodiscard]] std::uint64_t Next() { return _engine(); }
    [[nodiscard]] std::mt19937_64& engine() noexcept { return _engine; }

private:
    std::mt19937_64 _engine;
};

}  // namespace engine
