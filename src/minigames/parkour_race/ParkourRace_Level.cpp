/*
 * Builds the course and reports who touches its pads. LoadLevelAsync instantiates the level
 * template, the level gathers and numbers its checkpoints as it wakes, and the result goes into
 * one app-wide slot that the race's other classes read through ParkourRace_Static. After that a
 * pad only posts an event when a character enters its trigger; the listeners decide what the entry
 * means.
 */
#include "minigames/parkour_race/ParkourRace_Level.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "game/ai/AIWaypointManager.h"
#include "minigames/parkour_race/FactoryParkourRace.h"
#include "minigames/parkour_race/ParkourRace_Events.h"

namespace Game {

namespace {

struct LevelSlot {
    engine::Ref<ParkourRace_Level> level;
};

}  // namespace

ParkourRace_Level* ParkourRace_Static::level() { return engine::AppStore<LevelSlot>().level.Get(); }
void ParkourRace_Static::SetLevel(ParkourRace_Level* level) { engine::AppStore<LevelSlot>().level = level; }

void ParkourRace_Checkpoint::OnTriggerEnter(Character& character) {
    LFramework::StaticBus<Event_ParkourRace_Checkpoint>::Post(Event_ParkourRace_Checkpoint(*this, character));
}

void ParkourRace_Checkpoint::PlayFX() {
    const engine::Transform& t = transform();
    if (const engine::Template* vfx = _vfx.Get()) engine::Instantiate(*vfx, t.position(), t.rotation());
    if (const LFramework::AudioConfig* sfx = _sfx.Get()) LFramework::AudioManager::Play(*sfx, false);
}

void ParkourRace_Level::Awake() {
    _checkpoints.clear();
    // While the level wakes its children may not count as active yet, so take them all and leave
    // out those switched off on purpose.
    for (ParkourRace_Checkpoint* checkpoint : gameObject().GetAllInChildren<ParkourRace_Checkpoint>(true)) {
        if (!checkpoint->enabled() || !checkpoint->gameObject().activeSelf()) continue;
        // The size before the append is the new pad's position, so switched-off pads leave no gap:
        // of three pads with the middle one off, the first gets 0 and the third gets 1.
        checkpoint->SetIndex(static_cast<int>(_checkpoints.size()));
        _checkpoints.emplace_back(checkpoint);
    }
}

ParkourRace_Checkpoint* ParkourRace_Level::first() const {
    return _checkpoints.empty() ? nullptr : _checkpoints.front().Get();
}

ParkourRace_Checkpoint* ParkourRace_Level::last() const {
    return _checkpoints.empty() ? nullptr : _checkpoints.back().Get();
}

engine::Task<ParkourRace_Level*> ParkourRace_LevelConstructor::LoadLevelAsync(int index) {
    const auto& levels = FactoryParkourRace::levels();
    if (levels.empty()) co_return nullptr;
    const int count = static_cast<int>(levels.size());
    // The remainder of a negative number is negative in C++, hence the second wrap: with 3 levels,
    // index 3 gives 0, and index -1 gives -1, then 2.
    const engine::AssetReference& reference = levels[static_cast<std::size_t>(((index % count) + count) % count)];
    engine::GameObject* instance = co_await engine::GetAssets().InstantiateAsync(reference, &transform());
    ParkourRace_Level* level = instance ? instance->Get<ParkourRace_Level>() : nullptr;
    // Stored even when null, so after a failed build level() does not hand out the level before
    // it.
    ParkourRace_Static::SetLevel(level);
    if (auto* waypoints = gameObject().Get<AIWaypointManager>()) waypoints->Construct();
    co_return level;
}

}  // namespace Game
