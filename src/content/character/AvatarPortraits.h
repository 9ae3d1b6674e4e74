#pragma once

#include <memory>

#include "engine/ui/CanvasRenderer.h"

namespace content::avatar {

class Kit;
struct Look;

/// A skin's two pictures: the full figure for the shop and result views, and the round face
/// badge of the race's progress strip.
struct Portraits {
    engine::Sprite thumbnail;
    engine::Sprite face;
};

/// Draws skins' pictures from their own models, so a picture never drifts from the figure it
/// shows. It rasterises on the CPU: the pictures exist before any window or GPU does, and look the
/// same on every machine.
class PortraitPainter {
public:
    explicit PortraitPainter(std::shared_ptr<Kit> kit) : _kit(std::move(kit)) {}

    /// Paints both pictures and hands them to the UI as textures.
    [[nodiscard]] Portraits Paint(const Look& look) const;

    static constexpr int kThumbnailSize = 256;  // pixels
    static constexpr int kFaceSize = 128;

private:
    std::shared_ptr<Kit> _kit;
};

}  // namespace content::avatar
