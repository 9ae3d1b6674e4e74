#pragma once

#include "game/ads/AdsPlacement.h"
#include "minigames/checkpoint/CheckpointSave.h"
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
class GrowObby_Checkpoint;
class GrowObby_Stage;
class GrowObby_StageManager;
class GrowObby_Character;
class GrowObby_Master;
class GrowObby_GUI;

struct GrowObbyTag;
using Event_GrowObby_Checkpoint = CourseCheckpointEvent<GrowObbyTag, GrowObby_Checkpoint>;
using Event_GrowObby_Constructed = CourseConstructedEvent<GrowObbyTag>;

/// Show or hide the grow (isUp) or shrink hint beside the size slider.
struct Event_GrowObby_Tutorial final : LFramework::IEvent {
    Event_GrowObby_Tutorial(bool up, bool enabled) : isUp(up), isEnabled(enabled) {}
    bool isUp;
    bool isEnabled;
};

class DataGrowObby final : public CheckpointSave<DataGrowObby> {};

/// The growing course in the shared checkpoint flow: no runners, so every character only moves
/// forward; a new pad and a death set the size back to 1; the slider replaces the jump step.
struct GrowObbyCourse {
    using Checkpoint = GrowObby_Checkpoint;
    using Stage = GrowObby_Stage;
    using StageManager = GrowObby_StageManager;
    using Tracker = GrowObby_Character;
    using Master = GrowObby_Master;
    using Gui = GrowObby_GUI;
    using EventCheckpoint = Event_GrowObby_Checkpoint;
    using EventConstructed = Event_GrowObby_Constructed;

    static constexpr bool kEveryoneForward = true;
    static constexpr AdsPlacement kCheckpointPlacement = AdsPlacement::GrowObby_Checkpoint;
    static constexpr AdsPlacement kDiePlacement = AdsPlacement::EasyObby_Die;
    static constexpr AdsPlacement kWinContinue = AdsPlacement::GrowObby_Win_Continue;
    static constexpr AdsPlacement kWinHome = AdsPlacement::GrowObby_Win_Home;

    [[nodiscard]] static LFramework::LValue<int>& SavedIndex() { return DataGrowObby::checkpointIndex(); }
    [[nodiscard]] static int CheckpointCount();
    static void LogCheckpoint(int index);
    [[nodiscard]] static float ReviveDelay();
    [[nodiscard]] static engine::Vector3 CheckpointSize();
    static void OnCheckpointTaken(Character& character);
    static void OnDeath(Character& character);
    /// The size slider, shown as soon as the player exists.
    static void OnPlayerCreated(Player& player);
    static void SetUpPlayer(Player&, bool) {}
    [[nodiscard]] static engine::Event<>& GuiEventSkip(GrowObby_GUI& gui);
    /// "Progress: 42.86%" and the fill.
    static void ShowProgress(UIProgressBar& bar, int saved, int last);
};

class GrowObby_Checkpoint final : public CourseCheckpoint<GrowObbyCourse> {
public:
    using CourseCheckpoint::CourseCheckpoint;
};
class GrowObby_Stage final : public CourseStage {
public:
    using CourseStage::CourseStage;
};
class GrowObby_StageManager final : public CourseStageManager<GrowObbyCourse> {
public:
    using CourseStageManager::CourseStageManager;
};
class GrowObby_Character final : public CourseTracker<GrowObbyCourse> {
public:
    void Awake() override { Bus::Subscribe(this, &GrowObby_Character::StaticBus_GrowObby_Checkpoint); }
    void OnDestroy() override {
        Bus::Unsubscribe(this, &GrowObby_Character::StaticBus_GrowObby_Checkpoint);
        CourseTracker::OnDestroy();
    }

private:
    void StaticBus_GrowObby_Checkpoint(Event_GrowObby_Checkpoint* event) { TakeCheckpoint(event); }
};
class GrowObby_Master final : public CourseMaster<GrowObbyCourse> {
public:
    using CourseMaster::CourseMaster;
};
class GrowObby_GUI final : public CourseGui<GrowObbyCourse> {
public:
    using CourseGui::CourseGui;
    /// Raised when the skip button grants a skip.
    [[nodiscard]] engine::Event<>& eventSkip() noexcept { return _eventSkip; }
};

/// The course player, which also passes the hint zones' event to the size slider.
class GrowObby_Player final : public CoursePlayer<GrowObbyCourse> {
public:
    using CoursePlayer::CoursePlayer;
    void Awake() override;
    void OnDestroy() override;

private:
    void StaticBus_GrowObby_Constructed(Event_GrowObby_Constructed*) { OnConstructed(); }
    void StaticBus_GrowObby_Tutorial(Event_GrowObby_Tutorial* event);
};

struct GrowObby_TutorialFields {
    bool _isUp = true;  // the zone teaches growing; false: shrinking
};

/// A zone along the course that shows the player the grow or shrink hint while inside.
class GrowObby_Tutorial final : public LFramework::MonoCached,
                                public ICharacterCollidable,
                                private GrowObby_TutorialFields {
public:
    using Fields = GrowObby_TutorialFields;
    explicit GrowObby_Tutorial(Fields fields = {}) : GrowObby_TutorialFields(fields) {}

    void OnCollisionEnter(Character&) override {}
    void OnTriggerEnter(Character& character) override;
    void OnTriggerExit(Character& character) override;
};

}  // namespace Game
