#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/audio/AudioConfig.h"

namespace engine {
class Assets;
}

namespace content::audio {

/// Registers a synthesised clip under `clipKey`, made by `make` when it is first loaded, and under
/// `key` the sound that plays it with `sound`'s settings (its clip is filled in here).
void RegisterSound(engine::Assets& assets, const std::string& key, const std::string& clipKey,
                   std::function<std::vector<float>()> make, int sampleRate,
                   LFramework::AudioConfig::Fields sound = {});

}  // namespace content::audio
