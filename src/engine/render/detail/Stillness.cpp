/*
 * Keeps one record per renderer address with the pose and mesh version last seen, and restarts its
 * wait whenever either differs.
 */
#include "engine/render/detail/Stillness.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine::detail {

bool Stillness::IsStill(const MeshRenderer& renderer, std::uint32_t meshVersion, std::int64_t frame) {
    std::uint32_t pose = renderer.transform().version();
    auto [it, added] = _records.try_emplace(&renderer, Record{pose, meshVersion, frame, frame});
    Record& r = it->second;
    r.lastSeen = frame;
    if (!added && (r.pose != pose || r.mesh != meshVersion)) {
        r.pose = pose;
        r.mesh = meshVersion;
        r.since = frame;
    }
    // A new record waits as well: first seen or changed at frame 100, a renderer counts as still
    // from frame 108.
    return frame - r.since >= kSettleFrames;
}

void Stillness::Forget(std::int64_t frame, std::size_t liveRenderers) {
    // Sweeping only when the records outnumber the renderers well keeps this off the frame's cost.
    if (_records.size() <= liveRenderers * 2 + 64) return;
    // Records already asked about in this frame survive the sweep.
    std::erase_if(_records, [frame](const auto& entry) { return entry.second.lastSeen < frame; });
}

}  // namespace engine::detail
