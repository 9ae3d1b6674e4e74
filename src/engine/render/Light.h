#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

struct LightFields {
    Color _color = Color::FromHex(0xfff3dc);
    float _intensity = 1.0f;
    bool _shadows = true;
    float _shadowStrength = 0.7f;   // 0 no shadow .. 1 black where the sun is hidden
    float _shadowDistance = 45.0f;  // metres from the camera that the one shadow map covers
};

/// The sun: a directional light shining along its transform's forward axis. The first active one
/// lights the scene and casts the one shadow map; the sky and ambient light live in RenderSettings.
class Light final : public Component, private LightFields {
public:
    using Fields = LightFields;
    Light() = default;
    explicit Light(Fields fields) : LightFields(std::move(fields)) {}

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] const Color& color() const noexcept { return _color; }
    void SetColor(const Color& color) noexcept { _color = color; }
    [[nodiscard]] float intensity() const noexcept { return _intensity; }
    void SetIntensity(float intensity) noexcept { _intensity = intensity; }
    [[nodiscard]] bool shadows() const noexcept { return _shadows; }
    void SetShadows(bool on) noexcept { _shadows = on; }
    [[nodiscard]] float shadowStrength() const noexcept { return _shadowStrength; }
    [[nodiscard]] float shadowDistance() const noexcept { return _shadowDistance; }
    /// Unit vector the light travels along.
    [[nodiscard]] Vector3 direction() const;
};

}  // namespace engine
