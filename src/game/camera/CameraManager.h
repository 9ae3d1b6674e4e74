#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Game {

class CameraThirdPerson;
class CameraTutorial;
class Event_Player_Revive;

struct CameraManagerFields {
    engine::Ref<engine::Camera> _camera{};
    engine::Ref<CameraThirdPerson> _cameraThirdPerson{};
    engine::Ref<CameraTutorial> _cameraTutorial{};
};

/// The player's camera set-up, which the controls and the bus talk to: drag input turns the
/// follow camera, and every revival of the player puts it behind the avatar.
class CameraManager final : public LFramework::MonoCached, private CameraManagerFields {
public:
    using Fields = CameraManagerFields;
    CameraManager() = default;
    explicit CameraManager(Fields fields) : CameraManagerFields(std::move(fields)) {}

    /// The camera's transform, looked up again once the cached one is gone.
    [[nodiscard]] engine::Transform* cameraTransform();
    [[nodiscard]] CameraTutorial* cameraTutorial() const noexcept { return _cameraTutorial.Get(); }
    [[nodiscard]] CameraThirdPerson* cameraThirdPerson() const noexcept { return _cameraThirdPerson.Get(); }

    /// x turns the rig, y raises or lowers it; z is unused.
    void UpdateInput(const engine::Vector3& input);

    void Awake() override;
    void OnDestroy() override;

    /// Where a revival puts the camera: above and behind the avatar, in its space.
    static constexpr engine::Vector3 kReviveOffset{0.0f, 10.0f, -20.0f};

private:
    void OnPlayerRevive(Event_Player_Revive* event);

    engine::Ref<engine::Transform> _cameraTransform;
};

}  // namespace Game
