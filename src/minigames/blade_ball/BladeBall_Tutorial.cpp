/*
 * Runs the first-match lesson and the skill button's cooldown fill. The tutorial's Update waits
 * for a ball aimed at the player to come within block range, then ramps time down to zero and
 * shows the prompt. A tap blocks, marks the lesson done and restores time. The button fills on the
 * skill event and drains over the cooldown it carries.
 */
#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/player/UIPointerRelays.h"
#include "minigames/blade_ball/BladeBallEvents.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/BladeBall_Player.h"
#include "minigames/blade_ball/BladeBall_UI.h"
#include "minigames/blade_ball/DataBladeBall.h"

namespace Game {

void BladeBall_Tutorial::Awake() {
    if (_click) _click->eventDown.Add(this, &BladeBall_Tutorial::Block);
    if (_canvas) _canvas->SetActive(false);
}

// Stops a ramp still under way, so it does not go on changing the global time scale.
void BladeBall_Tutorial::OnDestroy() { _slowing.Cancel(); }

void BladeBall_Tutorial::Update() {
    if (DataBladeBall::tutorialCompleted() || _frozen || !_ball || !_player) return;
    // Only a ball on its way counts: the parked one rests in the middle, where the player may stand.
    const auto* ball = _ball->gameObject().Get<BladeBall_Ball>();
    // The ball must be both moving and aimed at the player.
    if (ball == nullptr || !ball->canMove() || !ball->targetsPlayer()) return;
    const engine::Vector3 chest = _player->transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    // Uses the player's own block range and the same chest height, but not the cone, so facing
    // does not matter here.
    if (engine::Distance(_ball->position(), chest) > _player->range()) return;
    // Waits while something else has altered the time scale, since the tap sets it back to exactly
    // 1.
    if (engine::GetTime().timeScale() != 1.0f) return;
    _frozen = true;
    _slowing = engine::CancellationSource();
    SlowDown(engine::CancellationToken(*this, _slowing), kSlowDown);
    if (_canvas) _canvas->SetActive(true);
}

engine::Task<> BladeBall_Tutorial::SlowDown(engine::CancellationToken token, float duration) {
    (void)token;  // owns the flow: the tap ends it
    engine::Time& time = engine::GetTime();
    const float start = time.timeScale();
    for (float elapsed = 0.0f; elapsed < duration;) {
        // Unscaled time keeps the ramp moving while it slows the game. With 0.05 s in all, 0.02 s
        // elapsed gives a scale of 0.6.
        elapsed += time.unscaledDeltaTime();
        time.SetTimeScale(start * (1.0f - std::min(elapsed / duration, 1.0f)));
        co_await engine::NextFrame();
    }
    time.SetTimeScale(0.0f);  // frozen with the ball at the player
}

void BladeBall_Tutorial::Block() {
    if (DataBladeBall::tutorialCompleted()) return;
    // Goes through the normal block, cooldown and cone included; the cooldown runs on unscaled
    // time, so the freeze does not hold it up.
    if (_player) _player->Block();
    DataBladeBall::SetTutorialCompleted(true);
    // Cancelled before time is restored, or a ramp still running would pull the scale down again.
    _slowing.Cancel();
    engine::GetTime().SetTimeScale(1.0f);
    if (_canvas) _canvas->SetActive(false);
}

void BladeBall_UI_SkillButton::Awake() {
    _image = gameObject().Get<engine::Image>();
    LFramework::StaticBus<Event_BladeBall_Skill>::Subscribe(this, &BladeBall_UI_SkillButton::OnSkill);
}

void BladeBall_UI_SkillButton::OnDestroy() {
    LFramework::StaticBus<Event_BladeBall_Skill>::Unsubscribe(this, &BladeBall_UI_SkillButton::OnSkill);
}

void BladeBall_UI_SkillButton::OnSkill(Event_BladeBall_Skill* e) {
    if (e == nullptr) return;
    if (_image) _image->SetFillAmount(1.0f);
    Drain(e->cooldown());
}

engine::Task<> BladeBall_UI_SkillButton::Drain(float cooldown) {
    for (float elapsed = 0.0f; elapsed < cooldown;) {
        if (_image) _image->SetFillAmount(1.0f - std::min(elapsed / cooldown, 1.0f));
        elapsed += engine::GetTime().deltaTime();  // game time: a frozen tutorial stops the fill
        co_await engine::NextFrame();
    }
    // The loop stops before writing an empty fill, and a zero cooldown skips it altogether, so the
    // end value is set here.
    if (_image) _image->SetFillAmount(0.0f);
}

}  // namespace Game
