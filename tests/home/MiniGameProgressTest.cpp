/*
 * Checks the progress badge of a home tile, from a mini game's saved index to what the player
 * sees. The fixture registers the counts to divide by and builds a badge with its two objects. A
 * test then writes a save, and Shown passes it through Read to the badge and reports the outcome.
 * One test leaves the saves out and feeds the badge directly. Counts have to be in place before
 * Shown runs, as a course without one reads as 0%.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/UIProgressBar.h"
#include "home/MiniGameSelectionItemProgress.h"
#include "minigames/blade_ball/BladeBallLevels.h"
#include "minigames/blade_ball/DataBladeBall.h"
#include "minigames/easy_obby/EasyObbySaves.h"
#include "minigames/easy_obby/FactoryEasyObby.h"
#include "minigames/grow_obby/FactoryGrowObby.h"
#include "minigames/grow_obby/GrowObby.h"
#include "support/EngineFixture.h"

namespace {

using Game::MiniGameSelectionItemProgress;
using Game::MiniGameType;

/// A badge as the home tile carries it, with the course and arena tunables a build would have.
class MiniGameProgressTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Checkpoint indices start at 0, so the last one is the count less one: with 30 pads the
        // course is done at index 29.
        engine::GetAssets().Register(Game::FactoryEasyObby::path(), [] {
            return std::make_unique<Game::FactoryEasyObby>(Game::FactoryEasyObby::Fields{._checkpointCountEasy = 30,
                                                                                         ._checkpointCountHorror = 20,
                                                                                         ._checkpointCountLava = 20,
                                                                                         ._checkpointCountNoel = 20});
        });
        // Default configs will do, because these tests depend only on how many levels there are:
        // ten, so level index 5 reads as 50%.
        for (int i = 0; i < 10; ++i)
            _levels.push_back(std::make_unique<Game::BladeBall_LevelConfig>(Game::BladeBall_LevelConfig::Fields{}));
        // Passes on raw pointers while _levels keeps ownership, so the configs have to stay alive
        // as long as the asset is in use.
        engine::GetAssets().Register(Game::FactoryBladeBall::path(), [this] {
            Game::FactoryBladeBall::Fields fields;
            for (auto& level : _levels) fields._levelConfigs.emplace_back(level.get());
            return std::make_unique<Game::FactoryBladeBall>(std::move(fields));
        });
        engine::GameObject& incomplete = engine::GameObject::CreateUI("Incomplete");
        _fill = &incomplete.Add<engine::Image>();
        // The text is a child of the incomplete object, so switching that object off takes the
        // percentage away together with the bar.
        _text = &engine::GameObject::CreateUI("Text", &incomplete.transform()).Add<engine::Text>();
        incomplete.Add<Game::UIProgressBar>({._image = _fill, ._text = _text});
        _incomplete = &incomplete;
        _complete = &engine::GameObject::CreateUI("Complete");
        _badge = &engine::GameObject::Create("Tile").Add<MiniGameSelectionItemProgress>(
            {._objProgressIncomplete = _incomplete, ._objProgressComplete = _complete});
    }

    void TearDown() override {
        _levels.clear();  // level objects belong to the application that made them
        EngineTest::TearDown();
    }

    /// What the tile shows for `type`: "done", "hidden", or the bar's text.
    std::string Shown(MiniGameType type) {
        // Read gives no value for a game without progress to show. That has to become Hide,
        // because successive calls share one badge, which would otherwise keep the previous game's
        // state.
        if (const auto reading = MiniGameSelectionItemProgress::Read(type))
            _badge->Construct(reading->progress, reading->decimalPlace);
        else
            _badge->Hide();
        // Both objects may be off, for a hidden badge, but they must not be on together. Checking
        // it here covers every case that goes through Shown.
        EXPECT_FALSE(_complete->activeSelf() && _incomplete->activeSelf());
        if (_complete->activeSelf()) return "done";
        if (!_incomplete->activeSelf()) return "hidden";
        return _text->plainText();
    }

    std::vector<std::unique_ptr<Game::BladeBall_LevelConfig>> _levels;
    engine::GameObject* _incomplete = nullptr;
    engine::GameObject* _complete = nullptr;
    engine::Image* _fill = nullptr;
    engine::Text* _text = nullptr;
    MiniGameSelectionItemProgress* _badge = nullptr;
};

TEST_F(MiniGameProgressTest, EachTileReadsItsOwnSave) {
    struct Case {
        MiniGameType type;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*save)();
        std::string shown;
    };
    // Courses divide the index by the pad count less one: 10 / 29 is 34.48% and 6 / 19 is 31.58%,
    // while a saved -1 counts as 0%. Blade Ball divides by the level count itself, so 5 / 10 is
    // 50%, 10 is done, and 14, past the end, is done as well.
    const std::vector<Case> cases = {
        {MiniGameType::EasyObby, [] { Game::DataEasyObby::checkpointIndex().SetValue(-1); }, "Progress: 0%"},
        {MiniGameType::EasyObby, [] { Game::DataEasyObby::checkpointIndex().SetValue(10); }, "Progress: 34.48%"},
        {MiniGameType::EasyObby, [] { Game::DataEasyObby::checkpointIndex().SetValue(29); }, "done"},
        {MiniGameType::HorrorObby, [] { Game::DataHorrorObby::checkpointIndex().SetValue(19); }, "done"},
        {MiniGameType::LavaObby, [] { Game::DataLavaObby::checkpointIndex().SetValue(6); }, "Progress: 31.58%"},
        // A course whose pads are not counted (no course file) reads as not begun, not as done.
        {MiniGameType::NoJumpObby, [] { Game::DataNoJumpObby::checkpointIndex().SetValue(-1); }, "Progress: 0%"},
        {MiniGameType::BladeBall, [] { Game::DataBladeBall::SetLevelIndex(5); }, "Progress: 50%"},
        {MiniGameType::BladeBall, [] { Game::DataBladeBall::SetLevelIndex(10); }, "done"},
        {MiniGameType::BladeBall, [] { Game::DataBladeBall::SetLevelIndex(14); }, "done"},
        {MiniGameType::ColorBlock, [] {}, "hidden"},
        {MiniGameType::MonsterCollection, [] {}, "hidden"},
    };
    // The cases share one application, so each writes its save just before reading it; the three
    // EasyObby entries overwrite one another.
    for (const Case& c : cases) {
        c.save();
        EXPECT_EQ(Shown(c.type), c.shown) << Game::ToString(c.type);
    }
}

// A course's pad count set at run time is the one the badge divides by.
TEST_F(MiniGameProgressTest, ABadgeReadsThePadCountAsItWasLastSet) {
    engine::GetAssets().Register(Game::FactoryGrowObby::path(),
                                 [] { return std::make_unique<Game::FactoryGrowObby>(); });
    Game::DataNoJumpObby::checkpointIndex().SetValue(5);
    Game::DataGrowObby::checkpointIndex().SetValue(3);
    EXPECT_EQ(Shown(MiniGameType::NoJumpObby), "Progress: 0%");  // not counted yet
    // With 11 pads the saved 5 is 5 / 10, and with 7 pads the saved 3 is 3 / 6, so both courses
    // read 50%.
    Game::FactoryEasyObby::SetCheckpointCountNoJump(11);
    Game::FactoryGrowObby::SetCheckpointCount(7);
    EXPECT_EQ(Game::FactoryEasyObby::CheckpointCountNoJump(), 11);
    EXPECT_EQ(Shown(MiniGameType::NoJumpObby), "Progress: 50%");
    EXPECT_EQ(Shown(MiniGameType::GrowObby), "Progress: 50%");
    // Replaces the 30 registered in SetUp: 20 / 20 is done, whereas the earlier count would give
    // 20 / 29, about 69%.
    Game::FactoryEasyObby::SetCheckpointCountEasy(21);
    Game::DataEasyObby::checkpointIndex().SetValue(20);
    EXPECT_EQ(Shown(MiniGameType::EasyObby), "done");
}

TEST_F(MiniGameProgressTest, TheBadgeClampsWhatItIsGiven) {
    // A negative value is drawn as an empty bar, and two decimal places still print 0%, not 0.00%.
    _badge->Construct(-0.4f, 2);
    EXPECT_EQ(_text->plainText(), "Progress: 0%");
    EXPECT_FLOAT_EQ(_fill->fillAmount(), 0.0f);
    // Completion depends on the value itself and not on the printed number: 0.999 is below 1, so
    // the bar stays.
    _badge->Construct(0.999f, 0);
    EXPECT_TRUE(_incomplete->activeSelf());
    EXPECT_EQ(_text->plainText(), "Progress: 100%");  // rounded, yet not done
    _badge->Construct(1.7f, 0);
    EXPECT_TRUE(_complete->activeSelf());
    _badge->Hide();
    EXPECT_FALSE(_complete->activeSelf());
    EXPECT_FALSE(_incomplete->activeSelf());
}

}  // namespace
