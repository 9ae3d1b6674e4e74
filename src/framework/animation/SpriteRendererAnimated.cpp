/*
 * Builds one tween sequence that swaps sprites at a fixed rate and ties it to the component's
 * life: built in Awake, restarted on enabling, paused on disabling, killed on destruction.
 */
#include "framework/animation/SpriteRendererAnimated.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace LFramework {

void SpriteRendererAnimated::Awake() {
    _spriteRenderer = gameObject().GetInChildren<engine::SpriteRenderer>(true);
    (void)sequence();
}

engine::Sequence& SpriteRendererAnimated::sequence() {
    if (_sequence.isActive()) return _sequence;
    _sequence = engine::Tweens::NewSequence();
    // At 30 fps each frame holds for about 0.033 s; an fps of 0 or less gives intervals of zero
    // length.
    const float frameTime = _fps > 0 ? 1.0f / static_cast<float>(_fps) : 0.0f;
    engine::Ref<SpriteRendererAnimated> self = this;
    for (int i = 0; i < static_cast<int>(_frames.size()); ++i) {
        _sequence.AppendCallback([self, i] {
            if (self) self->SetFrame(i);
        });
        // Follows the callback, so the last frame also gets its full time before the next loop
        // begins.
        _sequence.AppendInterval(frameTime);
    }
    _sequence.SetLoops(_loopCount, _loopType).SetAutoKill(false).SetTarget(*this);
    return _sequence;
}

void SpriteRendererAnimated::OnEnable() {
    sequence().Restart(true);
    _sequence.Play();
}

void SpriteRendererAnimated::OnDisable() { _sequence.Pause(); }

void SpriteRendererAnimated::OnDestroy() { _sequence.Kill(); }

void SpriteRendererAnimated::SetFrame(int frameIndex) {
    if (!_spriteRenderer || frameIndex < 0 || frameIndex >= static_cast<int>(_frames.size())) return;
    _spriteRenderer->SetSprite(_frames[static_cast<std::size_t>(frameIndex)]);
}

}  // namespace LFramework
