/*
 * Boots the real game at several screen sizes, opens its views one after another and saves a
 * picture of each, then drives the debug menu by key and taps. Each test calls Launch first, which
 * returns once the home scene is up and at rest. From then on the driver moves the game's time, so
 * nothing opens, animates or closes until it runs some frames. Pictures are checked only for a
 * minimum file size, while the error count and the shown texts carry the stricter checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Driver.h"
#include "GameHooks.h"
#include "app/Runtime.h"
#include "app/Settings.h"
#include "content/Game.h"
#include "content/ui/Hud.h"
#include "content/ui/Views.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/scene/SceneLoader.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/data/DataAds.h"
#include "game/hud/Announcement.h"
#include "game/hud/UINotificationText.h"
#include "game/hud/UIProgressBar.h"

namespace {

struct Size {
    int width, height;
};

/// Every view of the game on the home screen, pictured at the three screen shapes we support.
/// Set HOPYARD_PICTURES to a folder to keep the pictures.
class ViewGalleryTest : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("hopyard-gallery-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        const char* keep = std::getenv("HOPYARD_PICTURES");
        // Without a folder to keep them in, pictures land in the temporary data folder and go away
        // with it in TearDown.
        _pictures = keep ? std::filesystem::path(keep) : _dir;
    }
    void TearDown() override {
        // The driver was built on the runtime, so it goes first. The runtime is then told to quit
        // before it is destroyed, and the folder it was given for its data is removed last. The
        // null check covers a launch that never got as far as making a runtime.
        _driver.reset();
        if (_runtime) _runtime->Quit();
        _runtime.reset();
        std::filesystem::remove_all(_dir);
    }
    void Launch() {
        app::RuntimeOptions options;
        options.dataDir = _dir;
        options.settings = app::LoadSettings(HOPYARD_ASSET_DIR "/settings.json", {});
        options.width = GetParam().width;
        options.height = GetParam().height;
        _runtime = std::make_unique<app::Runtime>(options, content::InstallGame);
        _driver = std::make_unique<playtest::Driver>(*_runtime, 60, 3, playtest::GameProbe());
        // Home being the active scene is not enough, because the loader may still be in its
        // transition, which would cover the first picture. The loader is also tested for null, as
        // it may not exist in the earliest frames.
        ASSERT_TRUE(_driver->RunUntil(40.0, [] {
            auto* loader = LFramework::SceneLoader::Instance();
            return engine::Application::Current().scenes().GetActiveScene().name == "Home" && loader &&
                   !loader->isTransiting();
        }));
        _driver->Run(1.0);
    }
    void Shot(const std::string& name) {
        // The screen size is part of the name, so the runs for different shapes can share one
        // folder: "home" at 1280 by 720 becomes home-1280x720.png.
        const auto file = _pictures / (name + "-" + std::to_string(GetParam().width) + "x" +
                                       std::to_string(GetParam().height) + ".png");
        ASSERT_TRUE(_driver->Execute("shot " + file.string())["ok"]);
        EXPECT_GT(std::filesystem::file_size(file), 10000u) << file;
    }
    // Opening a view takes frames, so the driver runs until the task is done, for at most 2 s. A
    // view that is not ready by then comes back as null, and the result is never read from an
    // unfinished task.
    LFramework::View* Push(const char* key) {
        auto task = LFramework::ViewHelper::PushAsync({key});
        _driver->RunUntil(2.0, [&] { return task.IsDone(); });
        return task.IsDone() ? task.Result() : nullptr;
    }

    std::filesystem::path _dir, _pictures;
    std::unique_ptr<app::Runtime> _runtime;
    std::unique_ptr<playtest::Driver> _driver;
};

TEST_P(ViewGalleryTest, EveryViewOpensAndIsPictured) {
    Launch();
    Shot("home");
    using namespace content::ui::keys;
    // Each key is paired with the seconds its view gets to settle before the picture. The skin
    // unlock gets far longer than the rest.
    const std::pair<const char*, double> views[] = {{kShop, 0.8},         {kSettings, 0.6},   {kRating, 0.6},
                                                    {kAdsBreak, 0.6},     {kResultWin, 0.6},  {kResultLose, 0.6},
                                                    {kResultRevive, 0.6}, {kSkinUnlock, 2.2}, {kAttention, 0.6}};
    for (const auto& [key, settle] : views) {
        LFramework::View* view = Push(key);
        ASSERT_NE(view, nullptr) << key;
        _driver->Run(settle);
        const std::string name(key);
        // Only the part after the first slash names the picture, since a slash would point into a
        // subfolder. A key without one is kept whole, because npos + 1 wraps round to 0.
        Shot(name.substr(name.find('/') + 1));
        // A view may have gone inactive by itself while it settled, and then it must not be closed
        // again. The run that follows leaves time for the closing before the next view is pushed.
        if (view->gameObject().activeInHierarchy()) view->Close();
        _driver->Run(0.6);
    }

    Game::UINotificationText::Push("No ads available at the moment, try again later!");
    _driver->Run(0.5);
    Shot("toast");
    _driver->Run(2.0);

    // The shared HUD pieces on a canvas of their own.
    engine::GameObject& hud = engine::GameObject::CreateUI("Hud");
    hud.Add<engine::Canvas>({});
    auto& bar = content::ui::BuildProgressBar(hud.transform(), 520, {0, -40});
    auto& announcement = content::ui::BuildAnnouncement(hud.transform(), {0, 190});
    auto& countdown = content::ui::BuildCountdown(hud.transform());
    // The new pieces get a few frames on the canvas before they are given anything to show.
    _driver->Run(0.1);
    bar.UpdateProgress(0.4567f, 2);
    announcement.PushMesseage("New record!");
    countdown.Countdown();
    _driver->Run(0.5);
    Shot("hud");
    EXPECT_EQ(_driver->State()["errors"], 0);
}

// A match counts wherever it stands in a text, not only at the beginning.
bool HasTextStarting(const nlohmann::json& texts, const std::string& start) {
    for (const auto& text : texts)
        if (text.get<std::string>().find(start) != std::string::npos) return true;
    return false;
}

TEST_P(ViewGalleryTest, TheDebugMenuOpensOnF1AndItsLinksShowLiveValues) {
    Launch();
    auto& input = engine::AppStore<engine::Input>();
    // Press and release are queued 0.1 s apart, so there are frames in between in which the key is
    // down.
    input.Queue(engine::KeyEvent{engine::Key::F1, true});
    _driver->Run(0.1);
    input.Queue(engine::KeyEvent{engine::Key::F1, false});
    _driver->Run(0.2);
#ifndef HOPYARD_DEVELOPMENT
    // A player's build has no debug pages: the key opens nothing.
    EXPECT_FALSE(_driver->Execute("tap Debug_Ads")["ok"]);
    return;
#endif
    ASSERT_TRUE(_driver->Execute("tap Debug_Ads")["ok"]) << _driver->State().dump();
    _driver->Run(0.2);
    EXPECT_TRUE(HasTextStarting(_driver->State()["texts"], "Interstitial Enabled: ON"));
    // The row was just seen as ON, so one tap must turn it off, and the check reads the stored
    // flag itself rather than the text on the page.
    ASSERT_TRUE(_driver->Execute("tap Interstitial Enabled")["ok"]);
    EXPECT_FALSE(Game::DataAds::interEnabled().value());
    ASSERT_TRUE(_driver->Execute("tap Debug_Tools")["ok"]);
    _driver->Run(0.2);
    Shot("debug-tools");
    ASSERT_TRUE(_driver->Execute("tap Time")["ok"]);
    _driver->Run(0.5);
    // All texts are kept as one string. Half a second later at least one of them must differ,
    // which fails if the page filled in its values only when it opened.
    const std::string before = _driver->State()["texts"].dump();
    EXPECT_TRUE(HasTextStarting(_driver->State()["texts"], "Time scale: 1"));
    _driver->Run(0.5);
    EXPECT_NE(_driver->State()["texts"].dump(), before) << "the values are read again every frame";
    Shot("debug-time");
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewGalleryTest,
                         ::testing::Values(Size{1280, 720}, Size{2400, 1080}, Size{1024, 768}), [](const auto& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are joined with an x, as in 1280x720.
                             return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
