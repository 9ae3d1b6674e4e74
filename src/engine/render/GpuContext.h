#pragma once

#include <cstdint>

namespace engine::gpu {

/// Identifies the live GL context. Meshes and textures may outlive a context (a test relaunches the
/// application; content caches meshes), so each GPU copy remembers the generation it was made in and
/// is made again when that differs. 0 means no context is current.
[[nodiscard]] std::uint32_t Generation() noexcept;
void ContextCreated() noexcept;
void ContextDestroyed() noexcept;
/// Whether the live context rasterises in software: multisampling and anisotropic filtering stall
/// such a renderer, so they are used only when this is false.
[[nodiscard]] bool Software() noexcept;
void SetSoftware(bool software) noexcept;
/// True when a GPU copy made in `generation` may still be used (and deleted).
[[nodiscard]] inline bool IsLive(std::uint32_t generation) noexcept {
    return generation != 0 && generation == Generation();
}

}  // namespace engine::gpu
