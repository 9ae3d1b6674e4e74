/*
 * Numbers the GL contexts and records whether the live one renders in software.
 */
#include "engine/render/GpuContext.h"

namespace engine::gpu {
namespace {
std::uint32_t s_generation = 0;
// Outlives ContextDestroyed, so a second context gets 2 and not 1 again.
std::uint32_t s_last = 0;
bool s_software = true;
}  // namespace

std::uint32_t Generation() noexcept { return s_generation; }
void ContextCreated() noexcept { s_generation = ++s_last; }
void ContextDestroyed() noexcept { s_generation = 0; }
bool Software() noexcept { return s_software; }
void SetSoftware(bool software) noexcept { s_software = software; }

}  // namespace engine::gpu
