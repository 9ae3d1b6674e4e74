/*
 * Turns game moments into analytics events, each sent as a name plus a flat list of alternating
 * keys and values. The per-course checkpoint methods only choose a name and a type; the shared
 * Checkpoint does the numbering. Milestones take another path: a flag in LogDataBlock decides
 * whether the event, a bare name, still goes to Firebase. One checkpoint or race win can therefore
 * send two events.
 */
#include "game/log/LogHelper.h"

#include "game/data/MiniGameConfig.h"
#include "game/log/LogDataBlock.h"
#include "sdk/QuorilSdk.h"
#include "sdk/remote/RemoteConfig.h"

namespace Game {
namespace {

constexpr const char* kTitle = "minigame_title";

/// Sends a milestone the first time only. The flag is saved before the event goes out, so an
/// event that the analytics service drops is never sent again.
template <class Get, class Set>
void Milestone(const char* name, Get get, Set set) {
    // Get and Set are called without an object, so they have to be static functions or the like.
    // Once the flag is set, a call ends here and neither saves nor logs.
    if (get()) return;
    set(true);
    LogDataBlock::Save();
    Quoril::FirebaseManager::Log(name);
}

}  // namespace

void LogHelper::EnterMiniGame(const MiniGameConfig& config) {
    Quoril::QuorilSdk::LogEvent("enter_minigame", {kTitle, config.Type()});
}

void LogHelper::ExitMiniGame(const MiniGameConfig& config) {
    Quoril::QuorilSdk::LogEvent("exit_minigame", {kTitle, config.Type()});
}

void LogHelper::Checkpoint(const char* event, MiniGameType type, int index) {
    // Callers count checkpoints from 0: index 0 goes out as 1 and index 2 as 3.
    Quoril::QuorilSdk::LogEvent(event, {"checkpoint_index", index + 1, kTitle, type});
    // The test uses the raw index, so 2 is the third checkpoint. Reaching it again, or in another
    // course, repeats the checkpoint event but not the milestone, because the courses share one
    // flag.
    if (index == 2) PlayReachCheckpoint3();
}

void LogHelper::EasyObby_Checkpoint(int index) { Checkpoint("easyobby_checkpoint", MiniGameType::EasyObby, index); }
void LogHelper::HorrorObby_Checkpoint(int index) {
    Checkpoint("horrorobby_checkpoint", MiniGameType::HorrorObby, index);
}
void LogHelper::LavaObby_Checkpoint(int index) { Checkpoint("lavaobby_checkpoint", MiniGameType::LavaObby, index); }
void LogHelper::NoelObby_Checkpoint(int index) { Checkpoint("noelobby_checkpoint", MiniGameType::NoelObby, index); }
void LogHelper::NoJumpObby_Checkpoint(int index) {
    Checkpoint("nojumpobby_checkpoint", MiniGameType::NoJumpObby, index);
}
void LogHelper::GrowObby_Checkpoint(int index) { Checkpoint("growobby_checkpoint", MiniGameType::GrowObby, index); }
void LogHelper::TowerOfHell_Checkpoint(int index) {
    Checkpoint("towerofhell_checkpoint", MiniGameType::TowerOfHell, index);
}

void LogHelper::TheFloorIsLava_Start(const std::string& mapTitle) {
    Quoril::QuorilSdk::LogEvent("thefloorislava_start", {"map", mapTitle, kTitle, MiniGameType::TheFloorIsLava});
}

void LogHelper::TheFloorIsLava_Win(const std::string& mapTitle) {
    Quoril::QuorilSdk::LogEvent("thefloorislava_win", {"map", mapTitle, kTitle, MiniGameType::TheFloorIsLava});
}

void LogHelper::BladeBall_Start(int index) {
    Quoril::QuorilSdk::LogEvent("bladeball_start", {"level", index + 1, kTitle, MiniGameType::BladeBall});
}

void LogHelper::BladeBall_Win(int index) {
    // No + 1 here, unlike the start event: the level with index 4 starts as 5, the index advances
    // to 5, and the win also reports 5.
    Quoril::QuorilSdk::LogEvent("bladeball_win", {"level", index, kTitle, MiniGameType::BladeBall});
}

void LogHelper::ParkourRace_Start(int index) {
    Quoril::QuorilSdk::LogEvent("parkourrace_start", {"level", index + 1, kTitle, MiniGameType::ParkourRace});
}

void LogHelper::ParkourRace_Win(int index) {
    Quoril::QuorilSdk::LogEvent("parkourrace_win", {"level", index + 1, kTitle, MiniGameType::ParkourRace});
    // Winning the third race level sets the same flag as a third checkpoint, so whichever comes
    // first sends the milestone.
    if (index == 2) PlayReachCheckpoint3();
}

void LogHelper::PlayReachCheckpoint3() {
    Milestone("Play_reach_checkpoint3", &LogDataBlock::PlayReachCheckpoint3, &LogDataBlock::SetPlayReachCheckpoint3);
}

void LogHelper::ViewFirstInter() {
    Milestone("View_first_inter", &LogDataBlock::ViewFirstInter, &LogDataBlock::SetViewFirstInter);
}

void LogHelper::PlayMore3Min() {
    Milestone("Play_more_3min", &LogDataBlock::PlayMore3Min, &LogDataBlock::SetPlayMore3Min);
}

}  // namespace Game
