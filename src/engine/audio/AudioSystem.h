#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

#include "engine/math/Math.h"

namespace engine {

class AudioClip;
class AudioSource;
class AudioListener;

/// How a 3D source fades with distance beyond its minimum distance: as min/d (the natural fall of
/// sound), or in a straight line to silence at its maximum distance.
enum class Rolloff { Logarithmic, Linear };

/// What a playing voice is told each frame.
struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool spatial = false;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    Rolloff rolloff = Rolloff::Logarithmic;
    Vector3 position{0.0f};
};

/// The sound device of one application and the sources that play on it. The device opens on
/// first use; when there is none the game runs silent, with sources timing themselves by their
/// clip's length. A loopback device renders the mix into memory, so tests can hear what played.
///
/// One per application: `AppStore<AudioSystem>()`.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Opens the default output unless a device is open (or opening failed before).
    bool EnsureDevice();
    /// Gives up on a device for this launch: the game runs silent, as on a machine without one.
    void GoSilent() noexcept { _tried = true; }
    /// Opens a device that plays into `RenderMix` instead of a speaker, if none is open yet.
    bool OpenLoopback(int sampleRate);
    [[nodiscard]] int sampleRate() const noexcept;
    /// The next `frames` frames of the mix as interleaved stereo floats (loopback only).
    [[nodiscard]] std::vector<float> RenderMix(int frames);

    // For sources and listeners.
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void SetListener(AudioListener* listener) noexcept { _listener = listener; }
    [[nodiscard]] AudioListener* listener() const noexcept { return _listener; }
    /// Voices are device sources; 0 names none (no device).
    [[nodiscard]] unsigned CreateVoice();
    void DestroyVoice(unsigned voice);
    void Apply(unsigned voice, const VoiceSettings& settings);
    void Start(unsigned voice, AudioClip& clip, float offsetSeconds);
    void StopVoice(unsigned voice);
    void PauseVoice(unsigned voice);
    void ResumeVoice(unsigned voice);
    [[nodiscard]] bool VoicePlaying(unsigned voice) const;
    /// Seconds into the clip a voice is playing.
    [[nodiscard]] float VoiceOffset(unsigned voice) const;
    void ReleaseBuffer(AudioClip& clip);

    static AudioSystem* current;  // the live one, for clips that die late

private:
    struct Device;
    void Update();
    void UpdateListener();
    bool Adopt(std::unique_ptr<Device> device);
    /// A minimised game falls silent and picks up where it was when it comes back.
    void Hold(bool held);

    std::unique_ptr<Device> _device;
    bool _tried = false;
    std::vector<AudioSource*> _sources;
    std::vector<Ref<AudioSource>> _ticking;  // kept between frames, so a tick allocates nothing
    AudioListener* _listener = nullptr;
    std::vector<unsigned> _heldVoices;
    bool _held = false;
};

}  // namespace engine
