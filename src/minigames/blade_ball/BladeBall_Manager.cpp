/*
 * Runs a match from loading the arena to booking its result. Start begins the level load and the
 * HUD push as tasks, then either offers a weapon or begins the countdown, whose end posts the
 * level start that sets the ball flying. Opponents register through AddEnemy, and the size of
 * _enem is the number left. Each opponent's death shrinks that list and leads either to another
 * round after a pause or to the win; the player's death posts the loss.
 */
#include "minigames/blade_ball/BladeBall_Manager.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/view/ViewContainer.h"
#include "game/ai/AIFollowWaypoint.h"
#include "game/character/Character.h"
#include "game/character/CharacterEvents.h"
#include "game/hud/PushWhenFree.h"
#include "game/log/LogHelper.h"
#include "game/player/Player.h"
#include "minigames/blade_ball/BladeBallEvents.h"
#include "minigames/blade_ball/BladeBallLevels.h"
#include "minigames/blade_ball/BladeBall_AI_Manager.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/BladeBall_Map.h"
#include "minigames/blade_ball/DataBladeBall.h"

namespace Game {
namespace {

using LFramework::StaticBus;

// The arena's middle is the origin, so the negated position points at it: from (10, 0, 0) the
// fighter looks along (-1, 0, 0). A start point at the origin itself would have no direction.
engine::Quaternion FacingMiddle(const engine::Vector3& from) { return engine::LookRotation(engine::Normalize(-from)); }

// The authored reference wins over the global instance. The result may still be null, so callers
// check it.
Player* ThePlayer(const engine::Ref<Player>& authored) { return authored ? authored.Get() : Player::Instance(); }

}  // namespace

// Level indices count from zero, so index 0 reads as level 1.
std::string BladeBall_Manager::LevelCaption(int levelIndex) { return fmt::format("Level  {}", levelIndex + 1); }

std::string BladeBall_Manager::KillFeed(bool byPlayer) {
    // The number is drawn anew per message and is not tied to the opponent that died.
    const int r = engine::GetRandom().Range(1000, 9999);
    if (byPlayer) return fmt::format("You kill <color=#FF0000> Player{}</color>", r);
    return fmt::format("Player{} kill Player{}", r, engine::GetRandom().Range(1000, 9999));
}

void BladeBall_Manager::Awake() {
    StaticBus<Event_Player_Die>::Subscribe(this, &BladeBall_Manager::StaticBus_Player_Die);
    StaticBus<Event_BladeBall_AiDie>::Subscribe(this, &BladeBall_Manager::AI_Character_Die);
    StaticBus<Event_BladeBall_Revive>::Subscribe(this, &BladeBall_Manager::StaticBus_Revive);
}

void BladeBall_Manager::OnDestroy() {
    StaticBus<Event_Player_Die>::Unsubscribe(this, &BladeBall_Manager::StaticBus_Player_Die);
    StaticBus<Event_BladeBall_AiDie>::Unsubscribe(this, &BladeBall_Manager::AI_Character_Die);
    StaticBus<Event_BladeBall_Revive>::Unsubscribe(this, &BladeBall_Manager::StaticBus_Revive);
    _soloPulse.Kill();
    // _levelAsset is filled just before the load is requested, so an empty one means there is
    // nothing to release.
    if (!_levelAsset.empty()) engine::GetAssets().Release(_levelAsset);
}

void BladeBall_Manager::Start() {
    if (_levelTxt) _levelTxt->SetText(LevelCaption(DataBladeBall::levelIndex()));
    // Not awaited: the HUD push and GameInit go ahead while the map is still loading.
    LevelLoadAsync(DataBladeBall::levelIndex());
    ConstructStart();
    GameInit();
}

void BladeBall_Manager::GameInit() {
    // The very first match teaches the block and starts at once; later ones offer a sword first.
    if (DataBladeBall::tutorialCompleted() && weaponSelect) {
        weaponSelect->SetActive(true);
    } else {
        StartGame();
    }
}

engine::Task<> BladeBall_Manager::ConstructStart() {
    if (_viewGUI.empty()) co_return;
    co_await PushWhenFree(engine::CancellationToken(*this), _viewGUI);
}

engine::Task<> BladeBall_Manager::LevelLoadAsync(int levelIndex) {
    Player* player = ThePlayer(_player);
    if (player) player->SetEnabled(false);
    BladeBall_LevelConfig* level = FactoryBladeBall::LevelAt(levelIndex);
    if (level == nullptr) {
        engine::Log::Error("BladeBall: there is no level to load");
        co_return;
    }
    // Kept in a member rather than a local, because OnDestroy needs it to release the asset.
    _levelAsset = level->prefabAsset();
    engine::Object* loaded = co_await engine::GetAssets().LoadAssetAsync(_levelAsset);
    auto* prefab = dynamic_cast<engine::Template*>(loaded);
    if (prefab == nullptr) {
        engine::Log::Error("BladeBall: level {} is not a map", _levelAsset.key);
        co_return;
    }
    engine::GameObject& mapObject = engine::Instantiate(*prefab);
    auto* map = mapObject.Get<BladeBall_Map>();
    if (player) player->SetEnabled(true);
    if (map != nullptr) _startPos = map->playerStart();
    // The spawner must know the map before the event goes out, since it places the opponents at
    // the map's start points.
    if (auto* spawner = gameObject().Get<BladeBall_AI_Manager>()) spawner->SetMap(map);
    StaticBus<Event_BladeBall_LevelConstructed>::Post(Event_BladeBall_LevelConstructed(level->listAi()));
    // Read straight after the post, so opponents have to be registered through AddEnemy by the
    // time it returns. This is the total behind the slash in the counter, and StaticBus_Revive
    // relies on it being above zero.
    _startEnem = enemiesLeft();
    ShowCount();
    if (player && player->character() && _startPos) {
        const engine::Vector3 at = _startPos->position();
        player->character()->Revive(at, FacingMiddle(at));
    }
}

void BladeBall_Manager::StartGame() {
    if (_started) return;  // one match per scene, however many screens ask
    _started = true;
    LogHelper::BladeBall_Start(DataBladeBall::levelIndex());
    StartGameAfterDelay(kCountdown);
    // Opponents begin walking as the countdown begins, not when the ball is released.
    for (const auto& opponent : _enem)
        if (opponent)
            if (auto* walker = opponent->gameObject().GetInParent<AIFollowWaypoint>()) walker->SetEnabled(true);
}

void BladeBall_Manager::SetNotice(const std::string& text) {
    if (_notice) _notice->SetText(text);
}

void BladeBall_Manager::ShowCount() {
    if (_enemCount) _enemCount->SetText(fmt::format("{}/{}", enemiesLeft(), _startEnem));
}

engine::Task<> BladeBall_Manager::StartGameAfterDelay(float delay) {
    // A delay of 3 shows 3, 2 and 1 for a second each. Rounding up keeps a fractional rest from
    // showing as 0: 0.5 would still read 1.
    for (float c = delay; c > 0.0f; c -= 1.0f) {
        SetNotice(fmt::format("Game ready in:  <color=#FF0000>{}</color>", static_cast<int>(std::ceil(c))));
        co_await engine::Delay(1.0f);
    }
    SetNotice("Start !");
    // Carries no event object, so subscribers must not read one; the ball's Init ignores its
    // argument.
    StaticBus<Event_BladeBall_LevelStart>::Post(nullptr);
    co_await engine::Delay(1.0f);
    SetNotice("");
}

// The silent countdown between rounds. It waits in whole seconds, so a delay of 2.5 takes three.
engine::Task<> BladeBall_Manager::Respawn(float delay) {
    for (float c = delay; c > 0.0f; c -= 1.0f) co_await engine::Delay(1.0f);
    StaticBus<Event_BladeBall_LevelStart>::Post(nullptr);
    co_await engine::Delay(1.0f);
}

engine::Task<> BladeBall_Manager::Notice(float delay, std::string text) {
    SetNotice(text);
    co_await engine::Delay(delay);
    SetNotice("");
}

void BladeBall_Manager::AI_Character_Die(Event_BladeBall_AiDie* e) {
    engine::Transform* dead = e != nullptr && e->character() != nullptr ? &e->character()->transform() : nullptr;
    // Stale handles go out together with the dead fighter, because the size of the list is what
    // counts as opponents left.
    std::erase_if(_enem, [dead](const engine::Ref<engine::Transform>& t) { return !t || t.Get() == dead; });
    const int n = enemiesLeft();
    // With three opponents, the first death leaves 2, shows 2/3 and starts a round after
    // kRoundPause. The last death books the win instead and starts no further round.
    if (n > 0) {
        ShowCount();
        Respawn(kRoundPause);
    } else {
        if (_enemCount) _enemCount->SetText("");
        // The progress is saved before the result is posted, so a listener that reads it finds the
        // next level and a cleared losing streak.
        DataBladeBall::SetLevelIndex(DataBladeBall::levelIndex() + 1);
        DataBladeBall::SetLoseCount(0);
        StaticBus<Event_BladeBall_Result>::Post(Event_BladeBall_Result(true));
        LogHelper::BladeBall_Win(DataBladeBall::levelIndex());
    }
    // The last opponent gets the SOLO announcement in place of the kill feed; the next round has
    // already been scheduled above.
    if (n == 1) {
        Solo();
        return;
    }
    if (_notice) {
        // Undoes the larger font and the scale that Solo may have left on the shared notice text.
        _notice->SetFontSize(kNoticeFontSize);
        _notice->transform().SetLocalScale(engine::Vector3(1.0f));
    }
    // The player is the killer when the last pass came from the player. The ball's own death
    // handler leaves preTarget alone until its delayed pick, so the answer is the same whichever
    // subscriber hears the death first.
    const bool byPlayer = _ball && _ball->player() != nullptr && _ball->preTarget() == _ball->player();
    Notice(1.5f, KillFeed(byPlayer));
}

void BladeBall_Manager::Solo() {
    if (_enemCount) _enemCount->SetText("");
    Notice(3.0f, "<color=#FF0000>SOLO</color>");
    if (!_notice) return;
    _notice->SetFontSize(kSoloFontSize);
    // An earlier pulse is stopped first, so two tweens never drive the same scale.
    _soloPulse.Kill();
    // Ten passes of 0.3 s make 3 s, as long as the text stays up, and an even number of
    // back-and-forth passes ends at the starting scale.
    _soloPulse = engine::Tweens::Scale(_notice->transform(), 1.25f, 0.3f)
                     .SetLoops(10, engine::LoopType::Yoyo)
                     .SetTarget(*_notice);
    if (_soloSfx) LFramework::AudioManager::Play(*_soloSfx);
}

void BladeBall_Manager::StaticBus_Player_Die(Event_Player_Die*) {
    StaticBus<Event_BladeBall_Result>::Post(Event_BladeBall_Result(false));
    // Raised after the post, so the streak does not yet include this loss while the result is
    // being announced.
    DataBladeBall::SetLoseCount(DataBladeBall::loseCount() + 1);
}

// The check on _startEnem keeps a revive before the opponents are counted, at 0 of 0, from passing
// as a win.
void BladeBall_Manager::StaticBus_Revive(Event_BladeBall_Revive*) {
    // The last opponents may fall while the player lies dead, when the loss on screen swallows the
    // win; the win was booked then, and the revived player now sees it.
    if (_startEnem > 0 && enemiesLeft() == 0) StaticBus<Event_BladeBall_Result>::Post(Event_BladeBall_Result(true));
}

}  // namespace Game
