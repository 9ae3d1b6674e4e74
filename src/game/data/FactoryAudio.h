#pragma once

#include "engine/core/Handle.h"
#include "framework/audio/AudioConfig.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace Game {

struct FactoryAudioFields {
    engine::Ref<LFramework::AudioConfig> _sfxUIButtonClick;  // the default button press
};

/// Sounds that the whole game shares.
class FactoryAudio final : public LFramework::ScriptableObjectSingleton<FactoryAudio>, private FactoryAudioFields {
public:
    using Fields = FactoryAudioFields;
    FactoryAudio() = default;
    explicit FactoryAudio(Fields fields) : FactoryAudioFields(std::move(fields)) {}

    /// Null while the asset or its sound is missing.
    [[nodiscard]] static LFramework::AudioConfig* sfxUIButtonClick() {
        FactoryAudio* audio = instance();
        return audio ? audio->_sfxUIButtonClick.Get() : nullptr;
    }
};

}  // namespace Game
