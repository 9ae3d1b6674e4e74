/*
 * Keeps one current sword id and uses it to show a model and to look up that sword's slash and
 * burst effects.
 */
#include "minigames/blade_ball/BladeBall_SwordManager.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"

namespace Game {
namespace {

engine::Template* Entry(const std::vector<engine::Ref<engine::Template>>& list, int id) {
    // An id outside the list gives null, so the effect lists may be shorter than the model list.
    if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(id)].Get();
}

}  // namespace

void BladeBall_SwordManager::Awake() {
    if (engine::Application::Current().scenes().GetActiveScene().name != kScene) gameObject().SetActive(false);
}

void BladeBall_SwordManager::SelectSword() {
    // The upper bound is excluded: three models give ids 0 to 2.
    _currentSwordId = engine::GetRandom().Range(0, count());
    ShowCurrent();
}

void BladeBall_SwordManager::PlayerSword() { ShowCurrent(); }

void BladeBall_SwordManager::ShowCurrent() {
    // Also hides every other model; an id with no model hides them all.
    for (int i = 0; i < count(); ++i)
        if (auto& model = swordModels[static_cast<std::size_t>(i)]) model->SetActive(i == _currentSwordId);
}

engine::Template* BladeBall_SwordManager::SetSlashById() const { return Entry(_slashVfx, _currentSwordId); }
engine::Template* BladeBall_SwordManager::SetExplosionById() const { return Entry(_explosionVfx, _currentSwordId); }

}  // namespace Game
