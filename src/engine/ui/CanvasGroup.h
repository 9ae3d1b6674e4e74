#pragma once

#include "engine/core/Component.h"

namespace engine {

class Transform;

struct CanvasGroupFields {
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

/// Fades, locks or lets clicks through a whole subtree; groups nest by multiplying and AND-ing.
class CanvasGroup final : public Component, private CanvasGroupFields {
public:
    using Fields = CanvasGroupFields;
    CanvasGroup() = default;
    explicit CanvasGroup(Fields fields) : CanvasGroupFields(fields) {}

    [[nodiscard]] float alpha() const noexcept { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    [[nodiscard]] bool interactable() const noexcept { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    [[nodiscard]] bool blocksRaycasts() const noexcept { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    [[nodiscard]] bool ignoreParentGroups() const noexcept { return _ignoreParentGroups; }

    /// The combined effect of every enabled group on `t` and above it.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    [[nodiscard]] static State Resolve(const Transform& t);

private:
    static float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
};

}  // namespace engine
