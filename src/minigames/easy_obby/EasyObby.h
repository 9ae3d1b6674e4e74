/*
 * Defines the obstacle courses' side of the shared checkpoint flow. `EasyObbyCourse` is a bundle
 * of types, constants and static functions that the course templates take as their parameter, so
 * the flow is bound at compile time. The concrete classes below instantiate those templates and
 * mostly just inherit their constructors. The tracker and the player also connect bus events to
 * inherited handlers, subscribing in `Awake` and unsubscribing in `OnDestroy`.
 */
#pragma once

#include "game/ads/AdsPlacement.h"
#include "minigames/checkpoint/CourseCheckpoint.h"
#include "minigames/checkpoint/CourseEvents.h"
#include "minigames/checkpoint/CourseGui.h"
#include "minigames/checkpoint/CourseMaster.h"
#include "minigames/checkpoint/CoursePlayer.h"
#include "minigames/checkpoint/CourseStage.h"
#include "minigames/checkpoint/CourseStageManager.h"
#include "minigames/checkpoint/CourseTracker.h"

namespace Game {

class Character;
class Player;
class UIProgressBar;
// Declared ahead because the course struct names these classes, while their own bases need the
// finished struct.
class EasyObby_Checkpoint;
class EasyObby_Stage;
class EasyObby_StageManager;
class EasyObby_Character;
class EasyObby_Player;
class EasyObby_Master;
class EasyObby_GUI;

// Never defined: it serves only as a template argument that makes this course's event types
// distinct from those of another tag.
struct EasyObbyTag;
using Event_EasyObby_Checkpoint = CourseCheckpointEvent<EasyObbyTag, EasyObby_Checkpoint>;
using Event_EasyObby_Constructed = CourseConstructedEvent<EasyObbyTag>;

/// What the obstacle courses put into the shared checkpoint flow. The five of them differ only
/// by the mini-game being played (see `EasyObby_Static`).
struct EasyObbyCourse {
    using Checkpoint = EasyObby_Checkpoint;
    using Stage = EasyObby_Stage;
    using StageManager = EasyObby_StageManager;
    using Tracker = EasyObby_Character;
    using Master = EasyObby_Master;
    using Gui = EasyObby_GUI;
    using EventCheckpoint = Event_EasyObby_Checkpoint;
    using EventConstructed = Event_EasyObby_Constructed;

    static constexpr bool kEveryoneForward = false;  // runners take any pad, backwards too
    static constexpr AdsPlacement kCheckpointPlacement = AdsPlacement::EasyObby_Checkpoint;
    static constexpr AdsPlacement kDiePlacement = AdsPlacement::EasyObby_Die;
    static constexpr AdsPlacement kWinContinue = AdsPlacement::EasyObby_Win_Continue;
    static constexpr AdsPlacement kWinHome = AdsPlacement::EasyObby_Win_Home;

    [[nodiscard]] static LFramework::LValue<int>& SavedIndex();
    [[nodiscard]] static int CheckpointCount();
    static void LogCheckpoint(int index);
    [[nodiscard]] static float ReviveDelay();
    [[nodiscard]] static engine::Vector3 CheckpointSize();
    // These three hooks do nothing for the obstacle courses, but they remain part of what the
    // struct offers the shared flow.
    static void OnCheckpointTaken(Character&) {}
    static void OnDeath(Character&) {}
    static void OnPlayerCreated(Player&) {}
    /// The last step of the player's set-up: the course run without jumping takes the jump away.
    static void SetUpPlayer(Player& player, bool disableJump);
    // Defined in the source file, because `EasyObby_GUI` is still incomplete here and its members
    // cannot be called yet.
    [[nodiscard]] static engine::Event<>& GuiEventSkip(EasyObby_GUI& gui);
    /// "3/29" and the fill.
    static void ShowProgress(UIProgressBar& bar, int saved, int last);
};

class EasyObby_Checkpoint final : public CourseCheckpoint<EasyObbyCourse> {
public:
    using CourseCheckpoint::CourseCheckpoint;
};
class EasyObby_Stage final : public CourseStage {
public:
    using CourseStage::CourseStage;
};
class EasyObby_StageManager final : public CourseStageManager<EasyObbyCourse> {
public:
    using CourseStageManager::CourseStageManager;
};
// Passes each checkpoint event on the bus to the inherited `TakeCheckpoint`.
class EasyObby_Character final : public CourseTracker<EasyObbyCourse> {
public:
    void Awake() override { Bus::Subscribe(this, &EasyObby_Character::StaticBus_EasyObby_Checkpoint); }
    void OnDestroy() override {
        // Must name the same object and method as the subscription; the base's own clean-up runs
        // after the bus has let go of this tracker.
        Bus::Unsubscribe(this, &EasyObby_Character::StaticBus_EasyObby_Checkpoint);
        CourseTracker::OnDestroy();
    }

private:
    void StaticBus_EasyObby_Checkpoint(Event_EasyObby_Checkpoint* event) { TakeCheckpoint(event); }
};
// Runs the inherited `OnConstructed` when the course's constructed event is posted.
class EasyObby_Player final : public CoursePlayer<EasyObbyCourse> {
public:
    using CoursePlayer::CoursePlayer;
    void Awake() override {
        // This override hides the base's `Awake`, so the base set-up has to be called explicitly;
        // it finishes before the handler can be reached through the bus.
        CoursePlayer::Awake();
        Constructed::Subscribe(this, &EasyObby_Player::StaticBus_EasyObby_Constructed);
    }
    void OnDestroy() override { Constructed::Unsubscribe(this, &EasyObby_Player::StaticBus_EasyObby_Constructed); }

private:
    // The event's content is not used; its arrival alone is the signal.
    void StaticBus_EasyObby_Constructed(Event_EasyObby_Constructed*) { OnConstructed(); }
};
class EasyObby_Master final : public CourseMaster<EasyObbyCourse> {
public:
    using CourseMaster::CourseMaster;
};
// Holds the skip event that `GuiEventSkip` hands to the shared flow, by reference so that
// listeners attach to this very object.
class EasyObby_GUI final : public CourseGui<EasyObbyCourse> {
public:
    using CourseGui::CourseGui;
    /// Raised when the skip button grants a skip.
    [[nodiscard]] engine::Event<>& EventSkip() noexcept { return _eventSkip; }
};

}  // namespace Game
