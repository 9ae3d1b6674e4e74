#pragma once

#include <string>
#include <string_view>

#include "game/data/MiniGameType.h"

namespace Game {

class MiniGameConfig;

/// Analytics reports the mini-game's type by its member name.
[[nodiscard]] inline std::string_view NameOf(MiniGameType type) noexcept { return ToString(type); }

/// The game's analytics: one call per event, each with "minigame_title", plus the three
/// once-per-install milestones. Counts that players see are sent 1-based.
struct LogHelper {
    static void EnterMiniGame(const MiniGameConfig& config);
    static void ExitMiniGame(const MiniGameConfig& config);

    static void EasyObby_Checkpoint(int index);
    static void HorrorObby_Checkpoint(int index);
    static void LavaObby_Checkpoint(int index);
    static void NoelObby_Checkpoint(int index);
    static void NoJumpObby_Checkpoint(int index);
    static void GrowObby_Checkpoint(int index);
    static void TowerOfHell_Checkpoint(int index);

    /// The lava game's map by its title, so that this layer knows no mini-game's types.
    static void TheFloorIsLava_Start(const std::string& mapTitle);
    static void TheFloorIsLava_Win(const std::string& mapTitle);
    static void BladeBall_Start(int index);
    /// `index` is the level index after it has advanced: the 1-based number of the level won.
    static void BladeBall_Win(int index);
    static void ParkourRace_Start(int index);
    /// `index` is the level index before it advances.
    static void ParkourRace_Win(int index);

    static void PlayReachCheckpoint3();
    static void ViewFirstInter();
    static void PlayMore3Min();

private:
    static void Checkpoint(const char* event, MiniGameType type, int index);
};

}  // namespace Game
