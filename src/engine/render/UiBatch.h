#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Texture;

/// A texture the UI may draw with; 0 is plain white.
using UiTextureId = std::uint32_t;

struct UiVertex {
    Vector2 position;  // pixels, origin top-left, y down
    Vector2 uv;        // 0..1, (0, 0) the texture's first pixel
    Color color;
};

/// Screen-space quads drawn over the 3D scene in the order they were added, one call per run of
/// quads sharing a texture and a clip rectangle. The UI owns the contents: it clears and refills
/// the batch whenever it changes, and every picture shows the batch as it stands.
/// `AppStore<UiBatch>()`.
class UiBatch {
public:
    struct Run {
        UiTextureId texture;
        Rect clip;  // pixels; width < 0 means no clip
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    /// The size in pixels of the picture the batch is drawn over.
    [[nodiscard]] Vector2 screenSize() const;

    [[nodiscard]] UiTextureId AddTexture(std::shared_ptr<Texture> texture);
    void RemoveTexture(UiTextureId id);
    [[nodiscard]] const Texture* texture(UiTextureId id) const;
    /// How many textures the UI holds now: a table that grows with each screen built is a leak.
    [[nodiscard]] std::size_t textureCount() const noexcept { return _textures.size(); }

    /// What brings the contents up to date, when the UI is filled only for pictures: frames that
    /// nobody sees leave the batch alone.
    void SetRefill(std::function<void()> refill) { _refill = std::move(refill); }
    /// Brings the contents up to date; the renderer calls it before it shows them.
    void Refresh() {
        if (_refill) _refill();
    }

    void Clear();
    /// `uv` is the region of the texture, `clip` (when given) the pixels outside which nothing shows.
    void AddQuad(const Rect& rect, const Rect& uv, const Color& color, UiTextureId texture = 0,
                 const Rect* clip = nullptr);
    /// The same with a colour per corner: top-left, top-right, bottom-right, bottom-left.
    void AddQuad(const Rect& rect, const Rect& uv, const std::array<Color, 4>& corners, UiTextureId texture = 0,
                 const Rect* clip = nullptr);
    /// Any triangles (three vertices each), for radial fills and rounded shapes.
    void AddTriangles(std::span<const UiVertex> vertices, UiTextureId texture = 0, const Rect* clip = nullptr);

    /// Scales the v coordinate of everything drawn with `texture` so far, for a texture that has
    /// grown taller since (a glyph atlas) with its old rows where they were.
    void ScaleV(UiTextureId texture, float factor);

    [[nodiscard]] const std::vector<UiVertex>& vertices() const noexcept { return _vertices; }
    [[nodiscard]] const std::vector<std::uint32_t>& indices() const noexcept { return _indices; }
    [[nodiscard]] const std::vector<Run>& runs() const noexcept { return _runs; }
    [[nodiscard]] int quadCount() const noexcept { return static_cast<int>(_indices.size() / 6); }
    [[nodiscard]] std::uint32_t version() const noexcept { return _version; }

private:
    void Extend(UiTextureId texture, const Rect* clip, std::uint32_t indexCount);

    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
    std::unordered_map<UiTextureId, std::shared_ptr<Texture>> _textures;
    UiTextureId _nextTexture = 1;
    std::uint32_t _version = 0;
    std::function<void()> _refill;
};

}  // namespace engine
