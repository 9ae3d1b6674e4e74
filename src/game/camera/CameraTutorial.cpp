/*
 * Builds the fly-by as one tween sequence: pause the follow rig and hide an object, glide out,
 * hold, glide back, then restore both. With the default durations that is 2 + 1 + 1 = 4 seconds.
 */
#include "game/camera/CameraTutorial.h"

#include "engine/render/Camera.h"
#include "engine/render/FreeLookCamera.h"
#include "engine/tween/Tweens.h"

namespace Game {

engine::Sequence CameraTutorial::Play(const engine::Transform& target) {
    return Play(target.position(), target.eulerAngles());
}

engine::Sequence CameraTutorial::Play(const engine::Vector3& position, const engine::Vector3& rotation) {
    // Killed before the pose is read, so two sequences never drive the camera at once.
    _sequence.Kill();
    engine::Camera* camera = _camera.Get();
    // Without a camera the caller still gets a sequence, just an empty one.
    if (camera == nullptr) return _sequence = engine::Tweens::NewSequence();
    engine::Transform& eye = camera->transform();
    // Both start values are copies taken at the call, because the eye's own transform changes
    // during the flight and the way back needs the old pose.
    const engine::Vector3 startPosition = eye.position();
    const engine::Vector3 startAngles = eye.eulerAngles();
    _sequence = engine::Tweens::NewSequence();
    _sequence.AppendCallback([this] {
        if (engine::GameObject* hidden = _objDeactiveWhenPlay.Get()) hidden->SetActive(false);
        SetRigPaused(true);
    });
    _sequence.Append(engine::Tweens::Move(eye, position, _inDuration).SetEase(_inEase));
    _sequence.Join(engine::Tweens::Rotate(eye, rotation, _inDuration).SetEase(_inEase));
    _sequence.AppendInterval(_stopDuration);
    _sequence.Append(engine::Tweens::Move(eye, startPosition, _outDuration).SetEase(_outEase));
    _sequence.Join(engine::Tweens::Rotate(eye, startAngles, _outDuration).SetEase(_outEase));
    _sequence.AppendCallback([this] {
        SetRigPaused(false);
        if (engine::GameObject* hidden = _objDeactiveWhenPlay.Get()) hidden->SetActive(true);
    });
    return _sequence;
}

void CameraTutorial::SetRigPaused(bool paused) {
    engine::Camera* camera = _camera.Get();
    engine::FreeLookCamera* rig = camera ? camera->gameObject().Get<engine::FreeLookCamera>() : nullptr;
    if (rig != nullptr) rig->SetEnabled(!paused);
}

// The sequence's callbacks capture this, so it must not run on after the object is gone.
void CameraTutorial::OnDestroy() { _sequence.Kill(); }

}  // namespace Game
