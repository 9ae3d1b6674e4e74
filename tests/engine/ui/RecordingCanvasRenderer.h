#pragma once

#include <vector>

#include "engine/ui/CanvasRenderer.h"

namespace testing_support {

/// Keeps every draw call in order, so tests can check layout, order and clipping without a GPU.
struct RecordingCanvasRenderer final : engine::ICanvasRenderer {
    struct Call {
        bool text = false;
        engine::UiQuad quad;
        engine::GlyphRun run;
    };
    std::vector<Call> calls;
    void DrawQuad(const engine::UiQuad& quad) override { calls.push_back({false, quad, {}}); }
    void DrawGlyphs(const engine::GlyphRun& run) override { calls.push_back({true, {}, run}); }
};

}  // namespace testing_support
