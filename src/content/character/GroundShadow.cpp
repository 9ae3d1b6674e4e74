#include "content/character/GroundShadow.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/FactoryConfig.h"

namespace content {

using namespace engine;

namespace {

/// The enabled shadows, placed as a picture is about to be drawn when frames are not all drawn.
class GroundShadows {
public:
    GroundShadows() {
        Application::Current().OnPicture([this] {
            if (Application::Current().drawsEveryFrame()) return;  // placed in their frames already
            _frame.assign(_shadows.begin(), _shadows.end());
            for (const Ref<GroundShadow>& shadow : _frame)
                if (shadow) Guarded("ground shadow", [&] { shadow->Place(); });
        });
    }
    void Add(GroundShadow& shadow) { _shadows.push_back(&shadow); }
    void Remove(GroundShadow& shadow) { std::erase(_shadows, &shadow); }

private:
    std::vector<GroundShadow*> _shadows;
    std::vector<Ref<GroundShadow>> _frame;  // reused from picture to picture
};

}  // namespace

void GroundShadow::Awake() { _renderer = gameObject().Get<MeshRenderer>(); }

void GroundShadow::OnEnable() { AppStore<GroundShadows>().Add(*this); }

void GroundShadow::OnDisable() { AppStore<GroundShadows>().Remove(*this); }

void GroundShadow::LateUpdate() {
    // Its ray is a good share of an undrawn frame, and nothing but the picture depends on it.
    if (Application::Current().drawsEveryFrame()) Place();
}

void GroundShadow::Place() {
    const Transform* owner = transform().parent();
    if (owner == nullptr || _renderer == nullptr) return;
    // From a little above the feet, so a foot sunk into a slope still finds the slope.
    const Vector3 feet = owner->position();
    const Vector3 from = feet + Vector3(0, 0.3f, 0);
    RaycastHit hit;
    const bool found = Physics::Raycast(from, Vector3(0, -1, 0), hit, _reach, Game::FactoryConfig::layerMaskDefault(),
                                        QueryTriggerInteraction::Ignore);
    if (_renderer->enabled() != found) _renderer->SetEnabled(found);
    if (!found) return;
    const float height = std::max(feet.y - hit.point.y, 0.0f);
    const float size = _size * Lerp(1.0f, _smallest, height / _fadeHeight);
    const Vector3 scale = owner->lossyScale();
    transform().SetPositionAndRotation(hit.point + hit.normal * 0.015f, FromToRotation(Vector3(0, 1, 0), hit.normal));
    transform().SetLocalScale(Vector3(size / std::max(scale.x, 1e-3f), 1.0f, size / std::max(scale.z, 1e-3f)));
}

}  // namespace content
