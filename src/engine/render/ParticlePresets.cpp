/*
 * Returns filled-in ParticleSystemFields for ready effects; what a preset leaves out keeps the
 * header's default, such as _playOnAwake being true. Designated initializers must follow the order
 * in which the fields are declared.
 */
#include "engine/render/ParticleSystem.h"

namespace engine::particles {

// A single shot: the rate is 0, so all 40 particles come from the burst, and the last is gone
// after about 1.2 seconds.
ParticleSystemFields CheckpointSparkles() {
    return {._duration = 1.0f,
            ._loop = false,
            ._emissionRate = 0.0f,
            ._bursts = {{0.0f, 40}},
            ._lifetime = {0.6f, 1.2f},
            ._speed = {2.0f, 5.0f},
            ._size = {0.15f, 0.3f},
            ._colorOverLife = {Color::FromHex(0xfff27a), Color::FromHex(0x6ef2ff, 0.0f)},
            ._gravity = {0.0f, -4.0f, 0.0f},
            ._drag = 1.5f,
            ._shape = ParticleShape::Cone,
            ._shapeRadius = 0.6f,
            ._shapeAngle = 35.0f};
}

// The second burst comes at 0.4 seconds and lives up to 2.5, so pieces can fly until about 2.9,
// well after the cycle ends at 2.
ParticleSystemFields WinConfetti() {
    return {._duration = 2.0f,
            ._loop = false,
            ._emissionRate = 0.0f,
            ._bursts = {{0.0f, 80}, {0.4f, 60}},
            ._lifetime = {1.5f, 2.5f},
            ._speed = {5.0f, 9.0f},
            ._size = {0.2f, 0.35f},
            ._sizeOverLife = {1.0f, 0.6f},
            ._colorOverLife = {Color::FromHex(0xff5fa2), Color::FromHex(0x5fd3ff, 0.0f)},
            ._gravity = {0.0f, -6.0f, 0.0f},
            ._drag = 0.8f,
            ._shape = ParticleShape::Cone,
            ._shapeAngle = 30.0f,
            ._additive = false};
}

// Gravity against drag settles at about 1.2 / 0.6 = 2 metres per second downwards. Up to about 60
// * 8 = 480 flakes live at once, under the cap of 800.
ParticleSystemFields Snow() {
    return {._emissionRate = 60.0f,
            ._lifetime = {6.0f, 8.0f},
            ._speed = {0.0f, 0.3f},
            ._size = {0.08f, 0.16f},
            ._sizeOverLife = {1.0f, 1.0f},
            ._colorOverLife = {Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0.0f}},
            ._gravity = {0.3f, -1.2f, 0.1f},
            ._drag = 0.6f,
            ._shape = ParticleShape::Box,
            ._boxSize = {40.0f, 1.0f, 40.0f},
            ._additive = false,
            ._maxParticles = 800};
}

// Gravity points up here, so embers gain speed as they rise.
ParticleSystemFields Embers() {
    return {._emissionRate = 25.0f,
            ._lifetime = {1.5f, 3.0f},
            ._speed = {0.5f, 1.5f},
            ._size = {0.06f, 0.14f},
            ._colorOverLife = {Color::FromHex(0xffc040), Color::FromHex(0xff3010, 0.0f)},
            ._gravity = {0.0f, 1.2f, 0.0f},
            ._shape = ParticleShape::Box,
            ._boxSize = {8.0f, 0.2f, 8.0f}};
}

// Particles stay where they were born, as world space is the default, so a moving object leaves a
// streak up to 0.45 seconds long.
ParticleSystemFields Trail(Color color) {
    return {._emissionRate = 60.0f,
            ._lifetime = {0.3f, 0.45f},
            ._speed = {0.0f, 0.2f},
            ._size = {0.35f, 0.45f},
            ._colorOverLife = {color, color.WithAlpha(0.0f)},
            ._shape = ParticleShape::Sphere,
            ._shapeRadius = 0.1f};
}

}  // namespace engine::particles
