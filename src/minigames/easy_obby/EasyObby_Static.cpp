/*
 * Routes three questions about the current course to the right save, factory count or log call.
 * Each function asks Current() afresh and switches on the result, so nothing about the course is
 * remembered here. A course has to appear in all three switches, or it falls into the default of
 * the one that lacks it.
 */
#include "minigames/easy_obby/EasyObby_Static.h"

#include <optional>

#include "engine/core/Application.h"
#include "game/data/MiniGameConfig.h"
#include "game/log/LogHelper.h"
#include "minigames/easy_obby/EasyObbySaves.h"
#include "minigames/easy_obby/FactoryEasyObby.h"

namespace Game {
namespace {

// Empty when no mini-game configuration is current, which the callers treat like a game that is
// not a course.
std::optional<MiniGameType> Current() {
    const MiniGameConfig* config = MiniGameStatic::current();
    if (config == nullptr) return std::nullopt;
    return config->Type();
}

/// Outside the courses there is no save; callers get a cell that belongs to nothing.
struct NoCell {
    LFramework::LValue<int> cell{-1};
};

}  // namespace

// Returns a reference, so a write lands in the current course's cell. One kept across a change of
// mini-game still points at the earlier course.
LFramework::LValue<int>& EasyObby_Static::CheckpointIndex() {
    // MonsterCollection has no case here, so a missing configuration ends in the default branch.
    switch (Current().value_or(MiniGameType::MonsterCollection)) {
        case MiniGameType::EasyObby:
            return DataEasyObby::checkpointIndex();
        case MiniGameType::HorrorObby:
            return DataHorrorObby::checkpointIndex();
        case MiniGameType::LavaObby:
            return DataLavaObby::checkpointIndex();
        case MiniGameType::NoelObby:
            return DataNoelObby::checkpointIndex();
        case MiniGameType::NoJumpObby:
            return DataNoJumpObby::checkpointIndex();
        default:
            // The fallback is handed out by reference too and must outlive this call, which a
            // local could not.
            return engine::AppStore<NoCell>().cell;
    }
}

// A 0 does not prove that no course is running: the factory also gives 0 while its counts are
// unset or it has no asset.
int EasyObby_Static::CheckpointCount() {
    switch (Current().value_or(MiniGameType::MonsterCollection)) {
        case MiniGameType::EasyObby:
            return FactoryEasyObby::CheckpointCountEasy();
        case MiniGameType::HorrorObby:
            return FactoryEasyObby::CheckpointCountHorror();
        case MiniGameType::LavaObby:
            return FactoryEasyObby::CheckpointCountLava();
        case MiniGameType::NoelObby:
            return FactoryEasyObby::CheckpointCountNoel();
        case MiniGameType::NoJumpObby:
            return FactoryEasyObby::CheckpointCountNoJump();
        default:
            return 0;
    }
}

void EasyObby_Static::LogCheckpoint(int checkpointIndex) {
    switch (Current().value_or(MiniGameType::MonsterCollection)) {
        case MiniGameType::EasyObby:
            return LogHelper::EasyObby_Checkpoint(checkpointIndex);
        case MiniGameType::HorrorObby:
            return LogHelper::HorrorObby_Checkpoint(checkpointIndex);
        case MiniGameType::LavaObby:
            return LogHelper::LavaObby_Checkpoint(checkpointIndex);
        case MiniGameType::NoelObby:
            return LogHelper::NoelObby_Checkpoint(checkpointIndex);
        case MiniGameType::NoJumpObby:
            return LogHelper::NoJumpObby_Checkpoint(checkpointIndex);
        default:
            return;
    }
}

}  // namespace Game
