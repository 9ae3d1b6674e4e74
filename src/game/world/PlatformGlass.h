#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioConfig.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Template;
}

namespace Game {

class PlatformBreakable;

struct PlatformGlassFields {
    bool _isBreakable = true;               // a trigger that shatters when entered, or solid glass
    engine::Ref<engine::Template> _pane{};  // holds a PlatformBreakable and a box collider
    float _respawnDelay = 2.0f;             // seconds of real time before a new pane
    std::vector<engine::Ref<LFramework::AudioConfig>> _sfxBroken{};
};

/// Keeps a pane in place: when it shatters, a new one is put up after a while, even while the
/// game's time stands still.
class PlatformGlass final : public LFramework::MonoCached, private PlatformGlassFields {
public:
    using Fields = PlatformGlassFields;
    explicit PlatformGlass(Fields fields = {}) : PlatformGlassFields(std::move(fields)) {}

    void Start() override;
    void OnDestroy() override;

    [[nodiscard]] PlatformBreakable* current() const noexcept { return _current.Get(); }
    [[nodiscard]] bool isBreakable() const noexcept { return _isBreakable; }

private:
    void PlacePane();
    void Subscribe(PlatformBreakable& pane);
    void OnBroken();

    engine::Ref<PlatformBreakable> _current;
    engine::Tween _tween;  // the wait for the next pane
};

}  // namespace Game
