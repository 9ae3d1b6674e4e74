#include "framework/ui/UIGraphicScale.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace LFramework {

engine::Tween& UIGraphicScale::PressTween() {
    if (_tween.isActive()) return _tween;
    engine::Transform& target = _tfTarget ? *_tfTarget : transform();
    const float seconds = std::abs(_scaleValue.x - _scaleValue.y) / _scaleSpeed;
    _tween = engine::Tweens::Scale(target, _scaleValue.y, seconds)
                 .ChangeStartValue(engine::Vector3(_scaleValue.x))
                 .SetUpdate(true)
                 .SetAutoKill(false);
    _tween.Rewind();
    return _tween;
}

// The names follow the tween, not the picture: "up" plays it forwards, towards the pressed scale.
void UIGraphicScale::ScaleUp() { PressTween().PlayForward(); }
void UIGraphicScale::ScaleDown() { PressTween().PlayBackwards(); }

void UIGraphicScale::OnPointerDown(const engine::PointerEventData& /*e*/) {
    _isDown = true;
    ScaleUp();
}

void UIGraphicScale::OnPointerUp(const engine::PointerEventData& /*e*/) {
    _isDown = false;
    ScaleDown();
}

void UIGraphicScale::OnPointerEnter(const engine::PointerEventData& /*e*/) {
    if (_isDown) ScaleUp();
}

void UIGraphicScale::OnPointerExit(const engine::PointerEventData& /*e*/) {
    if (_isDown) ScaleDown();
}

void UIGraphicScale::OnDisable() {
    // Back to rest at once; the next press makes a fresh tween.
    _isDown = false;
    if (!_tween.isActive()) return;
    _tween.Kill();
    // Set by hand: a tween that never played has nothing to rewind.
    engine::Transform& target = _tfTarget ? *_tfTarget : transform();
    target.SetLocalScale(engine::Vector3(_scaleValue.x));
    _tween = {};
}

void UIGraphicScale::OnDestroy() { _tween.Kill(); }

}  // namespace LFramework
