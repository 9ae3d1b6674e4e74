#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasRenderer.h"
#include "framework/core/MonoCached.h"

namespace engine {
class CanvasGroup;
}

namespace LFramework {

class PopupAnimation;

struct PopupFields {
    float _openDuration = 0.2f;  // the timeline is laid out in these seconds
    float _closeDuration = 0.2f;
    bool _isLocked = false;          // neither the back key nor `Close` closes it
    bool _deactiveOnClosed = false;  // kept for reuse rather than destroyed
    std::vector<std::shared_ptr<PopupAnimation>> _animations{};
};

/// A small dialog above the current screen, on the popup stack while it is enabled. One timeline
/// plays forwards to open and backwards to close, on unscaled time; the top popup closes on the
/// back key.
class Popup : public MonoCached, private PopupFields {
public:
    using Fields = PopupFields;
    Popup() = default;
    explicit Popup(Fields fields) : PopupFields(std::move(fields)) {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Closes unless locked or still animating.
    void Close();
    void CloseForced();
    void SetEnabled(bool enabled) noexcept { _isEnabled = enabled; }
    /// Stretches the popup over its parent.
    void SetupRectTransform();

    [[nodiscard]] float openDuration() const noexcept { return _openDuration; }
    [[nodiscard]] float closeDuration() const noexcept { return _closeDuration; }
    [[nodiscard]] bool isLocked() const noexcept { return _isLocked; }
    void SetLocked(bool locked) noexcept { _isLocked = locked; }
    [[nodiscard]] bool deactiveOnClosed() const noexcept { return _deactiveOnClosed; }
    [[nodiscard]] bool isEnabled() const noexcept { return _isEnabled; }
    [[nodiscard]] engine::CanvasGroup* canvasGroup() const noexcept { return _canvasGroup; }
    [[nodiscard]] engine::Sequence& sequence() noexcept { return _sequence; }

    [[nodiscard]] engine::Event<>& onOpenStart() noexcept { return _onOpenStart; }
    [[nodiscard]] engine::Event<>& onOpenEnd() noexcept { return _onOpenEnd; }
    [[nodiscard]] engine::Event<>& onCloseStart() noexcept { return _onCloseStart; }
    [[nodiscard]] engine::Event<>& onCloseEnd() noexcept { return _onCloseEnd; }

private:
    void EnsureSequence();
    void OnStepComplete();
    void ProcessClose();

    engine::Event<> _onOpenStart, _onOpenEnd, _onCloseStart, _onCloseEnd;
    engine::Sequence _sequence;
    engine::CanvasGroup* _canvasGroup = nullptr;
    bool _isOpening = false;
    bool _isEnabled = false;
};

/// One part of a popup's open, placed on its timeline by `_durationRange` (fractions of the open).
class PopupAnimation {
public:
    virtual ~PopupAnimation() = default;
    [[nodiscard]] virtual std::string displayName() const { return _displayName; }
    virtual engine::Tween GetTween(Popup& popup, float duration);
    void Apply(Popup& popup, engine::Sequence& sequence);

protected:
    std::string _displayName;
    engine::Vector2 _durationRange{0.0f, 1.0f};
};

struct PopupAnimationBackgroundFields {
    bool _closeOnClick = true;
    engine::Sprite _sprite{};
    engine::Color _color{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Vector2 _durationRange{0.0f, 1.0f};
};

/// A dimmer behind the popup; a tap on it asks the popup to close.
class PopupAnimationBackground final : public PopupAnimation, private PopupAnimationBackgroundFields {
public:
    using Fields = PopupAnimationBackgroundFields;
    explicit PopupAnimationBackground(Fields fields = {});
    engine::Tween GetTween(Popup& popup, float duration) override;
    [[nodiscard]] engine::GameObject* background() const { return _objBG.Get(); }

private:
    engine::Ref<engine::GameObject> _objBG;
};

/// The popup's alpha from clear to whole.
class PopupAnimationFade final : public PopupAnimation {
public:
    explicit PopupAnimationFade(engine::Vector2 durationRange = {0.0f, 1.0f});
    engine::Tween GetTween(Popup& popup, float duration) override;
};

struct PopupAnimationScaleFields {
    engine::Ref<engine::Transform> _target{};  // the popup's own transform when empty
    float _scaleStart = 0.3f;
    float _scaleEnd = 1.0f;
    engine::Ease _ease = engine::Ease::OutBack;
    engine::Vector2 _durationRange{0.0f, 1.0f};
};

/// Grows the target (a pop).
class PopupAnimationScale final : public PopupAnimation, private PopupAnimationScaleFields {
public:
    using Fields = PopupAnimationScaleFields;
    explicit PopupAnimationScale(Fields fields = {});
    engine::Tween GetTween(Popup& popup, float duration) override;
};

}  // namespace LFramework
