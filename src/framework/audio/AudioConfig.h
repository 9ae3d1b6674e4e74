#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace LFramework {

/// Which of the two global volumes scales a sound.
enum class AudioType { Sound = 0, Music = 1 };

struct AudioConfigFields {
    engine::Ref<engine::AudioClip> _clip{};
    AudioType _type = AudioType::Sound;
    bool _is3D = false;                      // placed in the world, or flat
    engine::Vector2 _distance{1.0f, 10.0f};  // x: full volume within, y: no further fading beyond
    float _volumeScale = 1.0f;               // on top of the global volume
};

/// How one sound plays: its clip, its kind, its spatial roll-off and its loudness.
class AudioConfig final : public engine::Object, private AudioConfigFields {
public:
    using Fields = AudioConfigFields;
    AudioConfig() = default;
    explicit AudioConfig(Fields fields) : AudioConfigFields(std::move(fields)) {}

    /// For configs made in code.
    void Construct(engine::AudioClip* clip) { _clip = clip; }

    [[nodiscard]] engine::AudioClip* clip() const noexcept { return _clip.Get(); }
    [[nodiscard]] AudioType type() const noexcept { return _type; }
    [[nodiscard]] bool is3D() const noexcept { return _is3D; }
    [[nodiscard]] const engine::Vector2& distance() const noexcept { return _distance; }
    [[nodiscard]] float volumeScale() const noexcept { return _volumeScale; }
};

}  // namespace LFramework
