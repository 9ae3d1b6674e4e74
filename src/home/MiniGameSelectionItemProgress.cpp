/*
 * Turns a mini-game's save into a share of the way through and shows it on the tile's badge. Read
 * picks the save and the count that belong to a type, dividing either the saved pad by the
 * finish's index or the level index by the number of levels, while two games supply their own
 * figure. Construct then clamps the share and switches between the bar and the completion mark.
 */
#include "home/MiniGameSelectionItemProgress.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/hud/UIProgressBar.h"
#include "minigames/blade_ball/BladeBallLevels.h"
#include "minigames/blade_ball/DataBladeBall.h"
#include "minigames/easy_obby/EasyObbySaves.h"
#include "minigames/easy_obby/FactoryEasyObby.h"
#include "minigames/grow_obby/FactoryGrowObby.h"
#include "minigames/grow_obby/GrowObby.h"
#include "minigames/parkour_race/DataParkourRace.h"
#include "minigames/parkour_race/FactoryParkourRace.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"
#include "minigames/tower_of_hell/TowerOfHell_Helper.h"

namespace Game {
namespace {

/// The saved pad over the finish's index. A course with no pad past the first cannot be measured,
/// and reads as not begun rather than as done.
template <class Save>
float CourseShare(int padCount) {
    // Pads count from zero, so the finish of a 10-pad course has index 9, and a save at pad 3
    // reads as 3 / 9, about 0.33.
    const int finish = padCount - 1;
    if (finish <= 0) return 0.0f;
    return static_cast<float>(Save::checkpointIndex().value()) / static_cast<float>(finish);
}

// With 10 levels, index 5 gives 0.5. An index beyond the count gives more than 1, which Construct
// clamps, and an empty level list gives 0 instead of a division by zero.
float Share(int done, int count) { return count > 0 ? static_cast<float>(done) / static_cast<float>(count) : 0.0f; }

}  // namespace

void MiniGameSelectionItemProgress::Construct(float progress, int decimalPlace) {
    // Clamping comes first so that a save past the end counts as complete and the bar gets a value
    // from 0 to 1.
    progress = std::clamp(progress, 0.0f, 1.0f);
    const bool complete = progress >= 1.0f;
    if (_objProgressComplete) _objProgressComplete->SetActive(complete);
    if (!_objProgressIncomplete) return;
    _objProgressIncomplete->SetActive(!complete);
    if (auto* bar = _objProgressIncomplete->Get<UIProgressBar>()) bar->UpdateProgress(progress, decimalPlace);
}

void MiniGameSelectionItemProgress::Hide() {
    if (_objProgressIncomplete) _objProgressIncomplete->SetActive(false);
    if (_objProgressComplete) _objProgressComplete->SetActive(false);
}

// Courses measured in pads ask for 2 decimal places, the other games for 0.
std::optional<MiniGameSelectionItemProgress::Reading> MiniGameSelectionItemProgress::Read(MiniGameType type) {
    switch (type) {
        case MiniGameType::EasyObby:
            return Reading{CourseShare<DataEasyObby>(FactoryEasyObby::CheckpointCountEasy()), 2};
        case MiniGameType::HorrorObby:
            return Reading{CourseShare<DataHorrorObby>(FactoryEasyObby::CheckpointCountHorror()), 2};
        case MiniGameType::LavaObby:
            return Reading{CourseShare<DataLavaObby>(FactoryEasyObby::CheckpointCountLava()), 2};
        case MiniGameType::NoelObby:
            return Reading{CourseShare<DataNoelObby>(FactoryEasyObby::CheckpointCountNoel()), 2};
        case MiniGameType::NoJumpObby:
            return Reading{CourseShare<DataNoJumpObby>(FactoryEasyObby::CheckpointCountNoJump()), 2};
        case MiniGameType::GrowObby:
            return Reading{CourseShare<DataGrowObby>(FactoryGrowObby::checkpointCount()), 2};
        case MiniGameType::TheFloorIsLava:
            return Reading{TheFloorIsLava_Helper::GetProgress(), 0};
        case MiniGameType::TowerOfHell:
            return Reading{TowerOfHell_Helper::GetProgress(), 0};
        case MiniGameType::BladeBall:
            return Reading{Share(DataBladeBall::levelIndex(), FactoryBladeBall::levelCount()), 0};
        case MiniGameType::ParkourRace:
            return Reading{Share(DataParkourRace::levelIndex(), static_cast<int>(FactoryParkourRace::levels().size())),
                           0};
        case MiniGameType::ColorBlock:
        case MiniGameType::MonsterCollection:
            return std::nullopt;
    }
    // Reached only by a value outside the enumerators. With no default label, compilers can warn
    // when a new type lacks a case.
    return std::nullopt;
}

}  // namespace Game
