#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace Game {

/// Asks the camera on its object for the extra depth pictures that effects read.
class CameraDepthTextureMode final : public engine::Component {
public:
    CameraDepthTextureMode() = default;
    explicit CameraDepthTextureMode(std::uint32_t mode) : depthTextureMode(mode) {}

    std::uint32_t depthTextureMode = engine::kDepthTextureDepth;

    void Awake() override {
        if (auto* camera = gameObject().Get<engine::Camera>()) camera->SetDepthTextureMode(depthTextureMode);
    }
};

}  // namespace Game
