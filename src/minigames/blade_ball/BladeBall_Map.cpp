/*
 * Moves the player to the start point, provided both references are set.
 */
#include "minigames/blade_ball/BladeBall_Map.h"

#include "engine/core/GameObject.h"
#include "game/player/Player.h"

namespace Game {

void BladeBall_Map_Manager::Start() {
    if (_player && _pStartPosition) _player->transform().SetPosition(_pStartPosition->position());
}

}  // namespace Game
