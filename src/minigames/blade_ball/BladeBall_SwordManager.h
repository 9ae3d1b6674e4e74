#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "framework/core/MonoCached.h"

namespace Game {

struct BladeBall_SwordManagerFields {
    std::vector<engine::Ref<engine::GameObject>> swordModels{};  // one model per sword id
    std::vector<engine::Ref<engine::Template>> _slashVfx{};      // by id, parallel to the models
    std::vector<engine::Ref<engine::Template>> _explosionVfx{};  // by id
};

/// The swords a fighter can hold, and the slash and burst of each. Outside the arena scene it
/// switches itself off, so no avatar elsewhere shows a sword.
class BladeBall_SwordManager final : public LFramework::MonoCached, private BladeBall_SwordManagerFields {
public:
    using Fields = BladeBall_SwordManagerFields;
    static constexpr const char* kScene = "MiniGame_BladeBall";

    BladeBall_SwordManager() = default;
    explicit BladeBall_SwordManager(Fields fields) : BladeBall_SwordManagerFields(std::move(fields)) {}

    void Awake() override;

    [[nodiscard]] int currentSwordId() const noexcept { return _currentSwordId; }
    void SetCurrentSwordId(int id) { _currentSwordId = id; }
    [[nodiscard]] int count() const noexcept { return static_cast<int>(swordModels.size()); }

    /// An opponent's pick at each round start.
    void SelectSword();
    /// Shows the current sword only.
    void PlayerSword();
    [[nodiscard]] engine::Template* SetSlashById() const;
    [[nodiscard]] engine::Template* SetExplosionById() const;

private:
    void ShowCurrent();

    int _currentSwordId = 0;
};

}  // namespace Game
