#pragma once

#include <array>

namespace engine {
class GameObject;
}

namespace content::avatar {

struct Rig;
struct Palette;
class Kit;

/// The jetpack on the figure's back, hidden until the booster runs; tinted with the skin's accent.
engine::GameObject& BuildJetPack(Rig& rig, Kit& kit, const Palette& palette);
/// Spring-soled boots over both shoes, hidden until the booster runs.
std::array<engine::GameObject*, 2> BuildBoosterShoes(Rig& rig, Kit& kit, const Palette& palette);

}  // namespace content::avatar
