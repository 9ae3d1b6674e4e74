/*
 * Swaps a character's gravity for a pull towards the mover's centre between its arrival and its
 * departure. Teleporter events add and remove visitors; UpdateMovement() turns the planet and
 * re-aims the pull on each visitor. A visitor record holds the gravity to restore and the revive
 * listener to drop, and Release() settles both, whichever way the character leaves.
 */
#include "game/world/Planet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/Character.h"
#include "game/character/CharacterKC.h"
#include "game/world/Teleporter.h"

namespace Game {

void Planet::OnEnable() {
    _teleporterIn->eventCharacterTeleport.Add(this, &Planet::ControlGravity);
    _teleporterOut->eventCharacterTeleport.Add(this, &Planet::UnControlGravity);
    // The pad it arrived on sends it back where it came from, out of the pull as by the exit.
    if (Teleporter* back = _teleporterIn->other()) back->eventCharacterTeleport.Add(this, &Planet::UnControlGravity);
}

// The references are checked here because a teleporter may be gone by now, whereas OnEnable()
// needs both present.
void Planet::OnDisable() {
    if (_teleporterIn) _teleporterIn->eventCharacterTeleport.Remove(this, &Planet::ControlGravity);
    if (_teleporterOut) _teleporterOut->eventCharacterTeleport.Remove(this, &Planet::UnControlGravity);
    if (Teleporter* back = _teleporterIn ? _teleporterIn->other() : nullptr)
        back->eventCharacterTeleport.Remove(this, &Planet::UnControlGravity);
}

void Planet::Start() {
    // The turn accumulates from the pose the mover starts in, so the first step does not jump.
    _lastRotation = _mover->transform().rotation();
    _mover->SetController(this);
}

void Planet::UpdateMovement(engine::Vector3& goalPosition, engine::Quaternion& goalRotation, float dt) {
    goalPosition = _mover->transform().position();
    const float degrees = _orbitSpeed * dt;
    // The step is multiplied on the left, so it turns about the world axis rather than the
    // planet's own. At 10 degrees a second, a dt of 0.02 adds 0.2 degrees.
    _lastRotation = engine::Euler(_orbitAxis * degrees) * _lastRotation;
    goalRotation = _lastRotation;
    for (const Visitor& visitor : _characterControllersOnPlanet)
        if (visitor.controller) Pull(*visitor.controller, goalPosition);
}

void Planet::Pull(CharacterKC& controller, const engine::Vector3& centre) const {
    const engine::Vector3 towards = centre - controller.transform().position();
    const float distance = engine::Magnitude(towards);
    // Strength does not vary with distance: an offset of (0, -5, 0) at strength 10 gives (0, -10,
    // 0). Exactly at the centre there is no direction, so gravity is zero and nothing is divided
    // by zero.
    controller.SetGravity(distance > 0.0f ? towards / distance * _gravityStrength : engine::Vector3(0.0f));
}

void Planet::ControlGravity(CharacterKC& controller) {
    // A second arrival must not save again: it would record the planet's own pull as the gravity
    // to restore.
    if (IsOnPlanet(controller)) return;
    Visitor visitor{.controller = &controller, ._savedGravity = controller.gravity()};
    // Revived somewhere else: the avatar leaves the planet's pull and gets its own gravity back.
    if (auto* character = controller.gameObject().Get<Character>()) {
        engine::Ref<CharacterKC> who = &controller;
        visitor.revived = character->eventRevive.Add(*this, [this, who] {
            if (who) UnControlGravity(*who);
        });
    }
    _characterControllersOnPlanet.push_back(visitor);
    // Pulled from the frame it lands, not the next step: until then it would stand on the old up.
    Pull(controller, _mover->transform().position());
}

void Planet::UnControlGravity(CharacterKC& controller) {
    for (std::size_t i = 0; i < _characterControllersOnPlanet.size(); ++i) {
        if (_characterControllersOnPlanet[i].controller.Get() == &controller) {
            Release(i);
            return;
        }
    }
}

bool Planet::IsOnPlanet(const CharacterKC& controller) const {
    return std::any_of(_characterControllersOnPlanet.begin(), _characterControllersOnPlanet.end(),
                       [&](const Visitor& v) { return v.controller.Get() == &controller; });
}

void Planet::Release(std::size_t index) {
    // Copied out because erase() destroys or overwrites this element, while its gravity and
    // listener id are still needed below.
    Visitor visitor = _characterControllersOnPlanet[index];
    _characterControllersOnPlanet.erase(_characterControllersOnPlanet.begin() + static_cast<std::ptrdiff_t>(index));
    if (!visitor.controller) return;
    visitor.controller->SetGravity(visitor._savedGravity);
    if (auto* character = visitor.controller->gameObject().Get<Character>())
        character->eventRevive.Remove(visitor.revived);
}

}  // namespace Game
