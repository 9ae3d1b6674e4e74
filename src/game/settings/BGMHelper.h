#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

/// The music now playing. Scenes whose music shares a clip carry it on across the load.
struct BGMHelper {
    static void Play(const LFramework::AudioConfig& config);
    static void Stop();
};

struct BGMStarterFields {
    engine::Ref<LFramework::AudioConfig> _bgm;
};

/// Starts its scene's music.
class BGMStarter final : public engine::Component, private BGMStarterFields {
public:
    using Fields = BGMStarterFields;
    BGMStarter() = default;
    explicit BGMStarter(Fields fields) : BGMStarterFields(std::move(fields)) {}
    void Start() override;
};

struct UIButtonSfxFields {
    engine::Ref<LFramework::AudioConfig> _sfxOverride;  // none: the shared button press
};

/// Plays a press sound as the finger goes down, before any click.
class UIButtonSfx final : public engine::Component, public engine::IPointerDownHandler, private UIButtonSfxFields {
public:
    using Fields = UIButtonSfxFields;
    UIButtonSfx() = default;
    explicit UIButtonSfx(Fields fields) : UIButtonSfxFields(std::move(fields)) {}
    void OnPointerDown(const engine::PointerEventData& e) override;
};

}  // namespace Game
