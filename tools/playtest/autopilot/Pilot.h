#pragma once

#include <vector>

#include "Driver.h"
#include "content/levels/LevelData.h"
#include "engine/math/Math.h"

namespace Game {
class Character;
}

namespace playtest {

/// What the autopilots share: they read the game freely but touch it only with fingers, the
/// joystick turned from the camera's heading and the action button.
class Pilot {
public:
    explicit Pilot(Driver& driver) : _driver(driver) {}

    [[nodiscard]] static Game::Character* Avatar();
    [[nodiscard]] static bool Grounded();
    [[nodiscard]] static double Now();

    /// Closes a showing ad or turns down an offer, as a player would; true when there was one.
    bool CloseAd();
    /// Holds the stick so the avatar runs towards `target` on the ground plane.
    void SteerTowards(const engine::Vector3& target);
    void Jump();
    void Frame();
    void Release();

    /// Walks an authored route leg by leg, jumping where it says; a respawn or a drop is met by
    /// picking up the route at the step nearest to where the avatar stands.
    class Route {
    public:
        explicit Route(std::vector<content::RouteStep> steps) : _steps(std::move(steps)) {}
        /// One frame of driving; false once the last step is reached.
        bool Drive(Pilot& pilot);
        /// Takes up the route again from where the avatar now is.
        void Resume(const engine::Vector3& at);
        [[nodiscard]] std::size_t index() const noexcept { return _index; }
        [[nodiscard]] std::size_t size() const noexcept { return _steps.size(); }

    private:
        std::vector<content::RouteStep> _steps;
        std::size_t _index = 0;
        engine::Vector3 _from{0.0f};
        bool _jumped = false;
        double _waitUntil = -1.0;
        double _legStarted = 0.0;
        double _blockedSince = -1.0;  // steered on the ground without moving since then
        float _nearest = 0.0f;        // while riding: the closest the next step has come
    };

private:
    Driver& _driver;
};

}  // namespace playtest
