/*
 * Numbers the tower's checkpoints by their place in the list, looks them up by index and stretches
 * wall meshes to a given height.
 */
#include "minigames/tower_of_hell/TowerOfHell_Floor_Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

void TowerOfHell_Wall::SetHeight(float height) {
    if (transform().childCount() == 0) return;
    engine::Transform& child = transform().GetChild(0);
    const auto* filter = child.gameObject().Get<engine::MeshFilter>();
    if (filter == nullptr || !filter->mesh()) return;
    const float meshHeight = filter->mesh()->bounds().size().y;
    if (meshHeight <= 0.0f) return;
    engine::Vector3 scale = child.localScale();
    // A mesh 2 high asked to be 6 gets scale 3; the present scale plays no part, so repeated calls
    // do not add up.
    scale.y = height / meshHeight;
    child.SetLocalScale(scale);
}

TowerOfHell_Checkpoint* TowerOfHell_Floor_Manager::CheckpointClamped(int index) const {
    if (_checkpoints.empty()) return nullptr;
    const int last = static_cast<int>(_checkpoints.size()) - 1;
    // In a list of 10, index 12 gives the last one and −1, the value for none saved, the first.
    return _checkpoints[static_cast<std::size_t>(std::clamp(index, 0, last))].Get();
}

void TowerOfHell_Floor_Manager::Start() {
    for (std::size_t i = 0; i < _checkpoints.size(); ++i)
        if (TowerOfHell_Checkpoint* checkpoint = _checkpoints[i].Get()) checkpoint->SetIndex(static_cast<int>(i));
}

}  // namespace Game
