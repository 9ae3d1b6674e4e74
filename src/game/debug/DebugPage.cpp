/*
 * Builds the debug menu's pages as lists of items whose callbacks read or change the running game.
 * A page fills its list once, when `items()` is first called, through its own `Init()`, which uses
 * the `Add` helpers. What stays fixed after that is the labels and their order; the values come
 * from the callbacks at the time they are called. Registered pages are kept in a list in the
 * application's store.
 */
#include "game/debug/DebugPage.h"

#include <thread>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/ads/AdsHelper.h"
#include "game/data/DataAds.h"

namespace Game {

const std::vector<DebugItem>& DebugPage::items() {
    if (!_built) {
        // Set before `Init()` runs, so a call to `items()` from inside `Init()` would return the
        // list so far instead of building it again.
        _built = true;
        Init();
    }
    return _items;
}

void DebugPage::AddSwitch(std::string label, std::function<bool()> get, std::function<void(bool)> set) {
    // The reference is good only until the next item is added, because growing the vector can move
    // its items. It is used up within this call.
    DebugItem& item = _items.emplace_back();
    item.kind = DebugItem::Kind::Switch;
    item.label = std::move(label);
    item.get = std::move(get);
    item.set = std::move(set);
}

// Only `press` is filled in; the other callbacks stay empty, so code that handles an item must
// look at its `kind` before it calls one.
void DebugPage::AddButton(std::string label, std::function<void()> press) {
    DebugItem& item = _items.emplace_back();
    item.kind = DebugItem::Kind::Button;
    item.label = std::move(label);
    item.press = std::move(press);
}

// `live` is stored here and not run, so adding a link costs nothing until its page is read.
void DebugPage::AddLink(std::string label, std::function<std::vector<std::string>()> live) {
    DebugItem& item = _items.emplace_back();
    item.kind = DebugItem::Kind::Link;
    item.label = std::move(label);
    item.live = std::move(live);
}

void DebugPageAds::Init() {
    // The switches read the saved cells each time, so they open in the saved state.
    AddSwitch(
        "Reward Enabled", [] { return DataAds::rewardEnabled().value(); },
        [](bool on) { DataAds::rewardEnabled().SetValue(on); });
    AddSwitch(
        "Interstitial Enabled", [] { return DataAds::interEnabled().value(); },
        [](bool on) { DataAds::interEnabled().SetValue(on); });
    AddSwitch(
        "Banner Enabled", [] { return DataAds::bannerEnabled().value(); },
        [](bool on) { DataAds::bannerEnabled().SetValue(on); });
    // These buttons belong to no place in the game, so they pass `Unset` as the placement.
    AddButton("Show Interstitial", [] { AdsHelper::ShowInterstitial(AdsPlacement::Unset); });
    AddButton("Show Reward", [] { AdsHelper::ShowRewarded(nullptr, AdsPlacement::Unset); });
    AddButton("Show Banner", [] { AdsHelper::ShowBanner(); });
    AddButton("Hide Banner", [] { AdsHelper::HideBanner(); });
}

namespace {

engine::Application& App() { return engine::Application::Current(); }

std::vector<std::string> Performance() {
    const engine::Time& time = App().time();
    // Unscaled, so that slow motion or a time scale of 0 does not distort the frame figures.
    const float dt = time.unscaledDeltaTime();
    // A frame of 0.02 s reads 20.00 ms and 50 FPS. A delta of 0 reads 0 FPS instead of dividing by
    // zero.
    return {fmt::format("Frame: {:.2f} ms", dt * 1000.0f), fmt::format("FPS: {:.0f}", dt > 0 ? 1.0f / dt : 0.0f),
            fmt::format("Target FPS: {}", App().targetFrameRate()),
            fmt::format("Objects: {}", App().world().objectCount())};
}

// Shows the number of errors only, not their text.
std::vector<std::string> Console() { return {fmt::format("Errors so far: {}", engine::Log::errorCount())}; }

std::vector<std::string> TimePage() {
    const engine::Time& time = App().time();
    return {fmt::format("Time: {:.2f} s", time.time()),
            fmt::format("Unscaled: {:.2f} s", time.unscaledTime()),
            fmt::format("Real: {:.2f} s", time.realtimeSinceStartup()),
            fmt::format("Time scale: {}", time.timeScale()),
            fmt::format("Frame: {}", time.frameCount()),
            fmt::format("Fixed step: {} s", time.fixedDeltaTime())};
}

}  // namespace

void DebugPageTools::Init() {
    // The function itself is handed over, without a call, so its lines are made anew at each read.
    AddLink("Performance", Performance);
    AddLink("Console", Console);
    AddLink("System Info", [] {
        // The standard library may report 0 cores when it cannot tell the number.
        return std::vector<std::string>{fmt::format("Cores: {}", std::thread::hardware_concurrency()),
                                        fmt::format("Data folder: {}", App().dataDir().string())};
    });
    AddLink("Time", TimePage);
    AddLink("Application", [] {
        return std::vector<std::string>{fmt::format("Paused: {}", App().paused()),
                                        fmt::format("Focused: {}", App().focused()),
                                        fmt::format("Scene: {}", App().world().activeScene().name)};
    });
    AddLink("Screen", [] {
        // Looked up inside the callback, so the page follows the current window size and safe area
        // rather than those at the time it was built.
        const auto& input = engine::AppStore<engine::Input>();
        const auto size = input.windowSize();
        const auto safe = input.safeArea();
        return std::vector<std::string>{
            fmt::format("Window: {} x {}", size.x, size.y),
            fmt::format("Safe area: {} {} {} x {}", safe.x, safe.y, safe.width, safe.height)};
    });
    AddLink("Quality Settings", [] {
        // Only the frame rate is read here; the sync line is fixed text and would not follow a
        // change in the renderer.
        return std::vector<std::string>{fmt::format("Target FPS: {}", App().targetFrameRate()), "Vertical sync: off"};
    });
    AddLink("Input", [] {
        const auto& input = engine::AppStore<engine::Input>();
        return std::vector<std::string>{fmt::format("Fingers down: {}", input.fingers().size())};
    });
    AddLink("Physics", [] {
        return std::vector<std::string>{fmt::format("Step: {} s", App().time().fixedDeltaTime()),
                                        fmt::format("Steps due: {}", App().time().StepsDue())};
    });
    AddLink("Physics 2D", [] { return std::vector<std::string>{"No 2D physics in this game"}; });
    AddLink("Graphics", [] {
        const auto size = engine::AppStore<engine::Input>().windowSize();
        return std::vector<std::string>{"Renderer: OpenGL ES 3 forward",
                                        fmt::format("Drawn at {} x {}", size.x, size.y)};
    });
}

namespace {
// Its type is what picks this list out of the application's store, and being local to this file it
// can be reached only through `DebugPages`.
struct PageList {
    std::vector<std::shared_ptr<DebugPage>> pages;
};
}  // namespace

void DebugPages::Register(std::shared_ptr<DebugPage> page) {
    // The list shares ownership, so a page lives on after the caller lets go of it. There is no
    // check for duplicates: a page registered twice is listed twice.
    engine::AppStore<PageList>().pages.push_back(std::move(page));
}

// This is the live list and not a copy, so registering a page while looping over it can invalidate
// the loop's iterators.
const std::vector<std::shared_ptr<DebugPage>>& DebugPages::all() { return engine::AppStore<PageList>().pages; }

}  // namespace Game
