#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {

/// How far a sphere of `radius` travels from `origin` along the unit `direction` before it hits
/// something, up to `maxDistance` (returned when nothing is in the way). Physics provides it.
using CameraObstructionQuery =
    std::function<float(const Vector3& origin, const Vector3& direction, float maxDistance, float radius)>;

/// One ring the camera can sit on: metres above the target and metres out from it.
struct CameraOrbit {
    float height = 0.0f;
    float radius = 0.0f;
};

/// An axis driven by an input value each frame (a drag, a stick).
struct CameraAxis {
    float value = 0.0f;
    float maxSpeed = 0.0f;  // units per second at input 1
    float inputValue = 0.0f;
};

struct FreeLookCameraFields {
    Ref<Transform> _follow{};  // the point the rig orbits
    Ref<Transform> _lookAt{};  // where it looks; the follow point when empty
    std::array<CameraOrbit, 3> _orbits{{{4.5f, 3.0f}, {2.5f, 6.0f}, {0.4f, 4.0f}}};  // top, middle, bottom
    CameraAxis _xAxis{0.0f, 300.0f, 0.0f};                                           // degrees about the orbit's up
    CameraAxis _yAxis{0.5f, 2.0f, 0.0f};                                             // 0 bottom orbit .. 1 top orbit
    float _followDamping = 0.1f;    // seconds to close most of the gap to a moving target; 0 sticks
    float _pullInRadius = 0.25f;    // metres: the camera's sphere against walls
    float _minDistance = 0.6f;      // metres from the look point that the camera keeps, where no wall is nearer
    float _releaseTime = 0.35f;     // seconds to ease back out once a wall no longer blocks
    float _upSharpness = 4.0f;      // how fast the orbit's up eases after a sudden turn of the follow point's up
    float _upFollowSpeed = 180.0f;  // degrees a second of that turn taken whole, as on a run round a small world
    float _jumpDistance = 8.0f;     // metres the follow point may move in one frame before it counts as a teleport
};

/// The third-person follow rig: three orbits blended by the vertical axis, turned by the
/// horizontal axis, easing after its target and pulled in so that walls never hide it nor hold
/// the camera inside them. Sits on
/// the camera's object and moves it, at `Stage::LateUpdate`, after the late hooks.
class FreeLookCamera final : public Component, private FreeLookCameraFields {
public:
    using Fields = FreeLookCameraFields;
    FreeLookCamera() = default;
    explicit FreeLookCamera(Fields fields) : FreeLookCameraFields(std::move(fields)) {}

    /// What every rig of this application asks for walls; physics sets it. None: nothing blocks.
    static void SetObstructionQuery(CameraObstructionQuery query);

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] CameraAxis& xAxis() noexcept { return _xAxis; }
    [[nodiscard]] CameraAxis& yAxis() noexcept { return _yAxis; }
    [[nodiscard]] std::array<CameraOrbit, 3>& orbits() noexcept { return _orbits; }
    [[nodiscard]] const Ref<Transform>& follow() const noexcept { return _follow; }

    /// Puts the camera at `position` looking along `rotation` and takes the axes that pose implies,
    /// so the rig carries on from there without easing.
    void ForceCameraPosition(const Vector3& position, const Quaternion& rotation);
    /// The orbit at a vertical axis value: bottom to middle to top.
    [[nodiscard]] CameraOrbit OrbitAt(float y) const;
    /// Moves the camera for this frame (the rig system calls it).
    void Step(float dt);

private:
    [[nodiscard]] Vector3 LookPoint() const;
    [[nodiscard]] Vector3 Offset() const;

    /// The orbit's frame turned, the shortest way, towards the follow point's up over `dt`
    /// seconds; all the way when `whole`. True when the turn was sudden enough to be taken at once.
    bool TurnFrame(float dt, bool whole);

    Quaternion _frame{1, 0, 0, 0};  // world up and the yaw origin, turned after the follow point's up
    Vector3 _tracked{0.0f};         // the eased follow point
    Vector3 _trackVelocity{0.0f};
    Vector3 _lastTarget{0.0f};    // the follow point at the last step
    float _distanceScale = 1.0f;  // < 1 while a wall pulls the camera in
    bool _snap = true;            // the next step jumps straight to the target
};

/// Steps every enabled rig once per frame, after the late hooks.
class FreeLookRigs {
public:
    FreeLookRigs();
    void Add(FreeLookCamera& rig);
    void Remove(FreeLookCamera& rig);
    CameraObstructionQuery query;

private:
    std::vector<FreeLookCamera*> _rigs;
};

}  // namespace engine
