#pragma once

#include <string>
#include <vector>
#include "engine/ui/Text.h"
#include "game/player/Player.h"
#include "minigames/blade_ball/BladeBall_Ball.h"

#include "engine/assets/Assets.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/core/MonoCached.h"

#include "framework/audio/AudioConfig.h"

namespace Game {

class Event_BladeBall_AiDie;
class Event_BladeBall_Revive;
class Event_Player_Die;

struct BladeBall_ManagerFields {
    engine::Ref<Player> _player{};
    engine::Ref<BladeBall_Ball> _ball{};
    engine::Ref<engine::Text> _notice{};     // countdown, "Start !", kill feed, SOLO
    engine::Ref<engine::Text> _enemCount{};  // opponents left / at the start
    engine::Ref<engine::Text> _levelTxt{};
    engine::Ref<engine::GameObject> weaponSelect{};  // the weapon offer, inactive until shown
    engine::Ref<LFramework::AudioConfig> _soloSfx{};
    engine::AssetReference _viewGUI{};  // the arena's HUD view
};

/// Conducts a match: loads the level, counts down, counts the opponents, announces the kills,
/// starts the next round and books the win or the loss.
class BladeBall_Manager final : public LFramework::MonoCached, private BladeBall_ManagerFields {
public:
    using Fields = BladeBall_ManagerFields;
    static constexpr float kCountdown = 3.0f;   // seconds before the first round
    static constexpr float kRoundPause = 3.0f;  // seconds between a death and the next round
    static constexpr int kNoticeFontSize = 36;
    static constexpr int kSoloFontSize = 55;

    BladeBall_Manager() = default;
    explicit BladeBall_Manager(Fields fields) : BladeBall_ManagerFields(std::move(fields)) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Starts the match: the countdown, then the first round.
    void StartGame();
    void AddEnemy(engine::Transform& opponent) { _enem.emplace_back(&opponent); }

    [[nodiscard]] int startEnem() const noexcept { return _startEnem; }
    [[nodiscard]] int enemiesLeft() const noexcept { return static_cast<int>(_enem.size()); }
    [[nodiscard]] bool started() const noexcept { return _started; }

    static std::string LevelCaption(int levelIndex);
    /// The kill feed: the player as the killer, or two made-up players.
    static std::string KillFeed(bool byPlayer);

private:
    void GameInit();
    engine::Task<> LevelLoadAsync(int levelIndex);
    engine::Task<> ConstructStart();
    engine::Task<> StartGameAfterDelay(float delay);
    engine::Task<> Respawn(float delay);
    engine::Task<> Notice(float delay, std::string text);
    void AI_Character_Die(Event_BladeBall_AiDie* e);
    void StaticBus_Player_Die(Event_Player_Die* e);
    void StaticBus_Revive(Event_BladeBall_Revive* e);
    void SetNotice(const std::string& text);
    void ShowCount();
    void Solo();

    std::vector<engine::Ref<engine::Transform>> _enem;
    engine::Ref<engine::Transform> _startPos;
    engine::AssetReference _levelAsset;
    engine::Tween _soloPulse;
    int _startEnem = 0;
    bool _started = false;
};

}  // namespace Game
