#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "GameLaunch.h"
#include "support/LoopbackServer.h"

namespace {

struct SoakCase {
    const char* game;
    const char* ads;
    bool logServer;
};

void PrintTo(const SoakCase& soak, std::ostream* out) {
    *out << soak.game << " ads=" << soak.ads << (soak.logServer ? " with a log server" : "");
}

using SoakParam = std::tuple<SoakCase, std::uint64_t>;

std::string Name(const ::testing::TestParamInfo<SoakParam>& info) {
    const auto& [soak, seed] = info.param;
    std::string ads = soak.ads;
    for (char& c : ads)
        if (c == '-') c = '_';
    return std::string(soak.game) + "_" + ads + (soak.logServer ? "_logged" : "") + "_" + std::to_string(seed);
}

/// Seconds of random fingers per case: a short round by default, the long one when asked for.
double SoakSeconds() {
    const char* seconds = std::getenv("HOPYARD_SOAK_SECONDS");
    return seconds ? std::atof(seconds) : 40.0;
}

/// Random fingers in one mini-game, and after every burst a player who wants to play on: the game
/// must always let them, with no error logged, and never with time stopped under no view.
class SoakTest : public e2e::GameTest, public ::testing::WithParamInterface<SoakParam> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        if (Case().logServer) {
            _server = std::make_unique<testing_support::LogServer>(_identity);
            _identity.WritePem(dataDir() / "ca.pem");
        }
    }
    [[nodiscard]] static const SoakCase& Case() { return std::get<0>(GetParam()); }
    nlohmann::json Settings() const {
        nlohmann::json settings = {{"ads", Case().ads}};
        if (_server) {
            settings["logServerUrl"] = _server->base();
            settings["caFile"] = (dataDir() / "ca.pem").string();
        }
        return settings;
    }
    [[nodiscard]] static bool IsHud(const std::string& view) {
        return view == "GUI" || (view.size() > 4 && view.ends_with("_GUI"));
    }
    [[nodiscard]] bool InPlay(const nlohmann::json& s) const {
        return s["scene"] == _scene && !Loading() && s["ad"].is_null() && s["adBreak"].is_null() &&
               s["timeScale"] > 0.0 && (s["views"].empty() || IsHud(TopView(s)));
    }
    /// What a player does to get back to playing: waits out an ad break, closes ads and views,
    /// answers offers with no, taps a prompt, goes home and opens the game again. False when nothing
    /// works for a minute.
    bool PlayOn() {
        double frozen = 0;
        double breakShown = 0;
        for (double spent = 0; spent < 60; spent += 0.5) {
            const nlohmann::json s = State();
            if (InPlay(s)) return true;
            const bool hudOnTop = s["views"].empty() || IsHud(TopView(s));
            frozen = s["timeScale"] == 0.0 && s["ad"].is_null() && hudOnTop && !Loading() ? frozen + 0.5 : 0;
            if (frozen > 20) {
                ADD_FAILURE() << "time stopped with no view over the game: " << s.dump();
                return false;
            }
            // The break lasts two seconds of game time; an offer that holds time still may keep it
            // up while it counts down, never for long.
            breakShown = s["adBreak"].is_null() ? 0 : breakShown + 0.5;
            if (breakShown > 20) {
                ADD_FAILURE() << "the ad break never gave way to its ad: " << s.dump();
                return false;
            }
            if (Loading()) {
            } else if (!s["adBreak"].is_null()) {
                // Nothing to do but wait for the ad.
            } else if (s["ad"].is_string()) {
                TapWhenReachable("CloseAd", 6);
            } else if (s["scene"] == "Home") {
                driver().Execute("open " + std::string(Case().game));
            } else if (!hudOnTop) {
                // A view first, in whichever game it stands; in another game, its way home if it has one.
                const bool elsewhere = s["scene"] != _scene;
                if (!(elsewhere && TapAny({"Home"})) &&
                    !TapAny({"Close", "Continue", "Cancel", "RateBad", "Card", "CloseAd"}))
                    driver().Execute("back");
            } else if (s["scene"] != _scene) {
                // Wandered into another game: back home.
                if (!TapAny({"Settings", "Home", "Close", "Card"})) driver().Execute("back");
            } else {
                TapAny({"Block", "Action", "Card"});  // a prompt that waits for the player's first move
            }
            driver().Run(0.5);
        }
        ADD_FAILURE() << "a player cannot get back to playing: " << State().dump();
        return false;
    }
    bool TapAny(const std::vector<std::string>& names) {
        const nlohmann::json s = State();
        for (const auto& name : names)
            if (Reachable(s, name)) return driver().Execute("tap " + name)["ok"].get<bool>();
        return false;
    }

    testing_support::SelfSigned _identity;
    std::unique_ptr<testing_support::LogServer> _server;
    std::string _scene = std::string("MiniGame_") + Case().game;
};

TEST_P(SoakTest, RandomFingersNeverBreakTheGameOrLeaveAPlayerStuck) {
    Launch({.seed = std::get<1>(GetParam()), .settings = Settings()});
    Do(std::string("open ") + Case().game);
    for (double played = 0; played < SoakSeconds(); played += 10) {
        driver().Execute("monkey 10");
        ASSERT_EQ(State()["errors"], 0) << State().dump();
        ASSERT_TRUE(PlayOn());
    }
    EXPECT_EQ(State()["errors"], 0);
}

constexpr const char* kGames[] = {"EasyObby",    "HorrorObby",  "LavaObby",  "NoelObby",   "NoJumpObby",    "GrowObby",
                                  "TowerOfHell", "ParkourRace", "BladeBall", "ColorBlock", "TheFloorIsLava"};

std::vector<SoakCase> Cases() {
    std::vector<SoakCase> cases;
    const bool full = std::getenv("HOPYARD_SOAK_FULL") != nullptr;
    for (const char* game : kGames) {
        cases.push_back({game, "normal", false});
        if (!full) continue;
        cases.push_back({game, "normal", true});
        for (const char* ads : {"no-fill", "fail-display"}) {
            cases.push_back({game, ads, false});
            cases.push_back({game, ads, true});
        }
    }
    if (!full) {  // the short round still meets every ads mode and the log server once
        cases.push_back({"EasyObby", "no-fill", true});
        cases.push_back({"TowerOfHell", "fail-display", false});
        cases.push_back({"BladeBall", "fail-display", true});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Games, SoakTest,
                         ::testing::Combine(::testing::ValuesIn(Cases()), ::testing::ValuesIn(e2e::Seeds({11}))), Name);

}  // namespace
