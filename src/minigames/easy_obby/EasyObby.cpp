/*
 * Binds the shared checkpoint flow to the obstacle courses. Most functions forward to the static
 * course state or the factory; the rest set up the player and format the progress bar.
 */
#include "minigames/easy_obby/EasyObby.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/character/CharacterKC.h"
#include "game/player/Player.h"
#include "game/player/PlayerGUI.h"
#include "minigames/easy_obby/EasyObby_Static.h"
#include "minigames/easy_obby/FactoryEasyObby.h"

namespace Game {

LFramework::LValue<int>& EasyObbyCourse::SavedIndex() { return EasyObby_Static::CheckpointIndex(); }
int EasyObbyCourse::CheckpointCount() { return EasyObby_Static::CheckpointCount(); }
void EasyObbyCourse::LogCheckpoint(int index) { EasyObby_Static::LogCheckpoint(index); }
float EasyObbyCourse::ReviveDelay() { return FactoryEasyObby::ReviveDelay(); }
engine::Vector3 EasyObbyCourse::CheckpointSize() { return FactoryEasyObby::CheckpointSize(); }

void EasyObbyCourse::SetUpPlayer(Player& player, bool disableJump) {
    // Jumping is taken away in both the HUD and the character controller, either of which may be
    // absent. The player must already have its character.
    if (!disableJump) return;
    if (player.gui()) player.gui()->DisableJump();
    if (CharacterKC* controller = player.character()->controller()) controller->SetJumpEnabled(false);
}

engine::Event<>& EasyObbyCourse::GuiEventSkip(EasyObby_GUI& gui) { return gui.EventSkip(); }

void EasyObbyCourse::ShowProgress(UIProgressBar& bar, int saved, int last) {
    // Saved 3 of 29 fills about 0.10. A course whose last index is 0 shows a full bar, which also
    // avoids the division by zero.
    const float fill = last > 0 ? static_cast<float>(saved) / static_cast<float>(last) : 1.0f;
    bar.UpdateProgress(fmt::format("{}/{}", std::max(saved, 0), last), fill);
}

}  // namespace Game
