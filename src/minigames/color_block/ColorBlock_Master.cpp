/*
 * Runs the colour game as a chain of coroutines: the start pushes the HUD and counts down, each
 * round starts the next, and the last one opens the win view. Rounds reach the tiles and opponents
 * through static bus events, and paint the floor through the platform manager. The countdown and
 * the rounds run on a token tied to `_cts`, which a player's death cancels and replaces. The views
 * wait on the component alone, so that cancellation leaves them running. An accepted revive starts
 * the round at the unchanged `_roundIndex`.
 */
#include "minigames/color_block/ColorBlock_Master.h"

#include "engine/core/GameObject.h"
#include "framework/extensions/ExtensionsArray.h"
#include "framework/scene/SceneLoader.h"
#include "framework/view/View.h"
#include "game/character/Character.h"
#include "game/character/CharacterEvents.h"
#include "game/hud/Announcement.h"
#include "game/hud/PushWhenFree.h"
#include "game/player/Player.h"
#include "game/results/ResultViews.h"
#include "minigames/color_block/ColorBlock_Events.h"
#include "minigames/color_block/ColorBlock_GUI.h"
#include "minigames/color_block/ColorBlock_Platform.h"

namespace Game {

using LFramework::StaticBus;

// With 10 rounds, round 0 has 10 right tiles, round 6 has 4, and rounds 7 to 9 stay at 3.
int ColorBlock_Master::RightTileCount(int roundIndex) const { return std::max(_roundCount - roundIndex, 3); }

void ColorBlock_Master::Awake() { StaticBus<Event_Player_Die>::Subscribe(this, &ColorBlock_Master::OnPlayerDie); }

void ColorBlock_Master::Start() { StartGame(); }

void ColorBlock_Master::OnDestroy() {
    StaticBus<Event_Player_Die>::Unsubscribe(this, &ColorBlock_Master::OnPlayerDie);
    _cts.Cancel();
}

// The HUD comes first because the countdown announces through it. If no view arrives, `_gui` stays
// empty and the countdown runs silently.
engine::Task<> ColorBlock_Master::StartGame() {
    LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _viewGUI);
    if (view != nullptr) _gui = view->gameObject().GetInChildren<ColorBlock_GUI>(true);
    co_await [](engine::CancellationToken token, ColorBlock_Master& self) -> engine::Task<> {
        (void)token;  // a death during the countdown holds the first round until the revive
        // A start value of 3 announces 3, 2 and 1, a second apart; zero or less goes straight to
        // the first round.
        for (float time = self._countdownStart; time > 0.0f; time -= 1.0f) {
            if (self._gui && self._gui->announcement())
                self._gui->announcement()->PushMessageScale(ColorBlock_StartMessage(time));
            co_await engine::Delay(1.0f);
        }
        self.PlayRound();
    }(RoundToken(), *this);
}

void ColorBlock_Master::PlayRound() { RunRound(RoundToken(), *this); }

engine::Task<> ColorBlock_Master::RunRound(engine::CancellationToken token, ColorBlock_Master& self) {
    (void)token;  // the player's life: a death ends the round at its current wait
    StaticBus<Event_ColorBlock_PlatformRestore>::Post(nullptr);
    const auto& colors = FactoryColorBlock::colorConfigs();
    // Without a palette or a platform manager the flow stops here, after the restore, and no later
    // round follows.
    if (colors.empty() || !self._platformManager) co_return;
    ColorBlock_ColorConfig* color = LFramework::ExtensionsArray::GetRandom(colors);
    // The painting must precede the round start event, since the opponents choose among tiles by
    // the colour just set.
    self._platformManager->ShufflePlatformColor(color, self.RightTileCount(self._roundIndex));
    StaticBus<Event_ColorBlock_RoundStart>::Post(nullptr);
    if (self._gui && self._gui->colorNotify()) {
        co_await self._gui->colorNotify()->Countdown(color, self._roundDuration);
    } else {
        co_await engine::Delay(self._roundDuration);
    }
    StaticBus<Event_ColorBlock_PlatformHide>::Post(Event_ColorBlock_PlatformHide(color));
    co_await engine::Delay(self._roundEndDuration);
    // The index moves only after both waits, so a death during either leaves it alone and the
    // revive replays the same round. With 10 rounds, index 9 becomes 10 and the game ends.
    self._roundIndex += 1;
    if (self._roundIndex < self._roundCount) {
        self.PlayRound();
    } else {
        self.EndGame();
    }
}

engine::Task<> ColorBlock_Master::EndGame() {
    LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _viewResultWin);
    if (view == nullptr) co_return;
    if (auto* win = view->gameObject().GetInChildren<ResultWin>(true))
        win->Construct(AdsPlacement::ColorBlock_Win_Continue, AdsPlacement::ColorBlock_Win_Home,
                       [] { LFramework::SceneLoaderHelper::Reload(); });
}

void ColorBlock_Master::OnPlayerDie(Event_Player_Die*) {
    _cts.Cancel();
    // A cancelled source stays cancelled, so the replayed round needs a new one for its token.
    _cts = engine::CancellationSource();
    CreateViewRevive();
}

engine::Task<> ColorBlock_Master::CreateViewRevive() {
    LFramework::View* view = co_await PushWhenFree(engine::CancellationToken(*this), _viewResultLose);
    if (view == nullptr) co_return;
    // The view's callback may fire after this component is gone, so it holds a handle and tests it
    // instead of capturing `this`.
    engine::Ref<ColorBlock_Master> self = this;
    if (auto* revive = view->gameObject().GetInChildren<ResultRevive>(true))
        revive->Construct(AdsPlacement::ColorBlock_Revive_OK, AdsPlacement::ColorBlock_Revive_Cancel,
                          [self](bool isSuccess) {
                              if (self) self->ReviveView_EventRevive(isSuccess);
                          });
}

// Refusing reloads the scene, which starts the game over; accepting puts the character back at the
// origin and replays the round.
void ColorBlock_Master::ReviveView_EventRevive(bool isSuccess) {
    if (!isSuccess) {
        LFramework::SceneLoaderHelper::Reload();
        return;
    }
    if (Player* player = Player::HasInstance() ? Player::Instance() : nullptr; player && player->character())
        player->character()->Revive({0, 0, 0}, engine::kIdentity);
    PlayRound();
}

}  // namespace Game
