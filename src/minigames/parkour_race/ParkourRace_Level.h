#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Template.h"
#include "framework/audio/AudioConfig.h"
#include "framework/core/MonoCached.h"
#include "game/character/ICharacterCollidable.h"

namespace Game {

struct ParkourRace_CheckpointFields {
    engine::Ref<engine::Template> _vfx{};         // burst when the player passes
    engine::Ref<LFramework::AudioConfig> _sfx{};  // played once with it
    int _index = 0;                               // numbered by its level
};

/// A numbered pad of the course; the first is the start, the last the finish. Its trigger tells
/// the race about every racer that enters, every time.
class ParkourRace_Checkpoint final : public LFramework::MonoCached,
                                     public ICharacterCollidable,
                                     private ParkourRace_CheckpointFields {
public:
    using Fields = ParkourRace_CheckpointFields;
    explicit ParkourRace_Checkpoint(Fields fields = {}) : ParkourRace_CheckpointFields(std::move(fields)) {}

    [[nodiscard]] int index() const noexcept { return _index; }
    void SetIndex(int index) { _index = index; }
    void PlayFX();

    void OnCollisionEnter(Character&) override {}
    void OnTriggerEnter(Character& character) override;
    void OnTriggerExit(Character&) override {}
};

/// The root of a level template: its checkpoints in course order, numbered when it wakes.
class ParkourRace_Level final : public LFramework::MonoCached {
public:
    [[nodiscard]] const std::vector<engine::Ref<ParkourRace_Checkpoint>>& checkpoints() const noexcept {
        return _checkpoints;
    }
    [[nodiscard]] ParkourRace_Checkpoint* first() const;
    [[nodiscard]] ParkourRace_Checkpoint* last() const;

    void Awake() override;

private:
    std::vector<engine::Ref<ParkourRace_Checkpoint>> _checkpoints;
};

/// Builds the saved level under itself, then hands the waypoint manager beside it the new
/// level's waypoints.
class ParkourRace_LevelConstructor final : public LFramework::MonoCached {
public:
    /// The level at `index`, wrapping round the level list; null when it cannot be built.
    engine::Task<ParkourRace_Level*> LoadLevelAsync(int index);
};

}  // namespace Game
