#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MonoCached.h"
#include "framework/patterns/StaticBus.h"
#include "game/character/Character.h"

namespace Game {

/// The course's tracker of one character, player or runner: the pad it comes back to, and the
/// timed revive after a death. What a course does on a new pad or a death beyond that is its
/// variant's (V) say: whether runners may take pads backwards, whether the size is reset.
template <class V>
class CourseTracker : public LFramework::MonoCached {
public:
    using Checkpoint = typename V::Checkpoint;
    using Bus = LFramework::StaticBus<typename V::EventCheckpoint>;

    [[nodiscard]] Checkpoint* checkpointCurrent() const noexcept { return _checkpointCurrent.Get(); }
    [[nodiscard]] Checkpoint* checkpointNext() const noexcept { return _checkpointNext.Get(); }
    [[nodiscard]] Character* character() {
        if (!_character) _character = this->gameObject().template Get<Character>();
        return _character.Get();
    }

    /// Raises `eventCheckpointChanged` every time, also when the same pad is set again.
    void SetCheckpointCurrent(Checkpoint* checkpoint) {
        _checkpointCurrent = checkpoint;
        _checkpointNext = checkpoint ? V::StageManager::CheckpointAt(checkpoint->index() + 1) : nullptr;
        eventCheckpointChanged.Raise();
    }

    /// Back on the current pad at once. A revive still pending from a death is dropped, or it
    /// would snatch the character back later (after a skip, say).
    void Revive() {
        _tween.Kill();
        _tween = {};
        RevivePose();
    }

    engine::Event<> eventCheckpointChanged;

    void Start() override {
        if (Character* c = character()) c->eventDie.Add(this, &CourseTracker::Character_EventDie);
    }
    void OnDestroy() override { _tween.Kill(); }

protected:
    /// The course's checkpoint event, heard by each course's tracker under its own handler.
    void TakeCheckpoint(typename V::EventCheckpoint* event) {
        Character* self = character();
        if (event == nullptr || self == nullptr || event->character() != self || event->checkpoint() == nullptr) return;
        Checkpoint* pad = event->checkpoint();
        const bool forwardOnly = V::kEveryoneForward || self->isPlayer();
        if (forwardOnly && _checkpointCurrent && pad->index() <= _checkpointCurrent->index()) return;
        SetCheckpointCurrent(pad);
        V::OnCheckpointTaken(*character());
    }

private:
    void Character_EventDie() {
        _tween.Kill();
        // The pad is read when the timer fires, so a pad taken meanwhile wins.
        _tween = engine::Tweens::DelayedCall(
            V::ReviveDelay(),
            [this] {
                _tween = {};
                RevivePose();
            },
            false);
        V::OnDeath(*character());
    }

    void RevivePose() {
        if (!_checkpointCurrent || character() == nullptr) return;
        engine::Transform& pad = _checkpointCurrent->transform();
        character()->Revive(pad.position() + engine::Vector3(0.0f, 1.0f, 0.0f), pad.rotation());
    }

    engine::Ref<Checkpoint> _checkpointCurrent;
    engine::Ref<Checkpoint> _checkpointNext;
    engine::Ref<Character> _character;
    engine::Tween _tween;
};

}  // namespace Game
