#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace Quoril {

struct PopupBaseFields {
    engine::Ref<engine::GameObject> root;   // holds the whole popup; active while shown
    engine::Ref<engine::GameObject> popup;  // the content that zooms
    float animDuration = 0.25f;
    float showStartScale = 0.85f;
    float hideEndScale = 0.85f;
    bool useUnscaledTime = true;
    bool restartOnShow = true;
};

/// The SDK's popups zoom their content in and out with an ease-out curve.
class PopupBase : public engine::Component, protected PopupBaseFields {
public:
    using BaseFields = PopupBaseFields;
    explicit PopupBase(BaseFields fields) : PopupBaseFields(std::move(fields)) {}

    void Awake() override;
    virtual void Show();
    virtual void Hide();
    virtual void OnShown() {}
    virtual void OnHidden() {}
    void ForceHideImmediate();
    [[nodiscard]] bool IsShown() const noexcept { return _isShown; }
    [[nodiscard]] static float EaseOutQuad(float x) { return 1.0f - (1.0f - x) * (1.0f - x); }
    [[nodiscard]] float popupScale() const;

protected:
    /// Hidden at rest: the base wake step, which the popups use in their own wakes.
    void RestHidden();
    void StartAnim(float from, float to, float duration, std::function<void()> onComplete);

private:
    engine::Task<> CoScale(float from, float to, float duration, std::function<void()> onComplete);
    void SetScale(float scale);

    engine::Task<> _animRoutine;
    bool _isShown = false;
};

}  // namespace Quoril
