/*
 * Owns the OpenAL device and context and turns the engine's sources, clips and listener into
 * OpenAL calls. The device is opened when the first voice is needed, or beforehand as a loopback
 * whose mix RenderMix reads. When none can be opened, CreateVoice returns 0 and the voice calls do
 * nothing, which leaves sources to keep their own time. At the end of each frame Update places the
 * listener and ticks the registered sources, which push their settings back through Apply. Voices
 * belong to sources, while the buffers made in Start belong to clips.
 */
#include "engine/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

// Lets a clip's destructor find the system, or learn that there is none.
AudioSystem* AudioSystem::current = nullptr;

/// The open device and its context, with the loopback entry points when it is one.
struct AudioSystem::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Null for an ordinary device, which is how RenderMix knows that it cannot read a mix.
    LPALCRENDERSAMPLESSOFT render = nullptr;
    int sampleRate = 0;
    bool perSourceModel = false;

    ~Device() {
        // The order matters: a context should not be current when destroyed, and OpenAL will not
        // close a device that still has contexts.
        alcMakeContextCurrent(nullptr);
        if (context != nullptr) alcDestroyContext(context);
        if (device != nullptr) alcCloseDevice(device);
    }
};

namespace {

// We are left-handed with +z forward; OpenAL is right-handed with -z forward.
Vector3 ToAl(const Vector3& v) { return {v.x, v.y, -v.z}; }

}  // namespace

AudioSystem::AudioSystem() {
    current = this;
    Application& app = Application::Current();
    app.OnStage(Stage::EndOfFrame, [this] { Update(); });
    app.OnPause([this](bool paused) { Hold(paused); });
}

AudioSystem::~AudioSystem() {
    // Detaching comes first, so that sources which outlive the system forget their voices and do
    // not call back into it when they are disabled or destroyed.
    for (AudioSource* source : std::vector(_sources)) source->DetachFromSystem();
    _device.reset();
    if (current == this) current = nullptr;
}

// Takes ownership: on failure the device is closed as the parameter goes out of scope, and _device
// stays empty. The context has to be made current before the al calls below, which act on the
// current context.
bool AudioSystem::Adopt(std::unique_ptr<Device> device) {
    if (device->context == nullptr || alcMakeContextCurrent(device->context) != ALC_TRUE) return false;
    device->perSourceModel = alIsExtensionPresent("AL_EXT_source_distance_model") == AL_TRUE;
    if (device->perSourceModel) alEnable(AL_SOURCE_DISTANCE_MODEL);
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    ALCint rate = 0;
    alcGetIntegerv(device->device, ALC_FREQUENCY, 1, &rate);
    // A loopback device arrives with the rate it was asked for; an ordinary one takes the rate the
    // driver reports.
    if (device->sampleRate == 0) device->sampleRate = rate;
    _device = std::move(device);
    return true;
}

bool AudioSystem::EnsureDevice() {
    // Opening is attempted once. After a failure, later calls return false at once instead of
    // trying the driver on each Play.
    if (_device || _tried) return _device != nullptr;
    _tried = true;
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (device->device != nullptr) device->context = alcCreateContext(device->device, nullptr);
    if (!Adopt(std::move(device))) {
        Log::Info("no audio device: the game runs silent");
        return false;
    }
    return true;
}

// Must run before the first voice is created, because a device that is already open is not
// replaced.
bool AudioSystem::OpenLoopback(int sampleRate) {
    if (_device) return false;
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return false;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto device = std::make_unique<Device>();
    device->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    device->device = open != nullptr ? open(nullptr) : nullptr;
    // Leaving here keeps _tried unset, so an ordinary device can still be opened later. Once it is
    // set below, a failed context leaves the game silent instead.
    if (device->device == nullptr || device->render == nullptr) return false;
    // Plain stereo with no limiter or virtual surround, so that levels in the mix are the gains.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    device->context = alcCreateContext(device->device, attributes);
    device->sampleRate = sampleRate;
    _tried = true;
    return Adopt(std::move(device));
}

int AudioSystem::sampleRate() const noexcept { return _device ? _device->sampleRate : 0; }

std::vector<float> AudioSystem::RenderMix(int frames) {
    if (!_device || _device->render == nullptr || frames <= 0) return {};
    UpdateListener();  // the latest settings go into this mix
    for (AudioSource* source : _sources) source->Sync();
    // Two floats per frame, matching the stereo float format requested in OpenLoopback: 480 frames
    // need 960 floats.
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
    _device->render(_device->device, mix.data(), frames);
    return mix;
}

void AudioSystem::Register(AudioSource& source) {
    // A source is listed at most once; a duplicate would be ticked twice a frame and its silent
    // playhead would run at double speed.
    if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) _sources.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) { std::erase(_sources, &source); }

unsigned AudioSystem::CreateVoice() {
    if (!EnsureDevice()) return 0;
    ALuint voice = 0;
    alGenSources(1, &voice);
    // A failure, such as the device running out of voices, also becomes 0, so that one source
    // plays silently on its own clock.
    return alGetError() == AL_NO_ERROR ? voice : 0;
}

void AudioSystem::DestroyVoice(unsigned voice) {
    if (!_device || voice == 0) return;
    // Otherwise the end of a hold would try to resume a voice that no longer exists.
    std::erase(_heldVoices, voice);
    alSourceStop(voice);
    alDeleteSources(1, &voice);
}

// Sends the whole set of settings each time, so the voice needs no record of what changed. Values
// are brought into the ranges used here: a pitch of 0 becomes 0.01, and a maximum distance of 5
// with a minimum of 10 becomes 10.
void AudioSystem::Apply(unsigned voice, const VoiceSettings& s) {
    if (!_device || voice == 0) return;
    alSourcef(voice, AL_GAIN, std::max(0.0f, s.gain));
    alSourcef(voice, AL_PITCH, std::clamp(s.pitch, 0.01f, 8.0f));
    alSourcei(voice, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    // A flat sound sits on the listener; a spatial one is placed in the world.
    alSourcei(voice, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE);
    const Vector3 p = s.spatial ? ToAl(s.position) : Vector3(0.0f);
    alSource3f(voice, AL_POSITION, p.x, p.y, p.z);
    alSourcef(voice, AL_REFERENCE_DISTANCE, std::max(0.001f, s.minDistance));
    alSourcef(voice, AL_MAX_DISTANCE, std::max(s.minDistance, s.maxDistance));
    // Factor 0 turns distance fading off for flat sounds. With factor 1 and a minimum of 1 m, the
    // inverse model gives 1 / (1 + (4 - 1)) = 0.25 at 4 m, provided the maximum is no nearer.
    alSourcef(voice, AL_ROLLOFF_FACTOR, s.spatial ? 1.0f : 0.0f);
    // Without the extension, voices share the inverse model set in Adopt and the source's rolloff
    // choice has no effect.
    if (_device->perSourceModel)
        alSourcei(voice, AL_DISTANCE_MODEL,
                  s.rolloff == Rolloff::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
}

void AudioSystem::Start(unsigned voice, AudioClip& clip, float offsetSeconds) {
    if (!_device || voice == 0) return;
    // Samples are uploaded on the clip's first start, and the buffer is then shared by the voices
    // that play it.
    if (clip.buffer() == 0) {
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const auto bytes = static_cast<ALsizei>(clip.pcm().size() * sizeof(std::int16_t));
        alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.pcm().data(), bytes,
                     clip.sampleRate());
        clip.SetBuffer(buffer);
    }
    // OpenAL rejects a new buffer on a playing or paused source, so the voice is stopped first.
    // The offset is set while it is stopped and takes effect when it plays.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(clip.buffer()));
    alSourcef(voice, AL_SEC_OFFSET, offsetSeconds);
    alSourcePlay(voice);
}

void AudioSystem::StopVoice(unsigned voice) {
    if (_device && voice != 0) alSourceStop(voice);
}

void AudioSystem::PauseVoice(unsigned voice) {
    if (_device && voice != 0) alSourcePause(voice);
}

void AudioSystem::ResumeVoice(unsigned voice) {
    if (_device && voice != 0) alSourcePlay(voice);
}

// A paused voice counts as not playing, so sources report false while the system holds them.
bool AudioSystem::VoicePlaying(unsigned voice) const {
    if (!_device || voice == 0) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float AudioSystem::VoiceOffset(unsigned voice) const {
    if (!_device || voice == 0) return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(voice, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioSystem::ReleaseBuffer(AudioClip& clip) {
    if (_device && clip.buffer() != 0) {
        // A buffer still attached to a source cannot be deleted: detach it everywhere first.
        for (AudioSource* source : _sources)
            if (source->clip() == &clip) source->Stop();
        const ALuint buffer = clip.buffer();
        alDeleteBuffers(1, &buffer);
    }
    // With the name back at 0, a later Start would upload the samples again.
    clip.SetBuffer(0);
}

void AudioSystem::Hold(bool held) {
    // Voices are paused one by one rather than the device, so a loopback mix falls silent too, and
    // only the voices that we paused are resumed: a source paused by the game stays paused.
    _held = held;
    if (!_device) return;
    if (held) {
        for (AudioSource* source : _sources)
            if (source->isPlaying()) {
                PauseVoice(source->voice());
                _heldVoices.push_back(source->voice());
            }
    } else {
        // Playing a paused OpenAL source continues from where it stopped, so held sounds do not
        // restart.
        for (unsigned voice : _heldVoices) ResumeVoice(voice);
        _heldVoices.clear();
    }
}

void AudioSystem::UpdateListener() {
    if (!_device) return;
    Vector3 position(0.0f), forward(0, 0, 1), up(0, 1, 0);
    if (_listener != nullptr) {
        const Transform& t = _listener->transform();
        position = t.position();
        forward = t.forward();
        up = t.up();
    }
    const Vector3 p = ToAl(position), f = ToAl(forward), u = ToAl(up);
    // OpenAL expects the forward vector followed by the up vector in one array of six. The default
    // forward (0, 0, 1) becomes (0, 0, -1) after conversion.
    const ALfloat orientation[] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioSystem::Update() {
    UpdateListener();
    // While held, sources are still ticked and synced, but with no time passing, so silent ones
    // stand still just as paused voices do.
    const float dt = _held ? 0.0f : Application::Current().time().unscaledDeltaTime();
    // A tick may stop or destroy sources: walk this frame's list as handles, skipping the dead.
    // As roomy as the list itself, so that it grows only when the list does.
    if (_ticking.capacity() < _sources.capacity()) _ticking.reserve(_sources.capacity());
    _ticking.assign(_sources.begin(), _sources.end());
    // Sources registered during this walk are not in the copy and get their first tick next frame.
    for (const Ref<AudioSource>& source : _ticking) {
        if (source) source->Tick(dt);
    }
}

}  // namespace engine
