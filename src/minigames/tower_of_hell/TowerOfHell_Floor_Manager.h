#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"
#include "framework/core/MonoSingleton.h"
#include "minigames/tower_of_hell/TowerOfHell_Checkpoint.h"

namespace engine {
class Material;
}

namespace Game {

class TowerOfHell_Wall;

/// One floor of the tower, as the builder lays it out: its height and its stretch of wall.
struct TowerOfHell_FloorFields {
    engine::Ref<TowerOfHell_Wall> _wall{};
    float _height = 0.0f;  // metres from this floor's base to the next
};

class TowerOfHell_Floor final : public LFramework::MonoCached, private TowerOfHell_FloorFields {
public:
    using Fields = TowerOfHell_FloorFields;
    explicit TowerOfHell_Floor(Fields fields = {}) : TowerOfHell_FloorFields(std::move(fields)) {}
    [[nodiscard]] TowerOfHell_Wall* wall() const noexcept { return _wall.Get(); }
    [[nodiscard]] float height() const noexcept { return _height; }
};

/// A floor's wall: its first child's mesh, stretched to the floor's height.
class TowerOfHell_Wall final : public LFramework::MonoCached {
public:
    void SetHeight(float height);
};

/// How far round the tower a floor is laid, from the plan.
struct TowerOfHell_Floor_ManagerTurn {
    int index = 0;       // the floor, bottom first
    float angle = 0.0f;  // degrees about the tower's axis
};

struct TowerOfHell_Floor_ManagerFields {
    std::vector<engine::Ref<TowerOfHell_Checkpoint>> _checkpoints{};  // in climbing order
    std::vector<TowerOfHell_Floor_ManagerTurn> _turn{};           // how the tower was built; nothing in play reads it
    std::vector<std::shared_ptr<engine::Material>> _materials{};  // the floors' colours, a checkpoint each
};

/// The tower's checkpoints in climbing order; a checkpoint's index is its place in the list.
class TowerOfHell_Floor_Manager final : public LFramework::MonoSingleton<TowerOfHell_Floor_Manager>,
                                        private TowerOfHell_Floor_ManagerFields {
public:
    using Fields = TowerOfHell_Floor_ManagerFields;
    using Turn = TowerOfHell_Floor_ManagerTurn;
    explicit TowerOfHell_Floor_Manager(Fields fields = {}) : TowerOfHell_Floor_ManagerFields(std::move(fields)) {}

    [[nodiscard]] const std::vector<engine::Ref<TowerOfHell_Checkpoint>>& checkpoints() const noexcept {
        return _checkpoints;
    }
    [[nodiscard]] const std::vector<Turn>& turns() const noexcept { return _turn; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Material>>& materials() const noexcept {
        return _materials;
    }
    /// The checkpoint at `index` clamped into the list, or null when there is none.
    [[nodiscard]] TowerOfHell_Checkpoint* CheckpointClamped(int index) const;

    void Start() override;

protected:
    [[nodiscard]] bool _dontDestroyOnLoad() const override { return false; }
};

}  // namespace Game
