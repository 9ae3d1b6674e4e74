/*
 * Registers a clip and the sound that plays it as two linked assets, the sound's maker loading the
 * clip by its key.
 */
#include "content/audio/SoundAssets.h"

#include <memory>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"

namespace content::audio {

void RegisterSound(engine::Assets& assets, const std::string& key, const std::string& clipKey,
                   std::function<std::vector<float>()> make, int sampleRate, LFramework::AudioConfig::Fields sound) {
    assets.Register(clipKey, [clipKey, make = std::move(make), sampleRate] {
        return std::make_unique<engine::AudioClip>(clipKey, make(), sampleRate);
    });
    assets.Register(key, [&assets, clipKey, sound] {
        // Captures are const in this lambda, so the settings are copied before the clip is filled
        // in.
        LFramework::AudioConfig::Fields fields = sound;
        fields._clip = assets.Load<engine::AudioClip>(clipKey);
        return std::make_unique<LFramework::AudioConfig>(std::move(fields));
    });
}

}  // namespace content::audio
