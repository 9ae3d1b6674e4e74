#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/MonoCached.h"

namespace engine {
class CanvasGroup;
}

namespace LFramework {

class ViewExtra;
class ViewTransitionEntity;

struct ViewFields {
    float _openDuration = 0.3f;   // seconds of an open or a show
    float _closeDuration = 0.3f;  // seconds of a close or a hide
    std::vector<std::shared_ptr<ViewExtra>> _extras{};
    bool _hideOnBlock = false;  // covered, it hides rather than only locking
};

/// One screen on the view stack. Its open, close, show and hide all play one timeline, built once
/// from its extras and the transition entities below it: forwards to open, backwards to close, so
/// that one unit of the timeline is the whole transition. Everything runs on unscaled time.
///
/// A view that starts closing is done: it leaves the stack, and later opens and closes are ignored,
/// so a second tap on a close button cannot take another view with it.
class View : public MonoCached, private ViewFields {
public:
    using Fields = ViewFields;
    View() = default;
    explicit View(Fields fields) : ViewFields(std::move(fields)) {}

    void Awake() override;
    void OnDestroy() override;

    void Open();
    void Close();
    /// Covered by a newer view: locked, and hidden with `_hideOnBlock`.
    void Block();
    /// On top again.
    void Reveal();
    engine::Task<> ProcessOpen(bool isShow);
    engine::Task<> ProcessClose(bool isHiding);
    /// Gathers every transition entity under the view, inactive ones too.
    void GetTransitionEntities();

    [[nodiscard]] bool interactable() const;
    void SetInteractable(bool on);
    [[nodiscard]] bool hideOnBlock() const noexcept { return _hideOnBlock; }
    [[nodiscard]] bool isClosing() const noexcept { return _closing; }
    [[nodiscard]] float openDuration() const noexcept { return _openDuration; }
    [[nodiscard]] float closeDuration() const noexcept { return _closeDuration; }
    [[nodiscard]] engine::Sequence& sequence() noexcept { return _sequence; }
    [[nodiscard]] engine::CanvasGroup* canvasGroup() const noexcept { return _canvasGroup; }

    [[nodiscard]] engine::Event<>& onOpenStart() noexcept { return _onOpenStart; }
    [[nodiscard]] engine::Event<>& onOpenEnd() noexcept { return _onOpenEnd; }
    [[nodiscard]] engine::Event<>& onCloseStart() noexcept { return _onCloseStart; }
    [[nodiscard]] engine::Event<>& onCloseEnd() noexcept { return _onCloseEnd; }
    [[nodiscard]] engine::Event<>& onShowStart() noexcept { return _onShowStart; }
    [[nodiscard]] engine::Event<>& onShowEnd() noexcept { return _onShowEnd; }
    [[nodiscard]] engine::Event<>& onHideStart() noexcept { return _onHideStart; }
    [[nodiscard]] engine::Event<>& onHideEnd() noexcept { return _onHideEnd; }

private:
    void EnsureSequence();
    /// Cancels the transition in progress and hands out the token of the next one.
    engine::CancellationToken RenewCancellation();

    std::vector<engine::Ref<ViewTransitionEntity>> _transitionEntities;
    engine::Event<> _onOpenStart, _onOpenEnd, _onCloseStart, _onCloseEnd;
    engine::Event<> _onShowStart, _onShowEnd, _onHideStart, _onHideEnd;
    engine::CancellationSource _cancelToken;
    engine::Sequence _sequence;
    engine::CanvasGroup* _canvasGroup = nullptr;
    bool _blocked = false;  // covered: an open that ends meanwhile leaves it locked
    bool _closing = false;
};

/// Waits `seconds` of unscaled time unless `token` is cancelled first.
engine::Task<> WaitUnscaled(engine::CancellationToken token, float seconds);

}  // namespace LFramework
