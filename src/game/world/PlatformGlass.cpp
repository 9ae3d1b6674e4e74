/*
 * Holds one breakable pane as a child and renews it. Start() adopts a pane already among the
 * children, or PlacePane() makes one from the template; each pane's onBreak starts a timer that
 * leads back to PlacePane(), closing the loop.
 */
#include "game/world/PlatformGlass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/extensions/ExtensionsList.h"
#include "game/world/PlatformBreakable.h"

namespace Game {

void PlatformGlass::Start() {
    _current = gameObject().GetInChildren<PlatformBreakable>();
    if (_current) Subscribe(*_current);
    PlacePane();
}

void PlatformGlass::OnDestroy() { _tween.Kill(); }

void PlatformGlass::PlacePane() {
    if (_current && _current->isBroken()) {
        engine::Destroy(_current->gameObject());
        // Clearing the reference sends the code into the creation branch below.
        _current = nullptr;
    }
    if (!_current) {
        engine::GameObject& pane = engine::Instantiate(*_pane, &transform());
        _current = pane.Get<PlatformBreakable>();
        Subscribe(*_current);
    }
    engine::Transform& pane = _current->transform();
    pane.SetLocalScale(engine::Vector3(1.0f));
    pane.SetLocalPosition(engine::Vector3(0.0f));
    if (auto* box = _current->gameObject().Get<engine::BoxCollider>()) box->SetTrigger(_isBreakable);
}

void PlatformGlass::Subscribe(PlatformBreakable& pane) { pane.onBreak.Add(this, &PlatformGlass::OnBroken); }

void PlatformGlass::OnBroken() {
    if (!_sfxBroken.empty()) {
        if (auto& sound = LFramework::ExtensionsList::GetRandom(_sfxBroken)) {
            if (LFramework::AudioScript* player = LFramework::AudioManager::Play(*sound)) {
                player->transform().SetPosition(transform().position());
            }
        }
    }
    _tween.Kill();
    // The pane raises onBreak before it marks itself broken, so PlacePane() called directly here
    // would keep the old pane; the delay lets the break finish first.
    _tween = engine::Tweens::DelayedCall(
                 _respawnDelay, [this] { PlacePane(); }, true)
                 .SetTarget(*this);
}

}  // namespace Game
