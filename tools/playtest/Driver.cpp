/*
 * Turns command lines into player input, advances the game and answers in JSON. Execute parses a
 * line and calls gestures such as Touch, Tap and Stick, which queue input events for the game to
 * take up when a frame runs. Run, RunUntil and the gestures that need time in between all go
 * through Frame, which checks for a stop signal and waits for the network before the runtime moves
 * on. State builds the report for a command carried out here, while a failure holds only ok and
 * error. Autopilots and openers are handed the same driver and use its public methods.
 */
#include "Driver.h"

#include "StopSignals.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <sstream>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"

namespace playtest {
namespace {

// Finger ids the driver uses for its own gestures, clear of the test's `touch` ids.
constexpr int kTapFinger = 1000;
// Separate from the tap finger, so a button can be tapped while the stick stays held.
constexpr int kStickFinger = 1001;
constexpr double kMaxNetworkWait = 2.0;  // real seconds a frame waits for requests in flight

std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The whole word must be a number: "1.5" is read, "1.5s" is refused because the parse stops before
// the end.
bool ParseNumber(const std::string& text, double& out) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

nlohmann::json Fail(std::string message) {
    nlohmann::json answer;
    answer["ok"] = false;
    answer["error"] = std::move(message);
    return answer;
}

// A probe no one filled is an empty function, and calling it would throw; it reads as null
// instead.
nlohmann::json OrNull(const std::function<nlohmann::json()>& read) { return read ? read() : nlohmann::json(); }

/// Thrown from the frame loop when a stop signal came: it unwinds whatever command is running, at
/// any depth of autopilot, up to `Execute`. Not a `std::exception`, so no one takes it for a failure.
struct Stopped {
    int signal;
};

// Zero means that no signal has come.
void ThrowIfStopped() {
    if (const int signal = StopSignals::signal()) throw Stopped{signal};
}

}  // namespace

// The frame length is fixed here, so fps must be positive: 60 gives steps of 1/60 s. The seed
// feeds only the draws that Monkey makes.
Driver::Driver(app::Runtime& runtime, int fps, std::uint64_t seed, Probe probe)
    : _runtime(runtime), _probe(std::move(probe)), _random(seed ^ 0x5eedu), _frame(1.0 / fps) {}

void Driver::WaitForNetwork() {
    // Requests in flight finish before virtual time moves on, so a run repeats; a slow server gets
    // two real seconds at most, after which time goes on without it.
    auto& http = engine::AppStore<engine::HttpClient>();
    // The wait is a budget across frames, reset only when a frame finds nothing in flight. A
    // request that hangs therefore costs its two seconds once, not again on each frame.
    if (http.inFlight() == 0) {
        _networkWaited = 0;
        return;
    }
    // Measured on the real clock, since virtual time stands still during this wait.
    auto last = std::chrono::steady_clock::now();
    while (http.inFlight() > 0 && _networkWaited < kMaxNetworkWait) {
        // Checked on each turn too, so a stop signal need not sit out the whole network wait.
        ThrowIfStopped();
        http.Pump(10);
        const auto now = std::chrono::steady_clock::now();
        _networkWaited += std::chrono::duration<double>(now - last).count();
        last = now;
    }
}

void Driver::Frame() {
    ThrowIfStopped();
    WaitForNetwork();
    // With a hook set, the game advances only when the hook calls the function it is given.
    if (_frameHook) {
        _frameHook([this] { _runtime.Frame(_frame); });
    } else {
        _runtime.Frame(_frame);
    }
}

void Driver::Run(double seconds) {
    if (seconds <= 0) return;
    // Rounds to the nearest whole frame: at 60 fps, 0.3 s is 18 frames, while 0.001 s would round
    // to 0 and is raised to 1.
    const int frames = std::max(1, static_cast<int>(seconds / _frame + 0.5));
    for (int i = 0; i < frames && !_runtime.application().quitting(); ++i) Frame();
}

// The condition is tested before each frame and once more after the last, so it can hold even with
// a time of zero. Quitting ends the wait with false.
bool Driver::RunUntil(double seconds, const std::function<bool()>& done) {
    for (double t = 0; t < seconds; t += _frame) {
        if (done()) return true;
        if (_runtime.application().quitting()) return false;
        Frame();
    }
    return done();
}

void Driver::Touch(int id, float x, float y) {
    auto& input = engine::AppStore<engine::Input>();
    // A finger the input already knows moves; an unknown one goes down first. One call thus serves
    // both to start a gesture and to continue it.
    const bool down = input.FindFinger(id) != nullptr;
    input.Queue(
        engine::FingerEvent{down ? engine::FingerEvent::Phase::Move : engine::FingerEvent::Phase::Down, id, {x, y}});
}

void Driver::Lift(int id) {
    auto& input = engine::AppStore<engine::Input>();
    const engine::Finger* finger = input.FindFinger(id);
    // An unknown finger is lifted at the origin.
    const engine::Vector2 at = finger ? finger->position : engine::Vector2(0.0f);
    input.Queue(engine::FingerEvent{engine::FingerEvent::Phase::Up, id, at});
}

// Matches the name or caption exactly and takes the first reachable button that fits. Press and
// release get a frame each, so the game sees them apart; without a match no frame is run.
bool Driver::Tap(std::string_view nameOrCaption) {
    for (const auto& button : engine::UiSystem::Get().ReachableButtons()) {
        if (button.name != nameOrCaption && button.caption != nameOrCaption) continue;
        Touch(kTapFinger, button.position.x, button.position.y);
        Frame();
        Lift(kTapFinger);
        Frame();
        return true;
    }
    return false;
}

void Driver::Stick(float x, float y) {
    auto* stick = engine::World::current->FindObjectOfType<engine::Joystick>();
    // Letting go comes before the joystick check, so a held finger can still be lifted after the
    // joystick has left the screen. The lift is only queued and takes effect with the next frame.
    if (x == 0 && y == 0) {
        if (_stickHeld) Lift(kStickFinger);
        _stickHeld = false;
        return;
    }
    if (stick == nullptr) throw std::runtime_error("there is no joystick on screen");
    auto& ui = engine::UiSystem::Get();
    const engine::Vector2 centre = stick->screenCentre();
    // A new hold presses at the centre and gets a frame of its own, so that the deflection below
    // follows as a drag from there.
    if (!_stickHeld) {
        const engine::Vector2 at = ui.ToFraction(centre);
        Touch(kStickFinger, at.x, at.y);
        Frame();
        _stickHeld = true;
    }
    // The deflection is a share of the joystick's range: x = 0.5 and y = 0 puts the finger half
    // the range along x from the centre.
    const engine::Vector2 to = ui.ToFraction(centre + engine::Vector2(x, y) * stick->screenRange());
    Touch(kStickFinger, to.x, to.y);
}

void Driver::Back() {
    auto& input = engine::AppStore<engine::Input>();
    input.Queue(engine::KeyEvent{engine::Key::Escape, true});
    Frame();
    // Only queued: the key is released when the next frame runs.
    input.Queue(engine::KeyEvent{engine::Key::Escape, false});
}

// Random play from the seeded generator. A draw below 45 taps a button, below 75 drags a finger,
// below 85 presses back and below 90 pauses for one frame; a higher one just lets time pass.
nlohmann::json Driver::Monkey(double seconds) {
    const double end = engine::GetTime().unscaledTime() + seconds;
    auto& app = _runtime.application();
    while (engine::GetTime().unscaledTime() < end && !app.quitting()) {
        const int action = _random.Range(0, 100);
        if (action < 45) {
            const auto buttons = engine::UiSystem::Get().ReachableButtons();
            // Tap looks the name up again, so among buttons that share a name the first is
            // pressed, whichever was drawn.
            if (!buttons.empty())
                Tap(buttons[static_cast<std::size_t>(_random.Range(0, static_cast<int>(buttons.size())))].name);
        } else if (action < 75) {
            // These low ids keep clear of the driver's own tap and stick fingers.
            const int finger = _random.Range(0, 3);
            Touch(finger, _random.value(), _random.value());
            for (int i = 0, steps = _random.Range(1, 20); i < steps; ++i) {
                Touch(finger, _random.value(), _random.value());
                Frame();
            }
            Lift(finger);
        } else if (action < 85) {
            Back();
        } else if (action < 90) {
            app.SetPaused(true);
            Frame();
            app.SetPaused(false);
        }
        // Runs after every kind of action, so the clock the loop waits on moves even when nothing
        // was tapped.
        Run(_random.Range(0.05f, 0.5f));
    }
    return State();
}

nlohmann::json Driver::State() {
    auto& app = _runtime.application();
    nlohmann::json state;
    state["ok"] = true;
    state["time"] = engine::GetTime().unscaledTime();
    state["scene"] = app.world().activeScene().name;
    state["timeScale"] = engine::GetTime().timeScale();
    // Missing views and avatars become empty arrays, so a reader can go through them without a
    // null check; the other probes stay null.
    nlohmann::json views = OrNull(_probe.views);
    state["views"] = views.is_null() ? nlohmann::json::array() : views;
    state["texts"] = engine::UiSystem::Get().ActiveTexts();
    nlohmann::json buttons = nlohmann::json::array();
    for (const auto& b : engine::UiSystem::Get().ReachableButtons())
        buttons.push_back({{"name", b.name}, {"caption", b.caption}, {"x", b.position.x}, {"y", b.position.y}});
    state["buttons"] = std::move(buttons);
    state["player"] = OrNull(_probe.player);
    nlohmann::json avatars = OrNull(_probe.avatars);
    state["avatars"] = avatars.is_null() ? nlohmann::json::array() : avatars;
    state["result"] = OrNull(_probe.result);
    state["ad"] = OrNull(_probe.ad);
    state["adBreak"] = OrNull(_probe.adBreak);
    state["objects"] = app.world().objectCount();
    state["errors"] = engine::Log::errorCount();
    return state;
}

nlohmann::json Driver::Execute(std::string_view line) {
    const auto words = Split(line);
    if (words.empty()) return Fail("empty command");
    const std::string& verb = words[0];
    // Also false when the word is missing. A failed parse or a wrong word count makes the branch's
    // condition fail, and the line ends up at "cannot read".
    auto number = [&](std::size_t i, double& out) { return i < words.size() && ParseNumber(words[i], out); };
    try {
        double a = 0, b = 0, c = 0;
        if (verb == "wait" && words.size() == 2 && number(1, a) && a >= 0) {
            Run(a);
        } else if (verb == "tap" && words.size() >= 2) {
            const std::string name(line.substr(line.find(words[1])));
            if (!Tap(name)) return Fail(fmt::format("no reachable button is named or captioned '{}'", name));
        } else if (verb == "touch" && words.size() == 4 && number(1, a) && number(2, b) && number(3, c)) {
            // Queues the event without running a frame, so a later command such as wait has to
            // carry it into the game.
            Touch(static_cast<int>(a), static_cast<float>(b), static_cast<float>(c));
        } else if (verb == "lift" && words.size() == 2 && number(1, a)) {
            Lift(static_cast<int>(a));
        } else if (verb == "stick" && words.size() == 3 && number(1, a) && number(2, b)) {
            // Out-of-range values are pulled in, not refused: "stick 2 0" acts as "stick 1 0".
            Stick(static_cast<float>(std::clamp(a, -1.0, 1.0)), static_cast<float>(std::clamp(b, -1.0, 1.0)));
        } else if (verb == "back" && words.size() == 1) {
            Back();
        } else if (verb == "pause" && words.size() == 1) {
            _runtime.application().SetPaused(true);
        } else if (verb == "resume" && words.size() == 1) {
            _runtime.application().SetPaused(false);
        } else if (verb == "shot" && words.size() == 2) {
            engine::AppStore<engine::RenderSystem>().Screenshot(words[1]);
        } else if (verb == "monkey" && words.size() == 2 && number(1, a) && a >= 0) {
            return Monkey(a);
        } else if (verb == "open" && words.size() == 2) {
            if (!_opener) return Fail("there is no home screen to open a mini-game from");
            return _opener(*this, words[1]);
        } else if (verb == "play" && words.size() == 2 && number(1, a) && a >= 0) {
            if (!_autopilot) return Fail("there is no autopilot for this scene");
            // The autopilot's own answer is passed on, in place of the State call below.
            return _autopilot(*this, a);
        } else {
            return Fail(fmt::format("cannot read '{}'", line));
        }
    } catch (const Stopped& stop) {
        // The game quits as it does when its window is closed: what was reached is saved.
        _runtime.Quit();
        return Fail(fmt::format("stopped by {}", stop.signal == SIGINT ? "SIGINT" : "SIGTERM"));
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    return State();
}

}  // namespace playtest
