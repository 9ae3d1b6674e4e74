/*
 * Emits, moves and retires particles on the CPU. Update feeds the frame time to Simulate, which
 * ages and moves the living, erases the expired and then, while playing, lets EmitOverTime add new
 * ones through Emit and Spawn. The emission state is kept apart from the particles, so those alive
 * carry on after a plain Stop.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// Draws from a cube until a point falls inside the ball, about two tries on average. Scaling cube
// points into the ball instead would crowd the corner directions.
Vector3 RandomInSphere(Random& random) {
    for (;;) {
        Vector3 p(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        if (SqrMagnitude(p) <= 1.0f) return p;
    }
}

}  // namespace

void ParticleSystem::OnEnable() {
    AppStore<RenderSystem>().Add(*this);
    // A system disabled in mid-cycle carries on when enabled again; one that has finished starts
    // over.
    if (_playOnAwake && !_playing) Play();
}

void ParticleSystem::OnDisable() { AppStore<RenderSystem>().Remove(*this); }

void ParticleSystem::Update() { Simulate(GetTime().deltaTime()); }

void ParticleSystem::Play() {
    _playing = true;
    _cycleTime = 0.0f;
    _nextBurst = 0;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) _alive.clear();
}

void ParticleSystem::Emit(int count) {
    // At the cap the rest of the count is dropped, not queued.
    for (int i = 0; i < count && static_cast<int>(_alive.size()) < _maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    Random& random = GetRandom();
    Particle p;
    Vector3 direction(0, 1, 0);
    switch (_shape) {
        case ParticleShape::Sphere:
            p.position = RandomInSphere(random) * _shapeRadius;
            direction = Normalize(p.position);
            if (SqrMagnitude(direction) == 0.0f) direction = Vector3(0, 1, 0);
            break;
        case ParticleShape::Cone: {
            float angle = random.Range(0.0f, _shapeAngle) * kDeg2Rad;
            float turn = random.Range(0.0f, 2.0f * kPi);
            direction = Vector3(std::sin(angle) * std::cos(turn), std::cos(angle), std::sin(angle) * std::sin(turn));
            // The start point moves out with the tilt: at 35 degrees and radius 0.6 it lies 0.34
            // metres from the axis, and straight up it lies on it.
            p.position = Vector3(direction.x, 0.0f, direction.z) * _shapeRadius;
            break;
        }
        case ParticleShape::Box:
            p.position =
                Vector3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)) * _boxSize;
            break;
    }
    p.velocity = direction * random.Range(_speed.x, _speed.y);
    if (_worldSpace) {
        p.position = transform().TransformPoint(p.position);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    // SizeAt and ColorAt divide by the lifetime, so it must not be zero.
    p.lifetime = std::max(random.Range(_lifetime.x, _lifetime.y), 1e-3f);
    p.size = random.Range(_size.x, _size.y);
    _alive.push_back(p);
}

void ParticleSystem::EmitOverTime(float dt) {
    float before = _cycleTime;
    _cycleTime += dt;
    // Bursts must be sorted by time, as the loop stops at the first one not yet due. With 0.5
    // listed before 0.2, the second is reached late and passed over without firing when its time
    // lies before this step.
    while (_nextBurst < _bursts.size() && _bursts[_nextBurst].time <= _cycleTime) {
        if (_bursts[_nextBurst].time >= before || before == 0.0f) Emit(_bursts[_nextBurst].count);
        ++_nextBurst;
    }
    // The fraction carries over to later steps: 25 per second at 0.016 seconds is 0.4 a step,
    // which would otherwise round down to nothing each time.
    _emitDebt += _emissionRate * dt;
    int due = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(due);
    Emit(due);
    if (_cycleTime >= _duration) {
        if (_loop) {
            _cycleTime = 0.0f;
            _nextBurst = 0;
        } else {
            _playing = false;
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Clamped so that a long step stops a particle instead of turning it round.
    float keep = std::max(0.0f, 1.0f - _drag * dt);
    for (Particle& p : _alive) {
        p.age += dt;
        p.velocity = (p.velocity + _gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    // Done before emitting, so that expired particles free their places under the cap and new ones
    // are not aged in the step of their birth.
    std::erase_if(_alive, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_playing) EmitOverTime(dt);
}

float ParticleSystem::SizeAt(const Particle& p) const {
    return p.size * LerpUnclamped(_sizeOverLife.start, _sizeOverLife.end, p.age / p.lifetime);
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    return Color::Lerp(_colorOverLife.start, _colorOverLife.end, p.age / p.lifetime);
}

Bounds ParticleSystem::bounds() const {
    Vector3 origin = transform().position();
    if (_alive.empty()) return {origin, Vector3(0.0f)};
    Bounds box;
    bool started = false;
    for (const Particle& p : _alive) {
        // Local positions are stored relative to the object, so they are transformed with its
        // current pose.
        Vector3 world = _worldSpace ? p.position : transform().TransformPoint(p.position);
        Bounds b{world, Vector3(p.size * 0.5f)};
        if (started) {
            box.Encapsulate(b);
        } else {
            box = b;
            started = true;
        }
    }
    return box;
}

}  // namespace engine
