#pragma once

#include <cstdint>

namespace engine::gpu {

/// Identifies the live GL context. Meshes and textures may outlive a context (a test relaunches the
/// application; content caches meshes), so each GPU copy remembers the generation it was made in and
/// is made again when that differs. 0 means no context is current.
[[nodiscard]] std::uint32_t Generation() noexcept;
void ContextCreated() noexcept;
void ContextDestroyed() noexcept;
/// True when a GPU copy made in `generation` may still be used (and deleted).
[[nodiscard]] inline bool IsLive(std::uint32_t generation) noexcept {
    return generation != 0 && generation == Generation();
}

}  // namespace engine::gpu
