/*
 * Runs one cycle on touch: fade a private copy of the material to clear, hide the object, wait,
 * and show it again with the original material. A single tween handle carries both the fade and
 * the wait, so while either runs further touches are ignored.
 */
#include "game/world/PlatformFade.h"

#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/extensions/ExtensionsArray.h"

namespace Game {

namespace {

struct FadeCounter {
    int index = 0;
};

}  // namespace

int& PlatformFade::s_triggerIndex() { return engine::AppStore<FadeCounter>().index; }

void PlatformFade::Start() { _materialOrigin = _renderer->sharedMaterial(); }

void PlatformFade::OnDestroy() { _tween.Kill(); }

void PlatformFade::FadeOut() {
    if (_tween.isActive()) return;
    // A copy keeps other renderers that share the material from fading too.
    std::shared_ptr<engine::Material> fading = _materialOrigin->Clone();
    _renderer->SetSharedMaterial(fading);
    engine::Color clear = fading->color;
    clear.a = 0.0f;
    _tween = engine::Tweens::To([fading] { return fading->color; }, [fading](engine::Color c) { fading->color = c; },
                                clear, _fadeDuration)
                 .SetTarget(*this)
                 .OnComplete([this] { OnFadeComplete(); });
    int& index = s_triggerIndex();
    const LFramework::AudioConfig& sound = *LFramework::ExtensionsArray::GetLoop(_sfxTrigger, index);
    ++index;
    if (LFramework::AudioScript* player = LFramework::AudioManager::Play(sound)) {
        player->transform().SetPosition(transform().position());
    }
}

void PlatformFade::OnFadeComplete() {
    gameObject().SetActive(false);
    // The original goes back on while the object is hidden, so it reappears at its former alpha.
    _renderer->SetSharedMaterial(_materialOrigin);
    // The finished fade is dropped before the handle takes the wait.
    _tween.Kill();
    engine::GameObject& object = gameObject();
    _tween = engine::Tweens::DelayedCall(
                 _appearDelay, [&object] { object.SetActive(true); }, false)
                 .SetTarget(*this);
}

}  // namespace Game
