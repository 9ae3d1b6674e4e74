/*
 * Enrols a light with the application's RenderSystem while it is enabled, and derives its
 * direction from the transform on each call.
 */
#include "engine/render/Light.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Light::OnEnable() { AppStore<RenderSystem>().Add(*this); }
void Light::OnDisable() { AppStore<RenderSystem>().Remove(*this); }
Vector3 Light::direction() const { return Normalize(transform().forward()); }

}  // namespace engine
