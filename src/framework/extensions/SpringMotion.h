#pragma once

#include "engine/math/Math.h"

namespace LFramework {

/// The exact step of a damped harmonic oscillator: the coefficients depend only on the step,
/// frequency and damping, so they can be computed once and applied to many springs.
class SpringMotion {
public:
    struct DampedSpringMotionParams {
        float posPosCoef = 1;
        float posVelCoef = 0;
        float velPosCoef = 0;
        float velVelCoef = 1;
    };

    [[nodiscard]] static DampedSpringMotionParams CalcDampedSpringMotionParams(float deltaTime, float angularFrequency,
                                                                               float dampingRatio);
    static void UpdateDampedSpringMotion(float& pPos, float& pVel, float equilibriumPos,
                                         const DampedSpringMotionParams& parameters);

    static void CalcDampedSimpleHarmonicMotion(float& position, float& velocity, float equilibriumPosition,
                                               float deltaTime, float angularFrequency, float dampingRatio);
    static void CalcDampedSimpleHarmonicMotion(engine::Vector2& position, engine::Vector2& velocity,
                                               const engine::Vector2& equilibriumPosition, float deltaTime,
                                               float angularFrequency, float dampingRatio);
    static void CalcDampedSimpleHarmonicMotion(engine::Vector3& position, engine::Vector3& velocity,
                                               const engine::Vector3& equilibriumPosition, float deltaTime,
                                               float angularFrequency, float dampingRatio);
};

}  // namespace LFramework
