#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleShape { Sphere, Cone, Box };

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 10;
};

/// A value at birth and at death, lerped over a particle's life.
template <class T>
struct OverLife {
    T start;
    T end;
};

struct ParticleSystemFields {
    float _duration = 5.0f;  // seconds in one cycle
    bool _loop = true;
    bool _playOnAwake = true;
    float _emissionRate = 10.0f;  // particles per second
    std::vector<ParticleBurst> _bursts{};
    Vector2 _lifetime{1.0f, 1.5f};              // seconds, a random value in [x, y]
    Vector2 _speed{1.0f, 2.0f};                 // metres per second along the shape's direction
    Vector2 _size{0.2f, 0.3f};                  // metres across at birth
    OverLife<float> _sizeOverLife{1.0f, 0.0f};  // factor of the birth size
    OverLife<Color> _colorOverLife{Color{1, 1, 1, 1}, Color{1, 1, 1, 0}};
    Vector3 _gravity{0.0f, 0.0f, 0.0f};  // metres per second squared
    float _drag = 0.0f;                  // fraction of speed lost per second
    ParticleShape _shape = ParticleShape::Sphere;
    float _shapeRadius = 0.5f;  // metres; sphere and cone base
    float _shapeAngle = 25.0f;  // cone half-angle, degrees, about the object's up axis
    Vector3 _boxSize{1.0f, 1.0f, 1.0f};
    bool _worldSpace = true;  // false: particles move with the object
    bool _additive = true;    // glows; otherwise alpha blended
    int _maxParticles = 500;
};

/// Particles simulated on the CPU every frame on scaled time, drawn as soft round billboards.
/// Simulation runs whether or not anything is drawn, so the game behaves the same without a window.
class ParticleSystem final : public Renderer, private ParticleSystemFields {
public:
    using Fields = ParticleSystemFields;
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(Fields fields) : ParticleSystemFields(std::move(fields)) {}

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Play();
    void Stop(bool clear = false);
    /// Emits `count` particles now.
    void Emit(int count);
    /// Advances the simulation by `dt` seconds.
    void Simulate(float dt);

    [[nodiscard]] bool playing() const noexcept { return _playing; }
    [[nodiscard]] int particleCount() const noexcept { return static_cast<int>(_alive.size()); }
    [[nodiscard]] const std::vector<Particle>& particles() const noexcept { return _alive; }
    [[nodiscard]] bool worldSpace() const noexcept { return _worldSpace; }
    [[nodiscard]] bool additive() const noexcept { return _additive; }
    [[nodiscard]] float SizeAt(const Particle& p) const;
    [[nodiscard]] Color ColorAt(const Particle& p) const;
    [[nodiscard]] Bounds bounds() const override;
    void SetEmissionRate(float perSecond) noexcept { _emissionRate = perSecond; }

private:
    void Spawn();
    void EmitOverTime(float dt);

    std::vector<Particle> _alive;
    float _cycleTime = 0.0f;
    float _emitDebt = 0.0f;
    std::size_t _nextBurst = 0;
    bool _playing = false;
};

/// Ready-made looks for content.
namespace particles {
[[nodiscard]] ParticleSystemFields CheckpointSparkles();
[[nodiscard]] ParticleSystemFields WinConfetti();
[[nodiscard]] ParticleSystemFields Snow();
[[nodiscard]] ParticleSystemFields Embers();
[[nodiscard]] ParticleSystemFields Trail(Color color);
}  // namespace particles

}  // namespace engine
