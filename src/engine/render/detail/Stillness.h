#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {
class MeshRenderer;
}

namespace engine::detail {

/// Tells the renderers whose transform has held still for a few frames from those that move. Only
/// a guess about the frames to come: the shadow map checks what it kept against what it is given.
class Stillness {
public:
    /// True once neither the renderer's pose nor its mesh (`meshVersion`) has changed for
    /// `kSettleFrames` frames; `frame` counts the application's frames, so several pictures in one
    /// frame agree.
    bool IsStill(const MeshRenderer& renderer, std::uint32_t meshVersion, std::int64_t frame);
    /// Forgets renderers not asked about lately (they may be gone, and their address reused).
    void Forget(std::int64_t frame, std::size_t liveRenderers);

    /// A fixed-step mover can skip a frame or two between steps; a settled crate waits this long.
    static constexpr std::int64_t kSettleFrames = 8;

private:
    struct Record {
        std::uint32_t pose;
        std::uint32_t mesh;
        std::int64_t since;     // frame when the pose last changed
        std::int64_t lastSeen;  // frame when last asked about
    };
    std::unordered_map<const MeshRenderer*, Record> _records;
};

}  // namespace engine::detail
