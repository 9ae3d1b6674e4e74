#include "content/tower_of_hell/TowerCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace content::tower {

using namespace engine;

namespace {

/// The heading, degrees about up, of the way round the tower at `at`: the floors climb towards
/// larger angles about the axis.
float ClimbHeading(const Vector3& at) {
    const float around = std::atan2(at.x, at.z);
    return std::atan2(std::cos(around), -std::sin(around)) * kRad2Deg;
}

}  // namespace

void TowerCamera::Start() {
    FreeLookCamera* rig = _rig.Get();
    if (rig == nullptr) return;
    // Closer and a little higher than in the open: the corridor is ten metres wide and the way on
    // is mostly up.
    rig->orbits() = {{{5.0f, 3.2f}, {2.6f, 5.0f}, {0.9f, 3.8f}}};
    rig->yAxis().value = 0.7f;
    if (const Transform* avatar = _avatar.Get()) rig->xAxis().value = ClimbHeading(avatar->position());
}

void TowerCamera::LateUpdate() {
    FreeLookCamera* rig = _rig.Get();
    const Transform* avatar = _avatar.Get();
    if (rig == nullptr || avatar == nullptr || rig->xAxis().inputValue != 0.0f) return;
    CameraAxis& heading = rig->xAxis();
    const float delta = DeltaAngle(heading.value, ClimbHeading(avatar->position()));
    const float step = _turnSpeed * GetTime().deltaTime();
    heading.value += std::clamp(delta, -step, step);
}

}  // namespace content::tower
