/*
 * Turns the saved pad index into what the HUD shows. OnEnable binds to the value that V supplies
 * and OnDisable lets it go, so a change redraws only while the HUD is enabled. Start draws the
 * value already there, which raised no change event. Skips travel the other way, from the button
 * through _eventSkip to whoever listens.
 */
#pragma once

#include <algorithm>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"
#include "framework/data/LValue.h"
#include "game/hud/UIProgressBar.h"
#include "minigames/checkpoint/EasyObby_GUI_StageSkip.h"

namespace Game {

struct CourseGuiFields {
    engine::Ref<UIProgressBar> _progressBar{};
    engine::Ref<EasyObby_GUI_StageSkip> _stageSkip{};
};

/// A course HUD: the progress to the finish and the stage-skip button, which it relays as its
/// own skip event. It never moves the player; the course's player component listens.
template <class V>
class CourseGui : public LFramework::MonoCached, private CourseGuiFields {
public:
    using Fields = CourseGuiFields;
    explicit CourseGui(Fields fields = {}) : CourseGuiFields(std::move(fields)) {}

    [[nodiscard]] UIProgressBar* progressBar() const noexcept { return _progressBar.Get(); }

    void OnEnable() override {
        _checkpoint = &V::SavedIndex();
        _checkpoint->eventValueChanged.Add(this, &CourseGui::CheckpointIndex_EventValueChanged);
    }
    void OnDisable() override {
        if (_checkpoint) _checkpoint->eventValueChanged.Remove(this, &CourseGui::CheckpointIndex_EventValueChanged);
        _checkpoint = nullptr;
    }
    void Start() override {
        if (_stageSkip) _stageSkip->EventSkip().Add(*this, [this] { _eventSkip.Raise(); });
        UpdateProgress();
    }

protected:
    engine::Event<> _eventSkip;

private:
    void CheckpointIndex_EventValueChanged(int) { UpdateProgress(); }

    // With 10 pads c is 9, the last pad's index: a saved 8 still offers the skip, a saved 9 hides
    // it. A save of -1 reaches ShowProgress unclamped.
    void UpdateProgress() {
        if (_checkpoint == nullptr) return;
        const int v = _checkpoint->value();
        const int c = V::CheckpointCount() - 1;
        if (_progressBar) V::ShowProgress(*_progressBar, v, c);
        if (_stageSkip) _stageSkip->gameObject().SetActive(v < c);
    }

    LFramework::LValue<int>* _checkpoint = nullptr;
};

}  // namespace Game
