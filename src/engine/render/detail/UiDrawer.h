#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Math.h"

namespace engine {
class UiBatch;
}

namespace engine::detail {

class GlProgram;

/// Draws the UI batch over whatever is in the bound framebuffer.
class UiDrawer {
public:
    UiDrawer();
    ~UiDrawer();
    /// Returns the draw calls made.
    int Draw(const UiBatch& batch, Vector2Int size);

private:
    std::unique_ptr<GlProgram> _textured, _plain;
    std::uint32_t _generation;
    unsigned _vao = 0, _vbo = 0, _ibo = 0;
    std::uint32_t _uploaded = ~0u;  // the batch version in the buffers
};

}  // namespace engine::detail
