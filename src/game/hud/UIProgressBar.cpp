/*
 * Shows progress as a filled image and a text, either of which may be absent.
 */
#include "game/hud/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Game {

std::string ProgressText(float progress, int decimals) {
    // Single precision throughout, so that 0.33333 reads 33.33 and not 33.3299.
    const float scale = std::pow(10.0f, static_cast<float>(decimals));
    // 0.33333 to 2 places becomes 3333 and then 33.33; 0.125 to 0 places is 12.5, which goes to
    // the even 12.
    const float rounded = std::nearbyint(progress * 100.0f * scale) / scale;  // default mode: half to even
    std::string number = fmt::format("{:.{}f}", rounded, std::max(decimals, 0));
    // Without this check "100" would lose its zeros and read "1".
    if (number.find('.') != std::string::npos) {
        while (number.back() == '0') number.pop_back();
        if (number.back() == '.') number.pop_back();
    }
    return fmt::format("Progress: {}%", number);
}

void UIProgressBar::UpdateProgress(float progress, int decimalPlaceCount) {
    // The bar takes the unrounded fraction; only the text is rounded.
    UpdateProgress(ProgressText(progress, decimalPlaceCount), progress);
}

void UIProgressBar::UpdateProgress(std::string text, float progress) {
    if (_image) _image->SetFillAmount(progress);
    if (_text) _text->SetText(std::move(text));
}

}  // namespace Game
