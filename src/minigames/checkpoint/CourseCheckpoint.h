#pragma once

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/MonoCached.h"
#include "framework/modules/Vibration.h"
#include "framework/patterns/StaticBus.h"
#include "game/character/ICharacterCollidable.h"

namespace Game {

struct CourseCheckpointFields {
    engine::Ref<engine::GameObject> _objTrigger{};  // the pad's trigger volume, on once numbered
    engine::Ref<engine::Template> _vfx{};           // burst at the pad when the player first reaches it
    engine::Ref<LFramework::AudioConfig> _sfx{};    // ... and its sound
    int _index = -1;                                // place in the course's pad array
};

/// A numbered pad of a checkpoint course. Entering its trigger posts the course's checkpoint
/// event, for the player and for runners alike; the trackers decide what it means.
template <class V>
class CourseCheckpoint : public LFramework::MonoCached, public ICharacterCollidable, private CourseCheckpointFields {
public:
    using Fields = CourseCheckpointFields;
    explicit CourseCheckpoint(Fields fields = {}) : CourseCheckpointFields(std::move(fields)) {}

    [[nodiscard]] int index() const noexcept { return _index; }

    void Construct(int index) {
        _index = index;
        if (_objTrigger) _objTrigger->SetActive(true);
    }

    void PlayFX() {
        engine::Transform& t = this->transform();
        if (_vfx) engine::Instantiate(*_vfx, t.position(), t.rotation());
        if (_sfx) LFramework::AudioManager::Play(*_sfx);
        LFramework::Vibration::Vibrate(LFramework::VibrationType::Success);
    }

    /// A point on the pad's top, kept off its rim.
    [[nodiscard]] engine::Vector3 GetRandomPosition() const {
        const engine::Vector3 size = V::CheckpointSize();
        engine::Random& random = engine::GetRandom();
        const engine::Vector3 local{random.Range(-0.3f * size.x, 0.3f * size.x), 0.5f * size.y,
                                    random.Range(-0.3f * size.z, 0.3f * size.z)};
        return this->transform().TransformPoint(local);
    }

    void OnCollisionEnter(Character&) override {}
    void OnTriggerEnter(Character& character) override {
        typename V::EventCheckpoint event(static_cast<typename V::Checkpoint*>(this), &character);
        LFramework::StaticBus<typename V::EventCheckpoint>::Post(&event);
    }
    void OnTriggerExit(Character&) override {}
};

}  // namespace Game
