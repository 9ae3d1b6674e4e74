#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace app {
class Runtime;
}

namespace playtest {

/// What the game lends the driver to read and to play with. Layers that exist fill what they know;
/// what no one fills answers null.
struct Probe {
    std::function<nlohmann::json()> views;    // names of the views on the stack, bottom first
    std::function<nlohmann::json()> player;   // the player's avatar, or null
    std::function<nlohmann::json()> avatars;  // the other avatars' positions
    std::function<nlohmann::json()> result;   // null, "win", "lose" or "revive"
    std::function<nlohmann::json()> ad;       // null, "interstitial", "rewarded" or "appOpen"
    std::function<nlohmann::json()> adBreak;  // null, "full" or "small": the overlay before an interstitial
    std::function<bool()> loading;            // the loading screen is up
};

/// The scripted driver: one command in, one line of JSON out. It touches the game only as a player
/// can, with fingers and the back key, and runs it on a virtual clock of `fps` frames a second.
class Driver {
public:
    Driver(app::Runtime& runtime, int fps, std::uint64_t seed, Probe probe = {});

    /// Runs one command line and answers it.
    nlohmann::json Execute(std::string_view line);
    /// The state as the answer to a command reports it.
    nlohmann::json State();

    /// Runs frames for `seconds` of virtual time (at least one frame for any positive value).
    void Run(double seconds);
    /// Runs frames until `done` holds or `seconds` have passed; true when it held.
    bool RunUntil(double seconds, const std::function<bool()>& done);

    /// The autopilot of the running mini-game, once the game provides one.
    using Autopilot = std::function<nlohmann::json(Driver&, double seconds)>;
    void SetAutopilot(Autopilot autopilot) { _autopilot = std::move(autopilot); }
    using Opener = std::function<nlohmann::json(Driver&, std::string_view type)>;
    void SetOpener(Opener opener) { _opener = std::move(opener); }
    /// Runs each game frame in place of the driver, which hands it the frame to run: a benchmark
    /// draws and times the frames that a command plays.
    using FrameHook = std::function<void(const std::function<void()>& frame)>;
    void SetFrameHook(FrameHook hook) { _frameHook = std::move(hook); }

    // Finger work shared by the commands and the autopilots.
    void Touch(int id, float x, float y);
    void Lift(int id);
    bool Tap(std::string_view nameOrCaption);
    void Stick(float x, float y);
    void Back();

private:
    nlohmann::json Monkey(double seconds);
    void Frame();
    void WaitForNetwork();

    app::Runtime& _runtime;
    Probe _probe;
    Autopilot _autopilot;
    Opener _opener;
    FrameHook _frameHook;
    engine::Random _random;
    double _frame;
    double _networkWaited = 0;  // real seconds spent on the requests now in flight
    bool _stickHeld = false;
};

}  // namespace playtest
