/*
 * A character entering the trigger is moved to the partner's pose, the event is raised with it,
 * and the partner's flag is set, so that the next entry there only clears the flag.
 */
#include "game/world/Teleporter.h"

#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "game/character/CharacterKC.h"

namespace Game {

void Teleporter::OnTriggerEntered(engine::Collider& other) {
    CharacterKC* controller = other.gameObject().Get<CharacterKC>();
    if (!_isBeingTeleportedTo && controller && _otherTeleporter) {
        Teleporter& destination = *_otherTeleporter;
        engine::Transform& to = destination.transform();
        controller->motor()->SetPositionAndRotation(to.position(), to.rotation(), true);
        eventCharacterTeleport.Raise(*controller);
        destination._isBeingTeleportedTo = true;
    }
    _isBeingTeleportedTo = false;
}

}  // namespace Game
