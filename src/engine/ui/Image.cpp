#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Vector2 UvAt(const Rect& uv, Vector2 t) { return {uv.x + uv.width * t.x, uv.y + uv.height * t.y}; }

/// Emits a local-space polygon of up to four points whose uvs follow their place in `r`.
void Emit(const DrawState& s, const RectTransform& rt, const Rect& r, const Rect& uv, const Color& c, TextureId texture,
          const std::array<Vector2, 4>& local) {
    UiQuad quad;
    quad.color = c;
    quad.texture = texture;
    quad.clip = s.clip;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 t((local[i].x - r.x) / r.width, (local[i].y - r.y) / r.height);
        quad.corners[i] = {Vector2(rt.TransformPoint({local[i], 0})), UvAt(uv, t)};
    }
    s.renderer->DrawQuad(quad);
}

std::array<Vector2, 4> Corners(const Rect& r) {
    return {Vector2(r.x, r.y), Vector2(r.xMax(), r.y), Vector2(r.xMax(), r.yMax()), Vector2(r.x, r.yMax())};
}

/// Where the ray from the centre of a square of half-side 1 at `degrees` meets its edge.
Vector2 SquareEdge(float degrees) {
    const float a = degrees * kDeg2Rad;
    const Vector2 d(std::cos(a), std::sin(a));
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

Rect Image::DrawnRect() const {
    Rect r = rectTransform().rect();
    if (!_preserveAspect || _sprite.empty() || r.width <= 0 || r.height <= 0) return r;
    const float aspect = _sprite.size.x / _sprite.size.y;
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::Draw(const DrawState& state) const {
    const Rect r = DrawnRect();
    if (r.width <= 0 || r.height <= 0) return;
    const Color c = _color.WithAlpha(_color.a * state.alpha);
    // A clear image (a screen-wide tap catcher, say) still takes taps but leaves every pixel as it
    // was: blending it would cost a software rasteriser a whole screen's fill for nothing.
    if (c.a <= 0.0f) return;
    switch (_type) {
        case ImageType::Simple:
            Emit(state, rectTransform(), r, _sprite.uv, c, _sprite.texture, Corners(r));
            break;
        case ImageType::Sliced:
            DrawSliced(state, r, c);
            break;
        case ImageType::Filled:
            DrawFilled(state, r, c);
            break;
    }
}

void Image::DrawSliced(const DrawState& state, const Rect& r, const Color& c) const {
    if (_sprite.empty()) return Emit(state, rectTransform(), r, _sprite.uv, c, _sprite.texture, Corners(r));
    // Borders keep their size; when the rectangle is too small for them they shrink together.
    const Vector4 b = _sprite.border;
    const float sx = std::min(1.0f, r.width / std::max(1e-3f, b.x + b.z));
    const float sy = std::min(1.0f, r.height / std::max(1e-3f, b.y + b.w));
    const float xs[4] = {r.x, r.x + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
    const float ys[4] = {r.y, r.y + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
    const Rect& uv = _sprite.uv;
    const float us[4] = {0, b.x / _sprite.size.x, 1 - b.z / _sprite.size.x, 1};
    const float vs[4] = {0, b.y / _sprite.size.y, 1 - b.w / _sprite.size.y, 1};
    auto cell = [&](int i, int j, TextureId texture) {
        const Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
        if (part.width <= 0 || part.height <= 0) return;
        const Rect cellUv{uv.x + uv.width * us[i], uv.y + uv.height * vs[j], uv.width * (us[i + 1] - us[i]),
                          uv.height * (vs[j + 1] - vs[j])};
        Emit(state, rectTransform(), part, cellUv, c, texture, Corners(part));
    };
    // The cells never overlap, so the middle may go first: a solid one untextured, then the eight
    // around it in one run of the sprite's texture.
    cell(1, 1, _sprite.solidMiddle ? 0 : _sprite.texture);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i != 1 || j != 1) cell(i, j, _sprite.texture);
        }
    }
}

void Image::DrawFilled(const DrawState& state, const Rect& r, const Color& c) const {
    if (_fillAmount <= 0.0f) return;
    if (_fillMethod == FillMethod::Radial360) return DrawRadial(state, r, c);
    Rect part = r;
    Rect uv = _sprite.uv;
    if (_fillMethod == FillMethod::Horizontal) {
        part.width *= _fillAmount;
        uv.width *= _fillAmount;
        if (_fillReversed) part.x = r.xMax() - part.width, uv.x = _sprite.uv.x + _sprite.uv.width - uv.width;
    } else {
        part.height *= _fillAmount;
        uv.height *= _fillAmount;
        if (_fillReversed) part.y = r.yMax() - part.height, uv.y = _sprite.uv.y + _sprite.uv.height - uv.height;
    }
    Emit(state, rectTransform(), part, uv, c, _sprite.texture, Corners(part));
}

void Image::DrawRadial(const DrawState& state, const Rect& r, const Color& c) const {
    // A fan from the centre, starting at the top and turning clockwise (anticlockwise when
    // reversed), broken at the square's corners so that every triangle lies on one edge.
    const float sweep = 360.0f * Clamp01(_fillAmount);
    const float dir = _fillReversed ? 1.0f : -1.0f;
    const Vector2 centre = r.center();
    const Vector2 half(r.width * 0.5f, r.height * 0.5f);
    auto at = [&](float turned) { return centre + SquareEdge(90.0f + dir * turned) * half; };
    float from = 0.0f;
    while (from < sweep) {
        const float nextCorner = std::floor((from + 45.0f) / 90.0f) * 90.0f + 45.0f;
        const float to = std::min(sweep, nextCorner);
        const Vector2 a = at(from), b = at(to);
        Emit(state, rectTransform(), r, _sprite.uv, c, _sprite.texture,
             _fillReversed ? std::array<Vector2, 4>{centre, a, b, b} : std::array<Vector2, 4>{centre, b, a, a});
        from = to;
    }
}

}  // namespace engine
