#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/MonoSingleton.h"
#include "game/data/MiniGameType.h"

namespace Game {

/// Which way the course heads on at the start of a stage, as the level files lay it out.
struct CourseTurn {
    enum class Direction : int { Foward = 0, Left = 1, Right = 2, Back = 3 };

    int _index = 0;  // the stage that starts with this turn
    Direction _direction = Direction::Foward;

    [[nodiscard]] int index() const noexcept { return _index; }
    [[nodiscard]] Direction direction() const noexcept { return _direction; }

    /// The quarter a turn of `degrees` about up falls in; a positive turn heads to the right.
    [[nodiscard]] static Direction DirectionOf(float degrees) noexcept {
        if (degrees >= 135.0f || degrees <= -135.0f) return Direction::Back;
        if (degrees >= 45.0f) return Direction::Right;
        if (degrees <= -45.0f) return Direction::Left;
        return Direction::Foward;
    }
};

template <class Checkpoint, class Stage>
struct CourseStageManagerFields {
    std::vector<engine::Ref<Checkpoint>> _checkpoints{};  // course order: the position is the pad's index
    std::vector<engine::Ref<Stage>> _stages{};            // stage i runs from pad i to pad i + 1
    // How the course was laid out; nothing in play reads these.
    std::vector<CourseTurn> _turns{};  // one a stage, in stage order
    MiniGameType _miniGameType = MiniGameType::EasyObby;
};

/// The course scene's pads and stages. It numbers the pads when it wakes; every lookup by index
/// is clamped into the array, so a save of -1 means the first pad and a skip past the end the last.
template <class V>
class CourseStageManager : public LFramework::MonoSingleton<typename V::StageManager>,
                           private CourseStageManagerFields<typename V::Checkpoint, typename V::Stage> {
public:
    using Fields = CourseStageManagerFields<typename V::Checkpoint, typename V::Stage>;
    using Checkpoint = typename V::Checkpoint;
    using Stage = typename V::Stage;
    using Turn = CourseTurn;
    using Direction = CourseTurn::Direction;
    explicit CourseStageManager(Fields fields = {}) : Fields(std::move(fields)) {}

    void Awake() override {
        LFramework::MonoSingleton<typename V::StageManager>::Awake();
        for (std::size_t i = 0; i < this->_checkpoints.size(); ++i)
            if (this->_checkpoints[i]) this->_checkpoints[i]->Construct(static_cast<int>(i));
    }

    [[nodiscard]] static const std::vector<engine::Ref<Checkpoint>>& checkpoints() {
        auto* self = V::StageManager::Instance();
        return self ? self->_checkpoints : Empty<Checkpoint>();
    }
    [[nodiscard]] static const std::vector<engine::Ref<Stage>>& stages() {
        auto* self = V::StageManager::Instance();
        return self ? self->_stages : Empty<Stage>();
    }
    /// The pad at `index` clamped into the array; null when there are none.
    [[nodiscard]] static Checkpoint* CheckpointAt(int index) {
        const auto& pads = checkpoints();
        if (pads.empty()) return nullptr;
        return pads[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(pads.size()) - 1))].Get();
    }
    [[nodiscard]] const std::vector<Turn>& turns() const noexcept { return this->_turns; }
    [[nodiscard]] MiniGameType miniGameType() const noexcept { return this->_miniGameType; }
    [[nodiscard]] static Stage* StageAt(int index) {
        const auto& all = stages();
        if (all.empty()) return nullptr;
        return all[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(all.size()) - 1))].Get();
    }

protected:
    [[nodiscard]] bool _dontDestroyOnLoad() const override { return false; }

private:
    template <class T>
    static const std::vector<engine::Ref<T>>& Empty() {
        static const std::vector<engine::Ref<T>> kNone;
        return kNone;
    }
};

}  // namespace Game
