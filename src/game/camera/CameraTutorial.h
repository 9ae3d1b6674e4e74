#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Camera;
}

namespace Game {

struct CameraTutorialFields {
    engine::Ref<engine::Camera> _camera{};                   // the camera it moves
    engine::Ref<engine::GameObject> _objDeactiveWhenPlay{};  // hidden during the move
    float _inDuration = 2.0f;                                // seconds out to the shown spot
    engine::Ease _inEase = engine::Ease::OutSine;
    float _stopDuration = 1.0f;  // seconds held there
    float _outDuration = 1.0f;   // seconds back
    engine::Ease _outEase = engine::Ease::OutSine;
};

/// The fly-by that introduces a level: the camera glides to a spot, looks a moment and glides
/// back. While it flies, the follow rig on the same camera is paused, since it would pull the
/// camera back every frame.
class CameraTutorial final : public LFramework::MonoCached, private CameraTutorialFields {
public:
    using Fields = CameraTutorialFields;
    CameraTutorial() = default;
    explicit CameraTutorial(Fields fields) : CameraTutorialFields(std::move(fields)) {}

    /// Flies to the target's place and angles.
    engine::Sequence Play(const engine::Transform& target);
    /// Flies to `position` looking at the Euler angles `rotation`, and back. A running fly-by is
    /// killed where it stands; the returned sequence (scaled time) can be awaited.
    engine::Sequence Play(const engine::Vector3& position, const engine::Vector3& rotation);

    [[nodiscard]] const engine::Sequence& sequence() const noexcept { return _sequence; }

    void OnDestroy() override;

private:
    void SetRigPaused(bool paused);

    engine::Sequence _sequence;
};

}  // namespace Game
