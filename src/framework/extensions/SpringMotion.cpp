/*
 * Advances a damped spring by one time step with a closed-form solution instead of numerical
 * integration. The damping ratio selects one of three formulas, each giving four coefficients that
 * map the old offset and velocity to the new ones. The position-and-velocity entry points compute
 * the coefficients once per call and apply them to each axis; nothing is kept between calls.
 */
#include "framework/extensions/SpringMotion.h"

#include <algorithm>
#include <cmath>

namespace LFramework {
namespace {

using Params = SpringMotion::DampedSpringMotionParams;

// Damping above 1: two real decay rates, z1 and z2, and no oscillation. The result divides by zb,
// so z must stay clear of 1.
Params OverDamped(float dt, float w, float z) {
    const float za = -w * z;
    const float zb = w * std::sqrt(z * z - 1.0f);
    const float z1 = za - zb;
    const float z2 = za + zb;
    const float e1 = std::exp(z1 * dt);
    const float e2 = std::exp(z2 * dt);
    const float i = 1.0f / (2.0f * zb);
    const float a1 = e1 * i;
    const float a2 = e2 * i;
    const float b1 = z1 * a1;
    const float b2 = z2 * a2;
    return {a1 * z2 - b2 + e2, a2 - a1, (b1 - b2 + e2) * z2, b2 - b1};
}

// Damping below 1: the motion swings at frequency alpha inside the envelope e. Here alpha is the
// divisor that vanishes as z nears 1.
Params UnderDamped(float dt, float w, float z) {
    const float oz = w * z;
    const float alpha = w * std::sqrt(1.0f - z * z);
    const float e = std::exp(-oz * dt);
    const float c = std::cos(alpha * dt);
    const float s = std::sin(alpha * dt);
    const float q = e * oz * s / alpha;
    return {e * c + q, e * s / alpha, -e * s * alpha - oz * q, e * c - q};
}

// With w = 1 and dt = 1, the values e, t and f are all about 0.368, so an offset of 10 at rest
// becomes 7.36 with velocity -3.68.
Params CriticallyDamped(float dt, float w) {
    const float e = std::exp(-w * dt);
    const float t = dt * e;
    const float f = t * w;
    return {f + e, t, -w * f, e - f};
}

}  // namespace

Params SpringMotion::CalcDampedSpringMotionParams(float deltaTime, float angularFrequency, float dampingRatio) {
    constexpr float kEpsilon = 0.0001f;
    // 0 first: a value that is not a number then gives 0 (no motion, no damping) instead of
    // spreading through every coefficient.
    const float z = std::max(0.0f, dampingRatio);
    const float w = std::max(0.0f, angularFrequency);
    // The default coefficients are the identity: position and velocity both come back as they
    // were.
    if (w < kEpsilon) return {};
    // A narrow band around 1 falls through to the critical formula, which has no such divisor;
    // 1.00005 is treated as 1.
    if (z > 1.0f + kEpsilon) return OverDamped(deltaTime, w, z);
    if (z < 1.0f - kEpsilon) return UnderDamped(deltaTime, w, z);
    return CriticallyDamped(deltaTime, w);
}

void SpringMotion::UpdateDampedSpringMotion(float& pPos, float& pVel, float equilibriumPos, const Params& p) {
    // Both results need the old position and velocity, so these are saved before either reference
    // is written.
    const float d = pPos - equilibriumPos;
    const float v = pVel;
    pPos = d * p.posPosCoef + v * p.posVelCoef + equilibriumPos;
    pVel = d * p.velPosCoef + v * p.velVelCoef;
}

void SpringMotion::CalcDampedSimpleHarmonicMotion(float& position, float& velocity, float equilibriumPosition,
                                                  float deltaTime, float angularFrequency, float dampingRatio) {
    const Params p = CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio);
    UpdateDampedSpringMotion(position, velocity, equilibriumPosition, p);
}

void SpringMotion::CalcDampedSimpleHarmonicMotion(engine::Vector2& position, engine::Vector2& velocity,
                                                  const engine::Vector2& equilibriumPosition, float deltaTime,
                                                  float angularFrequency, float dampingRatio) {
    const Params p = CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio);
    for (int i = 0; i < 2; ++i) UpdateDampedSpringMotion(position[i], velocity[i], equilibriumPosition[i], p);
}

void SpringMotion::CalcDampedSimpleHarmonicMotion(engine::Vector3& position, engine::Vector3& velocity,
                                                  const engine::Vector3& equilibriumPosition, float deltaTime,
                                                  float angularFrequency, float dampingRatio) {
    const Params p = CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio);
    for (int i = 0; i < 3; ++i) UpdateDampedSpringMotion(position[i], velocity[i], equilibriumPosition[i], p);
}

}  // namespace LFramework
