#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioConfig.h"
#include "framework/core/MonoCached.h"
#include "game/character/ICharacterCollidable.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace Game {

struct PlatformFadeFields {
    engine::Ref<engine::MeshRenderer> _renderer{};
    float _fadeDuration = 0.75f;                                      // seconds
    float _appearDelay = 2.0f;                                        // seconds spent hidden
    std::vector<engine::Ref<LFramework::AudioConfig>> _sfxTrigger{};  // must not be empty
};

/// A platform that fades away under whoever touches it, and comes back. Successive fades anywhere
/// step through the sound list together, so a row of them plays a rising scale.
class PlatformFade final : public LFramework::MonoCached, public ICharacterCollidable, private PlatformFadeFields {
public:
    using Fields = PlatformFadeFields;
    explicit PlatformFade(Fields fields = {}) : PlatformFadeFields(std::move(fields)) {}

    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(Character&) override { FadeOut(); }
    void OnTriggerEnter(Character&) override { FadeOut(); }
    void OnTriggerExit(Character&) override {}

    [[nodiscard]] bool isFading() const { return _tween.isActive(); }
    /// The fade counter that every platform shares, for the whole launch.
    [[nodiscard]] static int& s_triggerIndex();

private:
    void FadeOut();
    void OnFadeComplete();

    engine::Tween _tween;  // the fade, then the wait to reappear
    std::shared_ptr<engine::Material> _materialOrigin;
};

}  // namespace Game
