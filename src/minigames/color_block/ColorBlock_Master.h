#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace Game {

class ColorBlock_GUI;
class ColorBlock_PlatformManager;
class Event_Player_Die;

struct ColorBlock_MasterFields {
    engine::Ref<ColorBlock_PlatformManager> _platformManager;
    float _countdownStart = 3.0f;            // seconds announced before the first round
    int _roundCount = 10;                    // rounds to survive
    float _roundDuration = 5.0f;             // seconds of a round's colour countdown
    float _roundEndDuration = 2.0f;          // seconds between the tiles vanishing and the next round
    engine::AssetReference _viewResultLose;  // the revive offer
    engine::AssetReference _viewResultWin;
    engine::AssetReference _viewGUI;
};

/// Conducts the colour game: a start countdown, then rounds that name a colour, count down and
/// drop every tile of another colour. Fewer tiles carry the colour each round, never under three.
/// A fall offers a revive that replays the round; surviving the last round wins.
class ColorBlock_Master final : public engine::Component, private ColorBlock_MasterFields {
public:
    using Fields = ColorBlock_MasterFields;
    explicit ColorBlock_Master(Fields fields = {}) : ColorBlock_MasterFields(std::move(fields)) {}

    [[nodiscard]] int roundIndex() const noexcept { return _roundIndex; }
    [[nodiscard]] int roundCount() const noexcept { return _roundCount; }
    [[nodiscard]] ColorBlock_GUI* gui() const noexcept { return _gui.Get(); }
    /// Tiles that carry the colour in round `roundIndex`.
    [[nodiscard]] int RightTileCount(int roundIndex) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ReviveView_EventRevive(bool isSuccess);

private:
    engine::Task<> StartGame();
    /// Starts a round on the player's present life.
    void PlayRound();
    /// The round's flow, held by `token` (a flow's first handle argument holds it).
    static engine::Task<> RunRound(engine::CancellationToken token, ColorBlock_Master& self);
    engine::Task<> EndGame();
    engine::Task<> CreateViewRevive();
    void OnPlayerDie(Event_Player_Die* event);
    [[nodiscard]] engine::CancellationToken RoundToken() const { return engine::CancellationToken(*this, _cts); }

    int _roundIndex = 0;
    engine::Ref<ColorBlock_GUI> _gui;
    engine::CancellationSource _cts;
};

}  // namespace Game
