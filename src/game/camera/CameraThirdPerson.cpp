#include "game/camera/CameraThirdPerson.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/physics/RenderPose.h"
#include "game/character/CharacterKC.h"

namespace Game {

void CameraThirdPerson::Start() {
    _followOffsetOrigin = _followOffset;
    if (engine::FreeLookCamera* rig = _freeLook.Get()) _orbitOrigin = rig->orbits();
    if (const engine::Transform* target = _followTarget.Get()) _controller = target->gameObject().Get<CharacterKC>();
}

void CameraThirdPerson::LateTick() {
    if (_orbitOrigin && _zoom != _zoomTarget) {
        float zoom =
            engine::SmoothDamp(_zoom, _zoomTarget, _zoomVelocity, kZoomEaseTime, engine::GetTime().deltaTime());
        if (std::abs(zoom - _zoomTarget) < 1e-3f) {
            zoom = _zoomTarget;
            _zoomVelocity = 0.0f;
        }
        ApplyZoom(zoom);
    }
    engine::Transform* follow = _followTransform.Get();
    const engine::Transform* target = _followTarget.Get();
    if (follow == nullptr || target == nullptr) return;
    // Follow the avatar where it is drawn, between physics steps, not where the last step left
    // it: otherwise the camera judders whenever the frame rate is not the step rate.
    const engine::Matrix4 drawn = engine::RenderMatrix(*target);
    const engine::Vector3 point = engine::Vector3(drawn * engine::Vector4(_followOffset, 1.0f));
    engine::Quaternion turn = glm::quat_cast(glm::mat3(
        glm::normalize(glm::vec3(drawn[0])), glm::normalize(glm::vec3(drawn[1])), glm::normalize(glm::vec3(drawn[2]))));
    // The point stands on the avatar's gravity, not on the figure: the figure leans after a turning
    // pull (a small world) a little late, and the rig would stack its own lag on top of that.
    if (const CharacterKC* controller = _controller.Get()) {
        const engine::Vector3 up = -controller->gravity();
        if (engine::SqrMagnitude(up) > engine::kEpsilonNormal)
            turn = engine::FromToRotation(turn * engine::Vector3(0, 1, 0), engine::Normalize(up)) * turn;
    }
    follow->SetPositionAndRotation(point, turn);
    // After the follow point, so that the rig measures the pose from where the avatar now is and
    // the frame that is drawn already shows it.
    if (_pose) {
        if (engine::FreeLookCamera* rig = _freeLook.Get()) rig->ForceCameraPosition(_pose->position, _pose->rotation);
        _pose.reset();
    }
}

void CameraThirdPerson::Zoom(float zoom) {
    if (!_orbitOrigin || _freeLook.Get() == nullptr) return;
    _zoomTarget = zoom;
}

void CameraThirdPerson::ApplyZoom(float zoom) {
    engine::FreeLookCamera* rig = _freeLook.Get();
    if (rig == nullptr) return;
    _zoom = zoom;
    for (std::size_t i = 0; i < rig->orbits().size(); ++i) {
        rig->orbits()[i] = {(*_orbitOrigin)[i].height * zoom, (*_orbitOrigin)[i].radius * zoom};
    }
    _followOffset = _followOffsetOrigin * zoom;
}

void CameraThirdPerson::SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation) {
    _pose = Pose{position, rotation};
}

void CameraThirdPerson::UpdateInput(const engine::Vector3& input) {
    engine::FreeLookCamera* rig = _freeLook.Get();
    if (rig == nullptr) return;
    rig->xAxis().inputValue = input.x;
    rig->yAxis().inputValue = input.y;
}

}  // namespace Game
