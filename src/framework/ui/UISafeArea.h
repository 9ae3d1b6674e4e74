#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class RectTransform;
}

namespace LFramework {

struct UISafeAreaFields {
    bool _conformX = true;
    bool _conformY = true;
    bool _refreshOnUpdate = false;
};

/// Fits its rectangle's anchors to the part of the screen no notch covers.
class UISafeArea final : public engine::Component, private UISafeAreaFields {
public:
    using Fields = UISafeAreaFields;
    explicit UISafeArea(Fields fields = {}) : UISafeAreaFields(fields) {}

    void OnEnable() override { Refresh(); }
    void Update() override;

    /// Re-applies when the safe area, the screen size or its orientation changed.
    void Refresh();
    void ApplySafeArea(engine::Rect area);

private:
    enum class Orientation { AutoRotation, Portrait, Landscape };
    engine::RectTransform* rectTransform();

    engine::RectTransform* _rectTransform = nullptr;
    engine::Rect _lastSafeArea{};
    engine::Vector2Int _lastScreenSize{0, 0};
    Orientation _lastOrientation = Orientation::AutoRotation;
};

}  // namespace LFramework
