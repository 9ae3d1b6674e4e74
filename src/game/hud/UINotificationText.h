#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "framework/core/MonoCached.h"

namespace engine {
class CanvasGroup;
}

namespace Game {

struct UINotificationTextFields {
    engine::Ref<engine::Text> _txtMain;
    float _fadeInDuration = 0.35f;  // seconds
    float _scaleDuration = 0.25f;   // seconds for the box to grow from nothing
    engine::Ease _scaleEase = engine::Ease::Linear;
    engine::Vector2 _anchorY{0.7f, 0.75f};  // start and end height of the box, as fractions of the toast's
    float _moveDuration = 0.4f;
    engine::Ease _moveEase = engine::Ease::Linear;
    float _fadeOutDelay = 0.5f;  // seconds held at full opacity
    float _fadeOutDuration = 0.9f;
};

/// The toast: one short message that rises, holds and fades over every view. One instance per
/// launch is reused; a new message restarts it. It runs on unscaled time, so it shows in a pause.
/// The one timeline is driven by hand from the time since the push, so that a restart is a single
/// assignment and nothing is left half-played.
class UINotificationText final : public LFramework::MonoCached, private UINotificationTextFields {
public:
    using Fields = UINotificationTextFields;
    UINotificationText() = default;
    explicit UINotificationText(Fields fields) : UINotificationTextFields(std::move(fields)) {}

    /// Shows `msg` in the launch's toast, making it from `FactoryPrefab`'s template when needed.
    static void Push(std::string msg);
    void Show(std::string msg);
    void Update() override;
    /// Seconds from a push until the toast is gone: 1.8 with the defaults.
    [[nodiscard]] float Duration() const;

    [[nodiscard]] std::string text() const { return _txtMain ? _txtMain->text() : std::string(); }

private:
    void Apply();

    float _elapsed = 0.0f;
    bool _showing = false;
};

}  // namespace Game
