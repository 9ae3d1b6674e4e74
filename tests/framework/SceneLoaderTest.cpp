#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/content/LoadingScreen.h"
#include "framework/core/LFactory.h"
#include "framework/scene/SceneLoader.h"
#include "support/EngineFixture.h"

using namespace LFramework;

namespace {

class SceneLoaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BuildScenes();
    }

    void BuildScenes() {
        app().scenes().AddToBuild("Home", [this] { ++builds["Home"]; });
        app().scenes().AddToBuild("Level", [this] { ++builds["Level"]; });
        app().scenes().LoadScene("Home");
        builds.clear();
    }

    /// A loading screen of the given timings that records what it reports; `wire` adds listeners.
    void UseScreen(SceneLoader::Fields fields, std::function<void(SceneLoader&)> wire = {}) {
        app().assets().RegisterTemplate("Screen", [this, fields, wire](engine::GameObject& root) {
            auto& loader = root.Add<SceneLoader>(fields);
            loader.onLoadProgress().Add([this](float p) { progress.push_back(p); });
            loader.onFadeOutEnd().Add([this] { ended = true; });
            if (wire) wire(loader);
        });
        app().assets().Register(LFactory::path(), [this] {
            return std::make_unique<LFactory>(
                LFactory::Fields{._sceneLoaderPrefab = app().assets().Load<engine::Template>("Screen")});
        });
    }

    double RunUntilEnded() {
        double t = 0;
        while (!ended && t < 10) {
            Frames(1);
            t += 1.0 / 60.0;
        }
        return t;
    }

    std::map<std::string, int> builds;
    std::vector<float> progress;
    bool ended = false;
};

TEST_F(SceneLoaderTest, SecondRequestInTheSameFrameIsDropped) {
    UseScreen({._fadeInDuration = 0.1f, ._fadeOutDuration = 0.1f, ._loadMinDuration = 0.1f});
    SceneLoaderHelper::Load("Level");
    SceneLoaderHelper::Load(0);
    RunUntilEnded();
    EXPECT_EQ(builds, (std::map<std::string, int>{{"Level", 1}}));
    EXPECT_EQ(app().world().activeScene().name, "Level");
    EXPECT_FALSE(SceneLoader::Instance()->isTransiting());
}

TEST_F(SceneLoaderTest, NoMinimumJumpsToFullAfterTheLoad) {
    UseScreen({._fadeInDuration = 0.1f, ._fadeOutDuration = 0.1f, ._loadMinDuration = 0.0f});
    SceneLoaderHelper::Load("Level");
    RunUntilEnded();
    // 0, then 0.7 x the load's 0.9 while held back, then full.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.7f * 0.9f, 1.0f}));
}

TEST_F(SceneLoaderTest, MinimumDurationFillsTheRestFrameByFrameAtTimeScaleZero) {
    app().time().SetTimeScale(0.0f);
    UseScreen({._fadeInDuration = 0.3f, ._fadeOutDuration = 0.3f, ._loadMinDuration = 2.0f});
    SceneLoaderHelper::Reload();
    const double total = RunUntilEnded();
    EXPECT_EQ(builds, (std::map<std::string, int>{{"Home", 1}}));
    EXPECT_NEAR(total, 0.3 + 2.0 + 0.3, 0.06);  // the paused game does not hold the screen
    ASSERT_GT(progress.size(), 100u);           // one report a frame over the minimum
    // Rising throughout; the loop's last report may pass 1 by under a frame's share before the final 1.
    for (std::size_t i = 1; i + 1 < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_LT(progress[progress.size() - 2], 1.0f + 0.3f / 60.0f / 2.0f + 1e-4f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_NEAR(progress[progress.size() / 2], 0.85f, 0.05f);  // half the minimum: half the rest
}

TEST_F(SceneLoaderTest, FrameworkScreenFadesOverTheSceneAndFillsItsBar) {
    RegisterFrameworkContent(app().assets());
    SceneLoaderHelper::Load("Level");
    auto* screen = SceneLoader::Instance();
    ASSERT_NE(screen, nullptr);
    auto* group = screen->gameObject().Get<engine::CanvasGroup>();
    Run(screen->fadeInDuration() + 0.05);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-3f);
    Run(0.8);
    auto* fill = screen->transform().Find("BarTrack/BarFill")->gameObject().Get<engine::Image>();
    const float midway = fill->fillAmount();
    EXPECT_GT(midway, 0.7f);
    EXPECT_LT(midway, 1.0f);
    Run(1.5);
    EXPECT_FALSE(screen->gameObject().activeSelf());  // cleared and switched off
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(screen->transform().Find("Percent")->gameObject().Get<engine::Text>()->text(), "100%");
    EXPECT_EQ(app().world().activeScene().name, "Level");
    // Made once per run: a second change reuses it.
    SceneLoaderHelper::Load("Home");
    EXPECT_EQ(app().world().FindObjectsOfType<SceneLoader>(true).size(), 1u);
}

TEST_F(SceneLoaderTest, UnknownSceneStartsNoTransition) {
    UseScreen({});
    SceneLoaderHelper::Load("Nowhere");
    EXPECT_FALSE(SceneLoader::Instance()->isTransiting());
    EXPECT_TRUE(progress.empty());
}

// A listener that fails before the load is let through ends that transition; the held-back load
// must not stay in the way of every later scene change.
TEST_F(SceneLoaderTest, FailingListenerBeforeTheLoadLeavesLaterChangesWorking) {
    using Fail = std::function<void()>;
    const std::vector<std::pair<std::string, std::function<void(SceneLoader&, Fail)>>> hooks{
        {"progress 0", [](SceneLoader& l, Fail f) { l.onLoadProgress().Add([f](float) { f(); }); }},
        {"fade-in start", [](SceneLoader& l, Fail f) { l.onFadeInStart().Add(f); }},
        {"fade-in end", [](SceneLoader& l, Fail f) { l.onFadeInEnd().Add(f); }},
    };
    for (const auto& [name, hook] : hooks) {
        SCOPED_TRACE(name);
        Relaunch();
        BuildScenes();
        ended = false;
        auto failOnce = std::make_shared<bool>(true);
        UseScreen({._fadeInDuration = 0.1f, ._fadeOutDuration = 0.1f, ._loadMinDuration = 0.1f},
                  [hook, failOnce](SceneLoader& loader) {
                      hook(loader, [failOnce] {
                          if (!*failOnce) return;
                          *failOnce = false;
                          throw std::runtime_error("listener failed");
                      });
                  });
        const int errorsBefore = engine::Log::errorCount();
        SceneLoaderHelper::Load("Level");
        Run(1.0);
        EXPECT_GT(engine::Log::errorCount(), errorsBefore);  // the failure is told
        EXPECT_FALSE(SceneLoader::Instance()->isTransiting());
        EXPECT_EQ(app().world().activeScene().name, "Home");  // that transition ended, and its load with it

        SceneLoaderHelper::Load("Level");
        RunUntilEnded();
        EXPECT_TRUE(ended);
        EXPECT_EQ(builds, (std::map<std::string, int>{{"Level", 1}}));
        EXPECT_EQ(app().world().activeScene().name, "Level");
    }
}

// A loading screen destroyed in the middle of its fade ends its transition without touching what
// it was, and drops its held-back load with it.
TEST_F(SceneLoaderTest, LoaderDestroyedMidTransitionEndsItQuietly) {
    UseScreen({._fadeInDuration = 0.5f, ._fadeOutDuration = 0.1f, ._loadMinDuration = 0.1f});
    SceneLoaderHelper::Load("Level");
    Frames(2);
    engine::Destroy(SceneLoader::Instance()->gameObject());
    Run(1.0);
    EXPECT_EQ(SceneLoader::Instance(), nullptr);
    EXPECT_EQ(app().world().activeScene().name, "Home");
    // Nothing waits behind the dropped load.
    ASSERT_TRUE(app().scenes().LoadSceneAsync("Level"));
    Frames(3);
    EXPECT_EQ(app().world().activeScene().name, "Level");
}

TEST_F(SceneLoaderTest, MissingFactoryIsLookedForAgain) {
    EXPECT_EQ(LFactory::instance(), nullptr);
    EXPECT_EQ(LFactory::instance(), nullptr);
    RegisterFrameworkContent(app().assets());
    ASSERT_NE(LFactory::instance(), nullptr);
    EXPECT_NE(LFactory::sceneLoaderPrefab(), nullptr);
}

}  // namespace
