/*
 * Collects UI geometry into one vertex list and one index list, split into runs that share a
 * texture and a clip rectangle. The Add methods append vertices and indices and then call Extend,
 * which grows the last run or opens a new one. Changes to the geometry raise the version, so a
 * reader can tell that its copy is old.
 */
#include "engine/render/UiBatch.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/render/Display.h"

namespace engine {

namespace {
constexpr Rect kNoClip{0, 0, -1, -1};
}

Vector2 UiBatch::screenSize() const {
    Display& display = AppStore<Display>();
    Vector2Int size = display.isOpen() ? display.size() : Vector2Int(1280, 720);
    return Vector2(size);
}

UiTextureId UiBatch::AddTexture(std::shared_ptr<Texture> texture) {
    // Ids count up from 1 and a removed one is not handed out again, so 0 stays free to mean plain
    // white.
    UiTextureId id = _nextTexture++;
    _textures.emplace(id, std::move(texture));
    return id;
}

void UiBatch::RemoveTexture(UiTextureId id) { _textures.erase(id); }

const Texture* UiBatch::texture(UiTextureId id) const {
    auto it = _textures.find(id);
    return it == _textures.end() ? nullptr : it->second.get();
}

// Textures stay registered, so their ids remain valid for the refill.
void UiBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    ++_version;
}

void UiBatch::AddQuad(const Rect& rect, const Rect& uv, const Color& color, UiTextureId texture, const Rect* clip) {
    AddQuad(rect, uv, {color, color, color, color}, texture, clip);
}

void UiBatch::AddQuad(const Rect& r, const Rect& uv, const std::array<Color, 4>& corners, UiTextureId texture,
                      const Rect* clip) {
    // Touching edges count as outside. A quad that is partly inside is added whole, and its run
    // carries the clip rectangle.
    if (clip != nullptr && (r.x >= clip->xMax() || r.xMax() <= clip->x || r.y >= clip->yMax() || r.yMax() <= clip->y))
        return;  // wholly clipped: nothing to draw
    auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.push_back({{r.x, r.y}, {uv.x, uv.y}, corners[0]});
    _vertices.push_back({{r.xMax(), r.y}, {uv.xMax(), uv.y}, corners[1]});
    _vertices.push_back({{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, corners[2]});
    _vertices.push_back({{r.x, r.yMax()}, {uv.x, uv.yMax()}, corners[3]});
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(base + k);
    Extend(texture, clip, 6);
}

void UiBatch::AddTriangles(std::span<const UiVertex> vertices, UiTextureId texture, const Rect* clip) {
    auto base = static_cast<std::uint32_t>(_vertices.size());
    // Leftover vertices that make no full triangle are dropped: 7 become 6.
    auto count = static_cast<std::uint32_t>(vertices.size() / 3 * 3);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.begin() + count);
    for (std::uint32_t i = 0; i < count; ++i) _indices.push_back(base + i);
    Extend(texture, clip, count);
}

void UiBatch::ScaleV(UiTextureId texture, float factor) {
    for (const Run& run : _runs) {
        if (run.texture != texture || run.indexCount == 0) continue;
        // A run's vertices are one span (quads share corners between their triangles).
        const auto first = _indices.begin() + run.firstIndex;
        const auto [lo, hi] = std::minmax_element(first, first + run.indexCount);
        // Walks vertices rather than indices, because a quad's indices name two corners twice and
        // would scale them twice. When a texture doubles in height the factor is 0.5, and v = 0.5
        // becomes 0.25, the same row as before.
        for (std::uint32_t v = *lo; v <= *hi; ++v) _vertices[v].uv.y *= factor;
    }
    ++_version;
}

// Must run after the indices are appended, since a new run's start is counted back from the end:
// 18 indices with 6 new ones start at 12. Only the last run may grow; joining an earlier one would
// change the drawing order.
void UiBatch::Extend(UiTextureId texture, const Rect* clip, std::uint32_t indexCount) {
    Rect c = clip != nullptr ? *clip : kNoClip;
    if (!_runs.empty() && _runs.back().texture == texture && _runs.back().clip == c) {
        _runs.back().indexCount += indexCount;
    } else {
        auto first = static_cast<std::uint32_t>(_indices.size()) - indexCount;
        _runs.push_back({texture, c, first, indexCount});
    }
    ++_version;
}

}  // namespace engine
