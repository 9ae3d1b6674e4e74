/*
 * Keeps one tile in step with the round. The platform manager paints it through `Construct`, and
 * the hide event later compares that stored colour with the round's. Subscriptions last from
 * `Awake` to `OnDestroy`, not just while the tile is active, so a hidden tile can be brought back.
 */
#include "minigames/color_block/ColorBlock_Platform.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/color_block/ColorBlock_Events.h"

namespace Game {

void ColorBlock_Platform::Construct(ColorBlock_ColorConfig* colorConfig) {
    _colorConfig = colorConfig;
    // A null colour is still stored, but the tile keeps the material it wore.
    if (_meshRenderer && colorConfig != nullptr) _meshRenderer->SetSharedMaterial(colorConfig->material());
}

void ColorBlock_Platform::Awake() {
    _meshRenderer = gameObjectCached().GetInChildren<engine::MeshRenderer>(true);
    LFramework::StaticBus<Event_ColorBlock_PlatformHide>::Subscribe(this, &ColorBlock_Platform::OnHide);
    LFramework::StaticBus<Event_ColorBlock_PlatformRestore>::Subscribe(this, &ColorBlock_Platform::OnRestore);
}

void ColorBlock_Platform::OnDestroy() {
    LFramework::StaticBus<Event_ColorBlock_PlatformHide>::Unsubscribe(this, &ColorBlock_Platform::OnHide);
    LFramework::StaticBus<Event_ColorBlock_PlatformRestore>::Unsubscribe(this, &ColorBlock_Platform::OnRestore);
}

void ColorBlock_Platform::OnHide(Event_ColorBlock_PlatformHide* event) {
    // Colours are compared by pointer, so the event must carry the same palette entry the tile was
    // painted with.
    if (event != nullptr && _colorConfig.Get() != event->colorConfig()) gameObjectCached().SetActive(false);
}

// Hidden tiles keep their subscriptions, so this reaches them too.
void ColorBlock_Platform::OnRestore(Event_ColorBlock_PlatformRestore*) { gameObjectCached().SetActive(true); }

}  // namespace Game
