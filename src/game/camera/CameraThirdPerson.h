#pragma once

#include <array>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/render/FreeLookCamera.h"
#include "framework/core/MonoBase.h"

namespace Game {

class CharacterKC;

struct CameraThirdPersonFields {
    engine::Ref<engine::FreeLookCamera> _freeLook{};    // the orbit rig
    engine::Ref<engine::Transform> _followTransform{};  // the point the rig follows
    engine::Ref<engine::Transform> _followTarget{};     // the avatar that point rides on
    engine::Vector3 _followOffset{0.0f, 1.4f, 0.0f};    // metres in the avatar's space; zoomed
};

/// The follow camera: keeps the rig's follow point on the avatar, turns it with the drag input and
/// zooms it with the avatar's size.
class CameraThirdPerson final : public LFramework::MonoBase, private CameraThirdPersonFields {
public:
    using Fields = CameraThirdPersonFields;
    using Orbits = std::array<engine::CameraOrbit, 3>;
    CameraThirdPerson() = default;
    explicit CameraThirdPerson(Fields fields) : CameraThirdPersonFields(std::move(fields)) {}

    [[nodiscard]] engine::FreeLookCamera* freeLook() const noexcept { return _freeLook.Get(); }
    [[nodiscard]] const engine::Vector3& followOffset() const noexcept { return _followOffset; }

    /// Orbits and follow offset become the authored ones times `zoom` (not the current ones), so a
    /// figure twice as big is watched from twice as far. They ease there over a few tenths of a
    /// second: a size change is instant, and a camera leaping metres in one frame loses the player.
    /// Ignored before the camera has started.
    void Zoom(float zoom);
    /// The zoom the orbits stand at now, on their way to the last one asked for.
    [[nodiscard]] float zoomCurrent() const noexcept { return _zoom; }

    static constexpr float kZoomEaseTime = 0.3f;  // seconds
    /// Puts the camera at that pose once the follow point has been placed in this frame's late
    /// tick, or the next frame's when this one's has run; the rig carries on from there.
    void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation);
    /// x turns the rig about the avatar, y moves it between its low and high orbits.
    void UpdateInput(const engine::Vector3& input);

    void Start() override;
    void LateTick() override;

private:
    void ApplyZoom(float zoom);

    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    std::optional<Orbits> _orbitOrigin;
    engine::Ref<CharacterKC> _controller{};  // whose gravity stands the follow point up
    std::optional<Pose> _pose;               // waiting for the follow point to reach the avatar
    engine::Vector3 _followOffsetOrigin{0.0f};
    float _zoom = 1.0f;
    float _zoomTarget = 1.0f;
    float _zoomVelocity = 0.0f;
};

}  // namespace Game
