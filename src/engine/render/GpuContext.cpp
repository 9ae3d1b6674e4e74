#include "engine/render/GpuContext.h"

namespace engine::gpu {
namespace {
std::uint32_t s_generation = 0;
std::uint32_t s_last = 0;
}  // namespace

std::uint32_t Generation() noexcept { return s_generation; }
void ContextCreated() noexcept { s_generation = ++s_last; }
void ContextDestroyed() noexcept { s_generation = 0; }

}  // namespace engine::gpu
