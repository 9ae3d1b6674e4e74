#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"

namespace testing_support {

/// A small sunny yard that the render tests photograph: ground, a lit block, a floating block whose
/// shadow falls on open ground, a glowing block, a translucent pane and a block far off in the fog.
struct RenderScene {
    static constexpr engine::Vector3 kSunDirection{0.35f, -1.0f, 0.45f};
    static constexpr engine::Vector3 kFloating{3.0f, 2.5f, 2.0f};

    engine::Camera* camera = nullptr;
    engine::GameObject* pane = nullptr;
    engine::GameObject* glow = nullptr;
    engine::GameObject* far = nullptr;
    engine::GameObject* block = nullptr;
    engine::GameObject* ground = nullptr;

    static engine::GameObject& Block(const char* name, std::shared_ptr<engine::Mesh> mesh,
                                     std::shared_ptr<engine::Material> material, const engine::Vector3& at) {
        engine::GameObject& obj = engine::GameObject::Create(name);
        obj.transform().SetPosition(at);
        obj.Add<engine::MeshFilter>({._mesh = std::move(mesh)});
        obj.Add<engine::MeshRenderer>({._material = std::move(material)});
        return obj;
    }

    void Build() {
        using namespace engine;
        GameObject& eye = GameObject::Create("Camera");
        eye.transform().SetPosition({0.0f, 5.0f, -12.0f});
        eye.transform().LookAt({0.0f, 1.0f, 2.0f});
        camera = &eye.Add<Camera>({._fieldOfView = 55.0f});

        GameObject& sun = GameObject::Create("Sun");
        sun.transform().SetRotation(LookRotation(kSunDirection));
        sun.Add<Light>({._shadowStrength = 0.75f});

        auto grass = Material::Make({.color = Color::FromHex(0x7ccf5a), .topPattern = 1.0f});
        ground = &Block("Ground", meshes::Box({400.0f, 1.0f, 400.0f}), grass, {0.0f, -0.5f, 0.0f});
        block = &Block("Block", meshes::BevelledBox({2.0f, 2.0f, 2.0f}, 0.15f),
                       Material::Make({.color = Color::FromHex(0xff9a3c), .topPattern = 1.0f}), {-2.5f, 1.0f, 1.0f});
        Block("Floating", meshes::BevelledBox({1.5f, 0.6f, 1.5f}, 0.1f),
              Material::Make({.color = Color::FromHex(0xffd84a)}), kFloating);
        glow = &Block("Glow", meshes::Sphere(0.8f, 14, 10),
                      Material::Make({.color = Color{0, 0, 0, 1}, .emissive = Color::FromHex(0xff2a2a)}),
                      {-4.5f, 0.8f, -4.0f});
        pane = &Block("Pane", meshes::BevelledBox({2.0f, 2.0f, 0.1f}, 0.02f),
                      Material::Make({.color = Color{0.2f, 0.45f, 1.0f, 0.5f}}), {2.0f, 1.0f, -5.0f});
        pane->Get<MeshRenderer>()->SetCastShadows(false);  // so that what shows through is lit the same
        far = &Block("Far", meshes::BevelledBox({30.0f, 30.0f, 30.0f}, 1.0f),
                     Material::Make({.color = Color::FromHex(0xb040ff)}), {-60.0f, 15.0f, 190.0f});
    }

    /// Where a world point lands in a captured picture (row 0 at the top).
    [[nodiscard]] engine::Vector2Int PixelOf(const engine::Vector3& world, const engine::Picture& image) const {
        engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y)};
    }

    /// Where the floating block's shadow centre falls on the ground.
    [[nodiscard]] static engine::Vector3 ShadowCentre() {
        engine::Vector3 d = engine::Normalize(kSunDirection);
        return kFloating + d * (kFloating.y / -d.y);
    }
};

}  // namespace testing_support
