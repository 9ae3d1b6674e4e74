#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

struct UIProgressBarFields {
    engine::Ref<engine::Image> _image;  // filled
    engine::Ref<engine::Text> _text;
};

/// A filled bar with its percentage, or with the caller's own words.
class UIProgressBar final : public engine::Component, private UIProgressBarFields {
public:
    using Fields = UIProgressBarFields;
    UIProgressBar() = default;
    explicit UIProgressBar(Fields fields) : UIProgressBarFields(std::move(fields)) {}

    /// Fill `progress` (0..1) and "Progress: N%" with N to `decimalPlaceCount` places.
    void UpdateProgress(float progress, int decimalPlaceCount);
    void UpdateProgress(std::string text, float progress);
};

/// "Progress: N%" for a fraction, N rounded half to even to `decimals` places.
[[nodiscard]] std::string ProgressText(float progress, int decimals);

}  // namespace Game
