#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/animation/AnimationSequence.h"
#include "framework/core/MonoCached.h"

namespace engine {
class CanvasGroup;
}

namespace Game {

struct AnnouncementFields {
    engine::Ref<engine::Text> _txtMain;
    float _fadeInDuration = 0.3f;  // seconds
    engine::Ease _fadeInEase = engine::Ease::OutSine;
    float _fadeOutDelay = 1.0f;  // seconds the message stays, game time
    float _fadeOutDuration = 0.3f;
    engine::Ease _fadeOutEase = engine::Ease::OutSine;
    float _scaleDuration = 0.3f;  // one pulse, out and back
    engine::Ease _scaleEase = engine::Ease::OutSine;
    float _scaleValue = 1.1f;
};

/// A message over the play field. A new message replaces the one showing at once; the earlier
/// one's waits end without effect.
class Announcement final : public LFramework::MonoCached, private AnnouncementFields {
public:
    using Fields = AnnouncementFields;
    Announcement() = default;
    explicit Announcement(Fields fields) : AnnouncementFields(std::move(fields)) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Full opacity at once, one pulse, hold, fade out.
    void PushMessageScale(std::string msg);
    /// Full opacity at once, hold, fade out.
    void PushMesseage(std::string msg);
    /// Fade in, hold, fade out.
    void PushMessageFadeIn(std::string msg);

private:
    enum class Entry { Scale, Plain, FadeIn };
    engine::CancellationToken Begin(const std::string& msg);
    /// Bound to the token, which also holds this component: a new message or the component's end
    /// stops the run at its current wait.
    static engine::Task<> Run(engine::CancellationToken token, Announcement& self, Entry entry);

    engine::CancellationSource _cts;
    engine::Tween _tweenFadeIn, _tweenFadeOut, _tweenScale;
};

struct Announcement_CoundownFields {
    engine::Ref<LFramework::AnimationSequence> _animCountdown;  // each number
    engine::Ref<LFramework::AnimationSequence> _animEnd;        // the final word
    engine::Ref<engine::Text> _txtCountdown;
};

/// 3, 2, 1, GO! before a race.
class Announcement_Coundown final : public engine::Component, private Announcement_CoundownFields {
public:
    using Fields = Announcement_CoundownFields;
    Announcement_Coundown() = default;
    explicit Announcement_Coundown(Fields fields) : Announcement_CoundownFields(std::move(fields)) {}

    /// Completes 3.5 s of game time after the call. It is this component's flow: when the
    /// component is destroyed the countdown, and whoever awaits it, ends there.
    engine::Task<> Countdown();
};

}  // namespace Game
