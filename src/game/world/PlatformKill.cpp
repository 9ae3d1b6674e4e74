/*
 * Passes solid contact and trigger entry alike to the character's own Kill().
 */
#include "game/world/PlatformKill.h"

#include "game/character/Character.h"

namespace Game {

void PlatformKill::OnCollisionEnter(Character& character) { character.Kill(); }

void PlatformKill::OnTriggerEnter(Character& character) { character.Kill(); }

}  // namespace Game
