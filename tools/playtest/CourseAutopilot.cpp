#include "CourseAutopilot.h"

#include "Autopilots.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Driver.h"
#include "content/obby/CourseRoute.h"
#include "content/world/Layers.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/character/Character.h"
#include "game/character/CharacterScale.h"
#include "game/data/GameConstants.h"
#include "game/player/Player.h"
#include "game/player/PlayerGUIScale.h"
#include "game/skins/FactoryCharacter.h"
#include "minigames/easy_obby/EasyObby.h"
#include "minigames/grow_obby/GrowObby.h"

namespace playtest {
namespace {

using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;
constexpr float kArrive = 0.6f;      // metres on the ground plane that count as there
constexpr float kRideArrive = 1.2f;  // metres from a mover's far end that count as carried there
constexpr float kRideRest = 2.0f;    // the same, once the mover has stopped there
constexpr float kRest = 0.1f;        // metres a second: standing still
constexpr float kTeleport = 4.0f;    // metres in one frame: a teleporter took us
constexpr float kHopWithin = 1.3f;   // a sweeper's arm this close: jump it now
constexpr float kClearOf = 0.9f;     // a piston this far off the leg has left it

Game::Character* Avatar() {
    // Looked for, never made: asking the singleton would build an empty player while none is up.
    Game::Player* player = engine::World::current ? engine::World::current->FindObjectOfType<Game::Player>() : nullptr;
    return player ? player->character() : nullptr;
}

/// The pad the course will revive the player at: where the current stage starts.
std::optional<int> CurrentPad(const Game::Character& avatar) {
    if (auto* easy = avatar.gameObject().Get<Game::EasyObby_Character>(); easy && easy->checkpointCurrent())
        return easy->checkpointCurrent()->index();
    if (auto* grow = avatar.gameObject().Get<Game::GrowObby_Character>(); grow && grow->checkpointCurrent())
        return grow->checkpointCurrent()->index();
    return std::nullopt;
}

const content::obby::CourseRoute* Route() {
    return engine::World::current ? engine::World::current->FindObjectOfType<content::obby::CourseRoute>() : nullptr;
}

bool Reachable(const std::string& name) {
    for (const auto& button : engine::UiSystem::Get().ReachableButtons())
        if (button.name == name) return true;
    return false;
}

/// The top view, when it is not a course HUD: something to close before playing on.
std::string BlockingView(const nlohmann::json& views) {
    if (views.empty()) return "";
    const std::string top = views.back().get<std::string>();
    return top == "EasyObby_GUI" || top == "GrowObby_GUI" ? "" : top;
}

float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// The avatar's up: world up, but for a small world's curve.
Vector3 UpOf(const Game::Character& avatar) {
    return avatar.motor() ? avatar.motor()->characterUp() : Vector3(0, 1, 0);
}

/// How far `to` lies from `at` in the avatar's ground plane: on the level, the distance across the
/// ground; on a small world, along its surface near by.
float Planar(const Game::Character& avatar, const Vector3& at, const Vector3& to) {
    return engine::Magnitude(engine::ProjectOnPlane(to - at, UpOf(avatar)));
}

/// Ground on a solid layer under `at` (a mover that has come round), within a couple of metres.
bool GroundUnder(const Vector3& at) {
    return engine::Physics::Raycast(at + Vector3(0, 1.5f, 0), {0, -1, 0}, 3.0f, content::layers::kSolidMask,
                                    engine::QueryTriggerInteraction::Ignore);
}

/// Something deadly (a sweeper's arm) within `radius` of the avatar's shins.
bool DeadlyNear(const Vector3& at, float radius) {
    for (const engine::Collider* collider : engine::Physics::OverlapSphere(
             at + Vector3(0, 0.4f, 0), radius, content::layers::kSolidMask, engine::QueryTriggerInteraction::Ignore))
        if (collider->gameObject().tag() == Game::GameConstants::tagKill) return true;
    return false;
}

/// Something deadly lies across the leg from `from` to `to`, within a body's reach of it.
bool LegBlocked(const Vector3& from, const Vector3& to) {
    const float length = Flat(from, to);
    const int samples = std::max(2, static_cast<int>(length / 0.5f) + 1);
    for (int i = 0; i < samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples - 1);
        if (DeadlyNear(from + (to - from) * t, kClearOf)) return true;
    }
    return false;
}

/// Follows one stage's steps; starts over whenever the stage or the avatar's life changes.
class Pilot {
public:
    explicit Pilot(Driver& driver) : _driver(driver) {}

    void Frame(Game::Character& avatar, const content::obby::CourseRoute& route) {
        const Vector3 at = avatar.transform().position();
        const int pad = CurrentPad(avatar).value_or(0);
        if (pad != _pad || _lives != _revives) Restart(pad);
        const float moved = _last ? engine::Magnitude(at - *_last) : 0.0f;
        if (moved > kTeleport) Advance(at);
        _last = at;
        const auto& stages = route.stages();
        if (stages.empty() || pad >= static_cast<int>(stages.size())) return Hold();
        const auto& stage = stages[static_cast<std::size_t>(pad)];
        if (_step >= stage.steps.size()) return Steer(avatar, at, stage.exit, false, 0.0f);
        const content::RouteStep& step = stage.steps[_step];
        if (_waited < step.wait) {
            _waited += static_cast<float>(kFrame);
            return Hold();
        }
        if (step.size > 0.0f && !SizeIs(avatar, step.size)) return Resize(avatar, step.size);
        if (step.ride) {
            // A rider slides back a little as the mover sets off: near the end and at rest is there.
            const bool resting = moved < kRest * static_cast<float>(kFrame);
            if (engine::Magnitude(at - step.to) < (resting ? kRideRest : kRideArrive)) return Advance(at);
            return Hold();
        }
        if (step.clear && !_cleared) {
            // Go just after the hazard has crossed the way and left it: the longest time until it
            // comes back.
            const Vector3 from = _step == 0 ? stage.entry : stage.steps[_step - 1].to;
            const bool blocked = LegBlocked(from, step.to);
            _seenBlocked = _seenBlocked || blocked;
            if (blocked || !_seenBlocked) return Hold();
            _cleared = true;
        }
        if (step.board && !_boarding) {
            if (!GroundUnder(step.to)) return Hold();
            _boarding = true;
        }
        if (Planar(avatar, at, step.to) < kArrive && Grounded(avatar)) return Advance(at);
        if (step.hop && Grounded(avatar) && DeadlyNear(at, kHopWithin)) _driver.Tap("Action");
        // The jump comes at its authored place on the leg, wherever this leg was started from.
        const Vector3 from = _step == 0 ? stage.entry : stage.steps[_step - 1].to;
        Steer(avatar, at, step.to, step.jump, (1.0f - step.jumpAt) * Flat(from, step.to));
    }

    void CountRevive() { ++_revives; }
    /// Taking over again after a pause: wherever the avatar has got to since is not a teleporter.
    void Resume() { _last.reset(); }

private:
    void Restart(int pad) {
        _last.reset();  // a revive is not a teleporter
        _pad = pad;
        _lives = _revives;
        _step = 0;
        Begin();
    }
    void Advance(const Vector3&) {
        ++_step;
        Begin();
    }
    void Begin() {
        _jumped = false;
        _waited = 0.0f;
        _boarding = false;
        _resized = false;
        _seenBlocked = false;
        _cleared = false;
    }
    void Hold() { _driver.Stick(0, 0); }

    static bool SizeIs(Game::Character& avatar, float size) {
        return avatar.scale() == nullptr || std::abs(avatar.scale()->scaleCurrent() - size) < 0.05f;
    }

    /// Slides the size slider's knob to `size` with a finger, then stands while the avatar grows.
    void Resize(Game::Character& avatar, float size) {
        Hold();
        Game::Player* player = Game::Player::HasInstance() ? Game::Player::Instance() : nullptr;
        if (_resized || player == nullptr || player->guiScale() == nullptr) return;
        engine::Slider* slider = player->guiScale()->slider();
        auto* rect = slider ? dynamic_cast<engine::RectTransform*>(&slider->transform()) : nullptr;
        if (rect == nullptr || avatar.scale() == nullptr) return;
        const engine::Rect area = rect->worldRect();
        const auto point = [&](float value) {
            const float low = Game::FactoryCharacter::scaleMin();
            const float f = (value - low) / (Game::FactoryCharacter::scaleMax() - low);
            return engine::UiSystem::Get().ToFraction({area.center().x, area.y + f * area.height});
        };
        constexpr int kFinger = 1003;
        const Game::CharacterScale* scale = avatar.scale();
        const engine::Vector2 from = point(scale ? scale->scaleCurrent() : 1.0f);
        const engine::Vector2 to = point(size);
        for (int i = 0; i <= 6; ++i) {
            const engine::Vector2 at = from + (to - from) * (static_cast<float>(i) / 6.0f);
            _driver.Touch(kFinger, at.x, at.y);
            _driver.Run(kFrame);
        }
        _driver.Lift(kFinger);
        _resized = true;
    }

    static bool Grounded(Game::Character& avatar) {
        return avatar.motor() && avatar.motor()->groundingStatus().isStableOnGround;
    }

    /// Deflects the stick towards `to` as the camera sees it; taps jump once `jumpWithin` of it.
    /// Both are seen in the avatar's ground plane, as the controls read the stick.
    void Steer(Game::Character& avatar, const Vector3& at, const Vector3& to, bool jump, float jumpWithin) {
        const engine::Camera* camera = engine::Camera::main();
        const Vector3 up = UpOf(avatar);
        Vector3 forward = engine::ProjectOnPlane(camera ? camera->transform().forward() : Vector3(0, 0, 1), up);
        if (engine::SqrMagnitude(forward) <= 1e-6f && camera)
            forward = engine::ProjectOnPlane(camera->transform().up(), up);
        forward = engine::SqrMagnitude(forward) > 1e-6f ? engine::Normalize(forward) : Vector3(0, 0, 1);
        const Vector3 right = engine::Cross(up, forward);
        Vector3 want = engine::ProjectOnPlane(to - at, up);
        const float distance = engine::Magnitude(want);
        if (distance < 1e-4f) return Hold();
        want /= distance;
        // Ease off near a small target, so that the avatar stops on it rather than beyond it.
        const float push = Grounded(avatar) ? std::clamp(distance / 1.2f, 0.35f, 1.0f) : 1.0f;
        _driver.Stick(engine::Dot(want, right) * push, engine::Dot(want, forward) * push);
        if (!jump || _jumped || !Grounded(avatar)) return;
        if (Planar(avatar, at, to) <= jumpWithin) {
            _jumped = true;
            _driver.Tap("Action");
        }
    }

    Driver& _driver;
    int _pad = -1;
    int _lives = 0;
    int _revives = 0;
    std::size_t _step = 0;
    std::optional<Vector3> _last;
    bool _jumped = false;
    bool _boarding = false;
    bool _resized = false;
    bool _seenBlocked = false;
    bool _cleared = false;
    float _waited = 0.0f;
};

/// Closes an ad or a view in the way, as a player would; true when it had something to do.
bool ClearTheWay(Driver& driver, const nlohmann::json& state) {
    if (WaitOutAdBreak(driver)) return true;
    if (!state["ad"].is_null()) {
        driver.Stick(0, 0);
        if (Reachable("CloseAd")) driver.Tap("CloseAd");
        driver.Run(kFrame);
        return true;
    }
    const std::string view = BlockingView(state["views"]);
    if (view.empty()) return false;
    driver.Stick(0, 0);
    // The death view's way on is "Continue" (Cancel), offers have a close button, the rating
    // prompt asks later, a word of praise goes on; whatever else, the back key. A result view never
    // gets here: a win ends the run first.
    if (!driver.Tap("Cancel") && !driver.Tap("Close") && !driver.Tap("RateBad") && !driver.Tap("Continue"))
        driver.Back();
    driver.Run(0.3);
    return true;
}

/// Where the pilot is in the course, kept between one `play` and the next: starting the stage's
/// steps over half-way across a small world turns the avatar back to the pole it came from.
struct CourseProgress {
    engine::Ref<const content::obby::CourseRoute> route;  // the course scene it belongs to
    const Driver* driver = nullptr;
    std::optional<Pilot> pilot;
    bool wasDown = false;
};

Pilot& PilotFor(Driver& driver, const content::obby::CourseRoute* route) {
    auto& progress = engine::AppStore<CourseProgress>();
    if (!progress.pilot || progress.driver != &driver || progress.route.Get() != route) {
        progress.pilot.emplace(driver);
        progress.driver = &driver;
        progress.route = route;
        progress.wasDown = false;
    }
    progress.pilot->Resume();
    return *progress.pilot;
}

}  // namespace

std::optional<int> CoursePad(const Game::Character& avatar) { return CurrentPad(avatar); }

nlohmann::json PlayCourse(Driver& driver, double seconds) {
    Pilot& pilot = PilotFor(driver, Route());
    bool& wasDown = engine::AppStore<CourseProgress>().wasDown;
    const double end = engine::GetTime().unscaledTime() + seconds;
    while (engine::GetTime().unscaledTime() < end) {
        const nlohmann::json state = driver.State();
        if (state["result"] == "win") break;
        if (ClearTheWay(driver, state)) continue;
        Game::Character* avatar = Avatar();
        const content::obby::CourseRoute* route = Route();
        const bool down = avatar == nullptr || avatar->state() != Game::CharacterState::Normal;
        if (wasDown && !down) pilot.CountRevive();  // back on the pad: the stage starts over
        wasDown = down;
        if (down || route == nullptr) {
            driver.Stick(0, 0);
        } else {
            pilot.Frame(*avatar, *route);
        }
        driver.Run(kFrame);
    }
    driver.Stick(0, 0);
    return driver.State();
}

void RegisterCoursePilots() {
    for (const char* scene : {"MiniGame_EasyObby", "MiniGame_HorrorObby", "MiniGame_LavaObby", "MiniGame_NoelObby",
                              "MiniGame_NoJumpObby", "MiniGame_GrowObby"})
        RegisterScenePilot(scene, &PlayCourse);
}

}  // namespace playtest
